// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBLABORATORYNAILCONTENT_H
#define ZBLABORATORYNAILCONTENT_H

#include <QString>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class QStackedLayout;
class ZBLaboratoryNonePanel;
class ZBLaboratoryPanel;

// The laboratory below its title bar: the experiment page when the subject
// has experiment folders, else the no-experiment page. A clicked experiment
// goes to the host as a flash item.
class ZBLaboratoryNailContent : public QWidget
{
    Q_OBJECT
public:
    ZBLaboratoryNailContent(QWidget *parent, const QString &subject);
    ~ZBLaboratoryNailContent() override;

    void setIZBApplication(IZBApplication *app);
    // Keys: "experiment" (root, ending in a separator), "otherDir".
    void init(const QVariantMap &map);
    // Chooses the page anew when `subject` is another one.
    void setSubject(const QString &subject);
    void setContentState(const QString &subject);

    ZBLaboratoryPanel *experimentPage() const { return m_pPanel; }
    ZBLaboratoryNonePanel *nonePage() const { return m_pNonePanel; }
    QStackedLayout *stack() const { return m_pStackLayout; }
    QString subject() const { return m_strCurSubject; }

Q_SIGNALS:
    void sigSendEventToInner(QString subject);
    void sigHideParent();

public Q_SLOTS:
    // Sends the insert request of the flash file `path`; `type` is unused.
    void sltReceiveEvent(QString type, QString path);
    void sltReceiveAPPEvent(QString subject);

private:
    QString m_strCurSubject;
    ZBLaboratoryPanel *m_pPanel = nullptr;
    ZBLaboratoryNonePanel *m_pNonePanel = nullptr;
    QStackedLayout *m_pStackLayout = nullptr;
    QString m_strSubjectPath;
    QVariantMap m_initMap;
    IZBApplication *m_pIApp = nullptr;
};

#endif
