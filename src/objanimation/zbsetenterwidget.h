// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSETENTERWIDGET_H
#define ZBSETENTERWIDGET_H

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QVBoxLayout;
class TreeItem;
class TreeModel;
class ZBToolbarButtonPanel;

// One effect section of the object page: a grid of effect buttons (the
// list its creator hands it: entry or exit effects), a duration slider and
// an effect-option menu. A click on an effect adds or changes the animation
// records of the selected objects in the active slide's animation model;
// slider and menu change the current record. Every change is written into
// the model first and then reported through signalClickButton with the
// values the record held before.
class ZBSetEnterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBSetEnterWidget(QWidget *parent);
    ~ZBSetEnterWidget() override;

    void setIZBApplication(IZBApplication *app);
    // "Button": the effect buttons' ButtonPanelSpec, with a non-empty
    // "IDList"; "type" 1 indents the duration row further.
    void init(const QVariantMap &map);
    void retranslateUi();
    // The height the object page gives this section.
    int getHeight();

    // A new selection: object ids and their records from the model.
    void setCurrectState(QStringList items, QVariantMap &records);
    // The current record's item; null when there is none.
    void setTreeItem(TreeItem *treeItem);
    // The user opened this section.
    void setCurStrID(QStringList actionIndexes);
    // Marks an effect identifier as the current one.
    void setUIStatus(const QString &strID);

    // Shows the option button or the none caption for an effect and gives
    // the current record a valid option of it.
    void updateEffectOptions(QString effectId);
    // The option menu of an effect as a child of the page, not yet shown.
    QMenu *createEffectOptionMenu(const QString &effectId);
    // Builds the option menu, runs it at the cursor and deletes it.
    void fillEffectOptionMenu(QString effectId);
    // Applies a chosen option to the current record.
    void toHideEffect(QString optionId);
    void previewAnimation(QStringList actionIndexes);

Q_SIGNALS:
    void sigCurStrID(QString strID, QStringList actionIndexes, QStringList items);
    void signalClickButton(QString, QVariantMap);
    void signalEffcectItemsStart(QVariantMap params);

public Q_SLOTS:
    void slotSliderChangeValue(int nValue);
    void slotClickButton(QString strID, QVariantMap params);
    void onShowMenu();
    void slotActionTriggerd_Menu(QAction *actionFrom);

private:
    // The active slide's model, asked afresh: the slide may have changed.
    TreeModel *treeModel();
    // The current record while the active slide's model still holds it.
    TreeItem *currentRecord();
    void setDurationText(const QString &duration);
    void showOptionButton(bool show);
    QString imagePath(const QString &name) const;

    IZBApplication *m_pIApp = nullptr;
    QVariantMap m_initMap;
    QVBoxLayout *m_pMainLayout = nullptr;
    QLabel *m_pLabelEffect = nullptr;
    QLabel *m_pLabelNone = nullptr;
    ZBToolbarButtonPanel *m_pButtonPanel = nullptr;
    QPushButton *m_pOptionButton = nullptr;
    QLabel *m_pDurationValue = nullptr;
    QSlider *m_pSlider = nullptr;
    QHBoxLayout *m_pDurationRow = nullptr;
    QLabel *m_pLabelDuration = nullptr;
    QVariantMap m_record;
    QStringList m_objIds;
    QPointer<TreeModel> m_pTreeModel;
    QPointer<TreeItem> m_pTreeItem;
    QStringList m_idList;
    bool m_bStratID = false;
    bool m_bSliderWrites = true;
    QStringList m_curIndexes;
    QString m_curType;
    QString m_oldType;
    QString m_oldOption;
    QPointer<QMenu> m_pMenu;
};

#endif
