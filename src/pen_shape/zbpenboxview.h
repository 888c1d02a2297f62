// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBPENBOXVIEW_H
#define ZBPENBOXVIEW_H

#include <PanelForge/panelforge_export.h>

#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class IZBApplication;
class ZBPenBoxPanel;

// The pen box as the host sees it: a frameless tool window on top of the
// host's windows that holds the pen box panel, passes the host's brush
// record in and every changed record out, and keeps the user's own texture
// and stamp pictures as copies under the configuration folder. It hides
// when another window becomes active, except while its file chooser is open.
class PANELFORGE_EXPORT ZBPenBoxView : public QWidget
{
    Q_OBJECT
public:
    // Answers the gallery's add button with the chosen picture's path, or
    // an empty text when the user cancels.
    using FileChooser = std::function<QString(QWidget *parent)>;

    explicit ZBPenBoxView(QWidget *parent = nullptr);
    ~ZBPenBoxView() override;

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    // Builds the pen box once. Reads "TextureList" and "StampList" (lists
    // of {"value": picture path, "type": "down" for the user's own}),
    // "LanguageList" (handwriting languages) and, in the Slatewise edition,
    // "ShadowEffect" (bool, true when missing: the box sits on a card with
    // a drop shadow).
    void init(const QVariantMap &params);
    // Takes "TextureList", "StampList" and "DeviceLink" (bool) before the
    // host shows the box; it does not show the window itself.
    void showPenbox(QVariantMap params);
    // Hands the host's brush record to the panel, which chooses its pen.
    void setJsonObj(QJsonObject record);
    // Replaces the file dialog behind the add button; an empty chooser
    // brings the dialog back.
    void setFileChooser(FileChooser chooser);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void selectTimeSIG(QVariantMap);
    // The whole brush record after each stored value.
    void signalSetCurrentBrush(QJsonObject);
    // The new texture or stamp list after an entry was added or removed;
    // kind is "texture" or "stamp".
    void signalSetListTexture(QVariantList list, QString kind);

public Q_SLOTS:
    // Copies the chosen picture into the texture or stamp folder and adds
    // it; strIconPathFile is "fileDialog", strName "texture" or "stamp".
    void appendTexture(QString strIconPathFile, QString strName);
    // Drops the user's entry strPix from its list and deletes its copy.
    void removeTexture(QString strPix, QString strName);

protected:
    // Copies source to target through a temporary file beside it; a
    // missing source, or a target in the way that cannot be replaced,
    // fails, and a failed copy leaves the target as it was.
    bool copyFileToPath(QString source, QString target, bool replace);
    // Deletes `file` (a path, or a name inside `folder`) when it lies
    // directly in `folder`; true when it was deleted.
    bool DeleteDirectory(const QString &folder, const QString &file);

private:
    struct Gallery;

    bool galleryFor(const QString &kind, Gallery *gallery);
    QString chooseFile();
    bool isAddEntry(const QVariant &entry) const;
    QVariantMap panelParameters() const;

    ZBPenBoxPanel *m_pPenBoxPanel = nullptr;
    IZBApplication *m_pIApp = nullptr;
    QVariantMap m_params;
    QVariantList m_listTexture;
    QVariantList m_listStamp;
    bool m_bDeviceLink = false;
    QVariantMap m_mapAddItem;
    bool m_bOpenFileDialog = false;
    QString m_strTextureDir;
    QString m_strStampDir;
    FileChooser m_fileChooser;
};

#endif
