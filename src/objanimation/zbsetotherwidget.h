// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBSETOTHERWIDGET_H
#define ZBSETOTHERWIDGET_H

#include "host/zbeditproperty.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

class ColorDynamicWidget;
class IZBApplication;
class IZBPrimitiveItem;
class LineWidthDynamicWidget;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;
class TreeItem;
class TreeModel;
class ZBToolbarButtonPanel;

// The property section of the object page: one button per colour or line
// width property that all selected objects share, a colour palette or a
// line-width picker for the chosen property, a duration slider and an
// effect row. A button click gives the selected objects a property
// animation or turns their animation into one; a pick of a colour, a width
// or a duration changes the current record. The records live in the active
// slide's animation model; every change is written there first and then
// reported through signalClickButton.
//
// Which buttons a selection gets, and the settings maps of the button
// panel and pickers, are PropertyButtons' rules.
//
// Unlike the other record commands, the colour, width and duration changes
// report the new value ({"change_common": {actionIndex: {key: new value}}}).
class ZBSetOtherWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBSetOtherWidget(QWidget *parent);
    ~ZBSetOtherWidget() override;

    void setIZBApplication(IZBApplication *app);
    // Reads "ToolBtnStyle" (3) and "BackgroundColor" ("#f0f0f0"); the page
    // width must be set before.
    void init(const QVariantMap &params);
    void retranslateUi();
    // The four frames' heights plus 40.
    int getHeight();

    // The user opened this section.
    void setCurStrID(QStringList actionIndexes);
    // A new selection: object ids and their records from the model.
    void setCurrectState(QStringList ids, QVariantMap &state);
    // The current record's item; null when there is none.
    void setTreeItem(TreeItem *item);

    // Checks the property button `id` and shows the option button.
    void setCheckedButton(const QString &id, const QVariantMap &params);
    // The rows of `spec`'s "IDList" in "Column" columns times "btnheight".
    static int gridHeight(const QVariantMap &spec);

    // The button size from a frame button size, a font height and a
    // "ToolBtnStyle".
    static QSize buttonSize(const QSize &frameButton, int fontHeight, int style);

    void previewAnimation(QStringList actionIndexes);

    // A property's effect identifier ("ID_OBJANIMATION_OTHER_" and the
    // property ID) and back; another family's identifier stays as it is.
    static QString effectIdOf(const QString &propertyId);
    static QString propertyIdOf(const QString &effectId);

Q_SIGNALS:
    void sigCurStrID(QString strID, QStringList actionIndexes, QStringList items);
    void signalClickButton(QString, QVariantMap);
    void sigHideOtherItem(int otherCount);
    void signalEffcectItemsStart(QVariantMap params);

public Q_SLOTS:
    // Keys: the objects to consider; values: their "actionIndex" lists.
    void slotItemsSelect(QVariantMap params);
    void slotSliderChangeValue(int nValue);
    void slotClickedButton(QString strId, QVariantMap params);
    void slotSetNewColor(QVariant varColor);
    void slotSetNewLineSize(QVariant varColor);
    void onShowMenu();

private:
    void createFrames();
    void createDurationFrame();
    int createActionsFromProperties(const QVector<ZBEditProperty> &records);
    void createAnimationFrame();
    void createColorPicker(const ZBEditProperty &record);
    void createWidthPicker();
    void toggleSubMenu(const QString &propertyId);
    // The picker of `propertyId` marks the current record's option.
    void showSubMenuState(const QString &propertyId);
    void showOption(const QString &propertyId, int kind, const QVariant &option);
    void setFramesVisible(bool visible);
    void showOptionButton(bool show);
    void setDurationText(const QString &duration);
    // Sets the slider without writing the move into a record.
    void showDuration(const QString &duration);
    void writeOption(const QVariant &value);
    // The selected objects of the active slide whose "ID" is a selection key.
    QVector<IZBPrimitiveItem *> selectedItems() const;
    QVector<ZBEditProperty> commonProperties() const;
    // The active slide's model, asked afresh: the slide may have changed.
    TreeModel *treeModel();
    // The current record while the active slide's model still holds it.
    TreeItem *currentRecord();
    QSize frameButtonSize() const;
    QString imagePath(const QString &name) const;

    QVariantMap m_params;
    IZBApplication *m_pIApp = nullptr;
    QPointer<ZBToolbarButtonPanel> m_pButtonPanel;
    QVector<QPointer<ColorDynamicWidget>> m_colorPickers;
    int m_nButtonWidth = 0;
    int m_nButtonHeight = 0;
    QSize m_frameButtonSize;
    QString m_strBackgroundColor = QStringLiteral("#f0f0f0");
    QFrame *m_pFrames[4] = {};
    QVBoxLayout *m_pMainLayout = nullptr;
    QGridLayout *m_pDurationGrid = nullptr;
    QHBoxLayout *m_pEffectRow = nullptr;
    QLabel *m_pLabelEffect = nullptr;
    QLabel *m_pLabelNone = nullptr;
    QLabel *m_pDurationValue = nullptr;
    QSlider *m_pSlider = nullptr;
    QLabel *m_pLabelDuration = nullptr;
    QPushButton *m_pOptionButton = nullptr;
    int m_nButtonStyle = 3;
    QVariantMap m_record;
    QPointer<TreeModel> m_pTreeModel;
    QPointer<TreeItem> m_pTreeItem;
    QString m_strCurPropertyId;
    int m_nCurKind = 0;
    QStringList m_targetIds;
    bool m_bHasAnimation = false;
    bool m_bSliderArmed = false;
    QStringList m_existingIndexes;
    QString m_strOldType;
    QString m_strOldOption;
    QVariantMap m_otherData;
    QString m_strLineSize = QStringLiteral("2");
    QString m_strCheckedId;
    QStringList m_propertyIds;
    QStringList m_propertyTexts;
    QStringList m_colorIds;
    QStringList m_widthIds;
    QStringList m_selectionKeys;
    QPointer<LineWidthDynamicWidget> m_pWidthPicker;
    int m_nButtonCount = 0;
};

#endif
