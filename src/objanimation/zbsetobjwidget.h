// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSETOBJWIDGET_H
#define ZBSETOBJWIDGET_H

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

class IZBApplication;
class QButtonGroup;
class QStackedLayout;
class QToolBox;
class TreeItem;
class TreeModel;
class ZBNoneWidget;
class ZBSetEnterWidget;
class ZBSetOtherWidget;

// The object page of the animation panel: a tool box of the none, entry,
// exit and property sections, and beside it the page of a selection with
// several animations. It owns the effect catalogue and decides from the
// selected objects' records which section to show and how tall it is.
//
// The catalogue also lists the motion paths, but no section offers them:
// there is no motion-path item, button or page.
class ZBSetObjWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBSetObjWidget(QWidget *parent);

    // Must come before init: every section reads the frame at once.
    void setIZBApplication(IZBApplication *app);
    // "width": the page's width, 260 without it; the property section gets
    // the whole map.
    void init(const QVariantMap &map);
    void retranslateUi();

    // Shows the section that fits the records of the selected objects and
    // the animations the page works on. A single match among several
    // records leaves only that record in `records`.
    void setAnimationface(QStringList items, QVariantMap &records);
    // A slide became active: back to the none section, disabled until the
    // next effect selection.
    void refreshFromModel();

Q_SIGNALS:
    bool signalClickButton(QString strID, QVariantMap param);
    void signalEffcectItemsStart(QVariantMap params);

public Q_SLOTS:
    void sltCurrentIndexIcon(int index);
    void onHideOtherItem(int otherCount);
    void slotSetUIStatus(const QString &strTypeID);
    // The host's effect selection: object id -> chosen "actionIndex" values.
    void slotCurSelectAmiantion(QVariantMap map);
    // A section has acted on those animations of those objects.
    void onFLagStrID(QString strID, QStringList actionIndexes, QStringList items);
    // The none button of the multi page was pressed.
    void onShowEnterFace(QStringList items, QVariantMap records);

private:
    // The active slide's model, asked afresh: the slide may have changed.
    TreeModel *treeModel() const;
    int effectSectionCount() const { return m_idList.size() - 2; }
    int otherItemIndex() const { return m_idList.size() - 1; }
    // The selection and the current record to the effect and property sections.
    void updateSections(const QStringList &items, QVariantMap &records);
    // The height of entry or exit effects, when `effectId` is one of them.
    void fitEffectHeight(const QString &effectId);

    IZBApplication *m_pIApp = nullptr;
    int m_nWidth = 260;
    QToolBox *m_pToolBox = nullptr;
    ZBNoneWidget *m_pSetNoneWidget = nullptr;
    ZBNoneWidget *m_pSetMultiWidget = nullptr;
    QVector<ZBSetEnterWidget *> m_pSetEnterWidgets;
    ZBSetOtherWidget *m_pSetOtherWidget = nullptr;
    QStackedLayout *m_stackedLayout = nullptr;
    QButtonGroup *m_pButtonGroup = nullptr;
    QStringList m_idList;
    QMap<int, QVariant> m_effectLists;
    int m_nNoneHeight = 320;
    QString m_strCurID;
    QStringList m_curActionIndexes;
    QStringList m_selKeys;
    // The model may remove the record, or go with its slide.
    QPointer<TreeItem> m_pCurTreeItem;
};

#endif
