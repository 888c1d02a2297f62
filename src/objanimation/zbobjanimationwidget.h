// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBOBJANIMATIONWIDGET_H
#define ZBOBJANIMATIONWIDGET_H

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class QStackedLayout;
class QToolButton;
class ZBSetListWidget;
class ZBSetObjWidget;

// The object animation page of the slide setting dock: two tabs over the
// object page (entry, exit and property animations of the selected
// objects) and the list of the slide's animations in play order. The panel
// keeps no animation data; it passes the dock's calls on to its pages and
// relays their commands.
class ZBObjAnimationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBObjAnimationWidget(QWidget *parent = nullptr);
    ~ZBObjAnimationWidget() override;

    // Must come before init: both pages read frame settings while built.
    void setIZBApplication(IZBApplication *app);
    // The whole map goes to both pages; the panel reads no key itself.
    void init(const QVariantMap &map);
    void retranslateUi();
    // A slide became active in preparation mode.
    void beforeToShow();
    // The host's effect selection: object id -> chosen "actionIndex" values.
    void slotEffectsSelected(QVariantMap params);

    ZBSetObjWidget *objectPage() const { return m_pSetObj; }
    QToolButton *objectTab() const { return m_pObjBtn; }
    QToolButton *listTab() const { return m_pListBtn; }
    // 0 the object page, 1 the list page.
    int currentPage() const;

    // The dock reaches the list page directly.
    ZBSetListWidget *m_pSetList = nullptr;

public Q_SLOTS:
    void slot_Animations_finished();
    void onSetObj();
    void onSetList();
    void slotStateChanged(QString type, QVariant temp, QVariant strMode);
    void OnCurSelectAmiantion(QStringList ids);
    // The host's play state ({"ID": 0 stop, 1 selected, 2 since, 3 all}).
    void slot_setAnimations_State(QVariantMap params);

Q_SIGNALS:
    bool signalClickButton(QString strID, QVariantMap param);
    void sigShowEffectWindow(bool bVisible);
    void signalEffcectItemsStart(QVariantMap params);
    void signalEffcectWindowItemsSelect(QStringList effectList);
    void sigUpdateWindow();
    void signal_SetStatus_NoAnimationsRun();

private:
    QToolButton *makeTab(const QString &sheet);
    void showPage(int index);

    IZBApplication *m_pIApp = nullptr;
    QVariantMap m_initMap;
    QToolButton *m_pObjBtn = nullptr;
    QToolButton *m_pListBtn = nullptr;
    ZBSetObjWidget *m_pSetObj = nullptr;
    QStackedLayout *m_stackedLayout = nullptr;
};

#endif
