// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBLABORATORYNAILPANEL_H
#define ZBLABORATORYNAILPANEL_H

#include <PanelForge/common/zbpanelwithnail.h>
#include <PanelForge/panelforge_export.h>

#include <QString>
#include <QVariant>
#include <QVariantMap>

class IZBApplication;
class ZBLaboratoryNailContent;

// The subject laboratory: a pinnable floating panel that browses the
// current subject's flash experiments by grade and chapter and puts the
// one clicked on the current slide. The host reports subject changes.
class PANELFORGE_EXPORT ZBLaboratoryNailPanel : public ZBPanelWithNail
{
    Q_OBJECT
public:
    explicit ZBLaboratoryNailPanel(QWidget *parent = nullptr, const QString &subject = QString());
    ~ZBLaboratoryNailPanel() override;

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    // Reads the frame's "imageDir", "experiment" and "otherDir" over the
    // map's; builds the content once.
    void init(const QVariantMap &map);
    // Retitles the panel and chooses the content's page for `subject`.
    void setSubjectState(const QString &subject);

    ZBLaboratoryNailContent *content() const { return m_pContent; }
    QString subject() const { return m_strCurSubject; }
    bool isNailed() const { return m_bNailed; }

Q_SIGNALS:
    void sigSendEventToInner(QString subject);

public Q_SLOTS:
    // Sends the insert request of the flash file `path` and hides unless
    // pinned; `type` is unused.
    void sltReceiveEvent(QString type, QString path);
    void slotStateChanged(QString type, QVariant lastsubject, QVariant currentsubject);
    void slotHideParent();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString getTranslateSubject(const QString &subject) const;
    void hideUnlessNailed();

    QString m_strCurSubject;
    // The base keeps it as its plain content widget too.
    ZBLaboratoryNailContent *m_pContent = nullptr;
    QVariantMap m_initMap;
    IZBApplication *m_pIApp = nullptr;
};

#endif
