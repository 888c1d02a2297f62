// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSHORTCUTBOX_H
#define ZBSHORTCUTBOX_H

#include <PanelForge/panelforge_export.h>

#include <QVariantMap>
#include <QWidget>

#include <functional>

class IZBApplication;
class QGridLayout;
class QLabel;
class QPushButton;
class ZBListWidget;

// The quick-launch pop-up: files and programs the teacher picked, opened
// with the desktop's handler on a click. The host hands the saved list in
// at init ("ShortCutPath") and reads it back with getInfoFromBox, both as
// full paths each followed by ";".
class PANELFORGE_EXPORT ZBShortcutBox : public QWidget
{
    Q_OBJECT
public:
    // Asks for files like QFileDialog::getOpenFileNames; empty: cancelled.
    using FileChooser = std::function<QStringList(QWidget *parent, const QString &caption)>;

    explicit ZBShortcutBox(QWidget *parent = nullptr);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    void init(const QVariantMap &map);
    void retranslateUi();
    QString getInfoFromBox() const;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // An empty chooser brings back the real dialog.
    void setFileChooser(FileChooser chooser);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void sltAddButtonClicked();
    void sltDeleteButtonClicked();
    void sltItemClicked(QVariant data);

private:
    void build();
    void setShortCutbox(const QVariant &list);
    void appendPath(const QString &path);

    ZBListWidget *m_pListWidget = nullptr;
    QPushButton *m_pAddBtn = nullptr;
    QPushButton *m_pDeleteBtn = nullptr;
    QGridLayout *m_pGridLayout = nullptr;
    int m_nDeleteState = 0;
    QLabel *m_pTitleLabel = nullptr;
    QString m_strDeleteIcon;
    QString m_strAddIcon;
    QString m_strCompleteIcon;
    bool m_bDialogOpen = false;
    QVariantMap m_initMap;
    IZBApplication *m_pIApp = nullptr;
    FileChooser m_fileChooser;
};

#endif
