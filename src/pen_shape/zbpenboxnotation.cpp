// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/zbpenboxnotation.h"

#include "common/framekeys.h"
#include "common/initguard.h"
#include "common/shadowcard.h"
#include "host/izbapplication.h"
#include "host/izbcommandtarget.h"
#include "host/zbwindowdelegate.h"
#include "menuwidgets/colordynamicwidget.h"
#include "panelforgelog.h"
#include "pen_shape/paintwidget.h"
#include "pen_shape/penboxcontrols.h"
#include "pen_shape/penboxstyles.h"
#include "pen_shape/shapeboxgeometry.h"
#include "pen_shape/shapebrushrecord.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"
#include "toolbarpanel/zbtoolbartitlepanel.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These ids name the two colour tabs. They go into the tab panel's "IDList" and come back as the
// clicked id and as the "ID" property of the buttons.
const QString kLineColorTab = QStringLiteral("ID_SHAPE_LINE_COLOR");
const QString kFillColorTab = QStringLiteral("ID_SHAPE_FILL_COLOR");
const QString kTransparent = QStringLiteral("transparent");
// The slider panel's colour when the "Slider" map names none.
const QString kDefaultCircleColor = QStringLiteral("#3aa501");
const QString kCircleColor = QStringLiteral("setCircleColor");

// A part that was not built counts as 0, which lets init size the box from whatever parts exist.
int widthOf(const QWidget *widget)
{
    return widget ? widget->width() : 0;
}

int heightOf(const QWidget *widget)
{
    return widget ? widget->height() : 0;
}

}

ZBPenBoxNotation::ZBPenBoxNotation(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    hide();
}

void ZBPenBoxNotation::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

// Used by setCurBrush for the command's parameters. Without a delegate a chosen tool is still
// recorded and announced, but no command is run.
void ZBPenBoxNotation::setWindowDelegate(ZBWindowDelegate *delegate)
{
    m_delegate = delegate;
}

// The steps build on each other: buildPickers makes the parts and the content height, the box's
// width and height are then taken from the parts, and buildLayout arranges them last. It also
// creates m_pMainLayout, which marks the box as built, so a later call changes nothing, not even
// m_params.
void ZBPenBoxNotation::init(const QVariantMap &map)
{
    if (!PanelForge::canInit(m_pIApp, "ZBPenBoxNotation::init"))
        return;
    // The layout made at the end of the first init holds the whole box.
    if (m_pMainLayout)
        return;
    m_params = map;
    m_bShape = map.value(QStringLiteral("isShape"), false).toBool();
    m_nFontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    m_bHideParent = true;
    // A missing entry has to be told apart from an explicit false: toBool() alone would read both
    // as false, while a missing one means true here.
    if (map.value(QStringLiteral("HideParent")).isValid())
        m_bHideParent = map.value(QStringLiteral("HideParent")).toBool();

    // Without a slider map there is neither picker nor tool grid; the box
    // then keeps to its title bar.
    const QVariantMap sliderMap = map.value(QStringLiteral("Slider")).toMap();
    if (!sliderMap.isEmpty())
        buildPickers(sliderMap);
    else
        qCDebug(lcPanelForge) << "ZBPenBoxNotation: no Slider map, no pickers";

    // A tool grid of 120 and a picker of 260 give 430. Both widths are final only after
    // buildPickers.
    setFixedWidth(widthOf(m_pShapePanel) + widthOf(colorWidget) + 50);

    const QVariantMap titleMap = map.value(QStringLiteral("Title")).toMap();
    if (!titleMap.isEmpty()) {
        m_pTitlePanel = new ZBToolbarTitlePanel(this);
        m_pTitlePanel->setIZBApplication(m_pIApp);
        m_pTitlePanel->init(titleMap);
        connect(m_pTitlePanel, &ZBToolbarTitlePanel::siganlClickedCloseWidget, this, &QWidget::close);
    }
    // The title panel is filled before this so that its height counts. A default QSize is -1 wide,
    // which qMax turns into 0 when buildPickers has not set the button size. For a title of 40, a
    // side of 48 and a content of 309 the height is 40 + 24 + 309 + 10 = 383.
    setFixedHeight(ShapeBoxGeometry::boxHeight(heightOf(m_pTitlePanel), qMax(0, m_btnSize.width()), m_nContentHeight));

    buildLayout();
}

// The order matters. The picker comes first because the width frame, the tabs and the content
// height are measured from it; the button size must be set before the slider row is made; and the
// tabs must exist before the content height, from which the tool buttons get theirs.
void ZBPenBoxNotation::buildPickers(const QVariantMap &sliderMap)
{
    const int side = ShapeBoxGeometry::buttonSide(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize).width());
    const QVariantMap pickerMap{{QStringLiteral("btnWidth"), side},
                                {QStringLiteral("isShape"), true},
                                {QStringLiteral("imageDir"), PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir)}};
    colorWidget = new ColorDynamicWidget(this);
    colorWidget->init(pickerMap);
    connect(colorWidget, &ColorDynamicWidget::signalSetNewColor, this, &ZBPenBoxNotation::slotSetNewColor);

    m_btnSize = QSize(side, side);
    m_nIconSize = ShapeBoxGeometry::previewIconSize(side);

    const QString background = m_params.value(QStringLiteral("BackgroundColor")).toString();
    QString circleColor = sliderMap.value(QStringLiteral("CircleColor")).toString();
    if (circleColor.isEmpty())
        circleColor = kDefaultCircleColor;
    // A number missing from the slider map becomes 0 through toInt(). The map is kept as a member
    // because createdSliderWidthFrame adds the sizes and the frame's name to it before it reaches
    // the preview.
    m_mapPreview = {{QStringLiteral("m_nValue"), sliderMap.value(QStringLiteral("RadiusSize")).toInt()},
                    {QStringLiteral("SliderMaximum"), sliderMap.value(QStringLiteral("SliderMaximum")).toInt()},
                    {QStringLiteral("SliderMinimum"), sliderMap.value(QStringLiteral("SliderMinimum")).toInt()},
                    {QStringLiteral("m_setBackColor"), background},
                    {kCircleColor, circleColor}};

    m_PenWidthFrame = new QFrame(this);
    m_PenWidthFrame->setProperty("ID", PenBoxControls::PenWidthFrame);
    m_PenWidthFrame->setFixedSize(colorWidget->width(), side + 10);
    createdSliderWidthFrame(m_PenWidthFrame, m_mapPreview);

    if (m_bShape) {
        setStyleSheet(QStringLiteral("QWidget{background-color:%1; border: 1px solid %1;}QLabel{border: 0px solid %1}").arg(background));
    } else {
        setStyleSheet(QStringLiteral("QWidget{background-color:%1; border: 1px solid %1;}QFrame{background-color: %1; "
                                     "border: 1px solid #cfcfcf;}QLabel{border: 0px solid %1}")
                          .arg(background));
    }
    m_PenWidthFrame->setStyleSheet(PenBoxStyles::panel(background));

    if (m_bShape)
        buildColorTabs(pickerMap);

    qCDebug(lcPanelForge) << "ZBPenBoxNotation::colorWidget->height()." << colorWidget->height();
    // In the pen form there are no colour tabs and heightOf returns 0 for them.
    m_nContentHeight = ShapeBoxGeometry::contentHeight(m_bShape, heightOf(m_pColorTabs), colorWidget->height());
    qCDebug(lcPanelForge) << "colorWidget:" << colorWidget->height();

    QVariantMap buttonMap = m_params.value(QStringLiteral("Button")).toMap();
    // An empty "Button" map leaves m_pShapePanel null, which is why its users test it. The three
    // inserts override the caller's values, since the computed button height leaves no room for
    // the grid's own spacing and margins.
    if (!buttonMap.isEmpty()) {
        buttonMap.insert(QStringLiteral("spacing"), 0);
        buttonMap.insert(QStringLiteral("margins"), 0);
        buttonMap.insert(QStringLiteral("buttonFixedHeight"), ShapeBoxGeometry::toolButtonHeight(m_bShape, m_nContentHeight));
        m_pShapePanel = new ZBToolbarButtonPanel(this);
        m_pShapePanel->setIZBApplication(m_pIApp);
        m_pShapePanel->init(buttonMap);
        connect(m_pShapePanel, &ZBToolbarButtonPanel::signalClickButton, this, &ZBPenBoxNotation::slotClickButton);
    }
}

void ZBPenBoxNotation::buildColorTabs(const QVariantMap &pickerMap)
{
    m_pFillColorWidget = new ColorDynamicWidget(this);
    m_pFillColorWidget->init(pickerMap);
    connect(m_pFillColorWidget, &ColorDynamicWidget::signalSetNewColor, this, &ZBPenBoxNotation::slotSetNewColor_fill);

    const int f = m_nFontHeight;
    // The tabs start from the tool grid's map, so they take over whatever settings are not
    // replaced below. With a font height of 18 and a picker 260 wide, each tab gets a font of 16,
    // a height of 36 and a width of 130, and the two together span the picker.
    QVariantMap tabsMap = m_params.value(QStringLiteral("Button")).toMap();
    tabsMap.insert(QStringLiteral("isShape"), true);
    tabsMap.insert(QStringLiteral("IDList"), QStringList{kLineColorTab, kFillColorTab});
    tabsMap.insert(QStringLiteral("Column"), 2);
    tabsMap.insert(QStringLiteral("spacing"), 0);
    tabsMap.insert(QStringLiteral("margins"), 0);
    tabsMap.insert(QStringLiteral("ToolBtnStyle"), int(Qt::ToolButtonTextUnderIcon));
    tabsMap.insert(QStringLiteral("FontHeight"), f - 2);
    tabsMap.insert(QStringLiteral("buttonFixedWidth"), colorWidget->width() / 2);
    tabsMap.insert(QStringLiteral("buttonFixedHeight"), 2 * f);
    tabsMap.insert(QStringLiteral("ButtonStyleSheet"),
                   QStringLiteral("QToolButton{border: 1px solid %1 ;}QToolButton:checked{background-color:%2}"
                                  "QToolButton:pressed{background-color:%2}QToolButton:hover{border: 3px solid %1}")
                       .arg(QStringLiteral("#cfcfcf"), QStringLiteral("#e5e5e5")));
    m_pColorTabs = new ZBToolbarButtonPanel(this);
    m_pColorTabs->setIZBApplication(m_pIApp);
    m_pColorTabs->init(tabsMap);
    connect(m_pColorTabs, &ZBToolbarButtonPanel::signalClickButton, this, &ZBPenBoxNotation::slotColorPanelClicked);

    // The page order is fixed: 0 is the line colour and 1 the fill colour. slotClickButton and
    // slotColorPanelClicked use these numbers directly.
    m_pColorStack = new QStackedWidget(this);
    m_pColorStack->addWidget(colorWidget);
    m_pColorStack->addWidget(m_pFillColorWidget);
    // The checked tab and the visible page are separate states, so both are set to the line colour
    // at the start.
    m_pColorTabs->slotBtnChecked(kLineColorTab);
    m_pColorStack->setCurrentIndex(0);
}

void ZBPenBoxNotation::buildLayout()
{
    const QVariant shadow = m_params.value(QStringLiteral("ShadowEffect"));
    m_bShadow = shadow.isValid() && shadow.toBool();
    if (!shadow.isValid())
        qCDebug(lcPanelForge) << "------!m_params[ShadowEffect].isValid()-------false";

    // With a shadow, the layout goes into the card and the box keeps its full size. Without one,
    // the 10 pixels reserved for it come off both sides, so 430 by 383 becomes 420 by 373.
    if (m_bShadow) {
        m_pMainLayout = new QVBoxLayout(PanelForge::addShadowCard(this));
    } else {
        setFixedSize(width() - 10, height() - 10);
        m_pMainLayout = new QVBoxLayout(this);
    }
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setSpacing(0);

    if (m_bShape) {
        if (m_pTitlePanel)
            m_pMainLayout->addWidget(m_pTitlePanel, 1, Qt::AlignVCenter);
    } else if (m_pTitlePanel) {
        // Takes the box's width after the reduction above, so it must not move ahead of it.
        m_pTitlePanel->setFixedWidth(width());
        m_pMainLayout->addWidget(m_pTitlePanel, 1, Qt::AlignCenter);
    }

    // The picker stands for all that buildPickers makes without a condition: once it exists, so
    // does the width frame and, in the shape form, the tabs, the stack and the fill picker. They
    // are used untested below. The tool grid depends on a map of its own and is tested.
    if (colorWidget) {
        auto *colorColumn = new QVBoxLayout;
        colorColumn->setContentsMargins(0, 4, 0, 4);
        colorColumn->setSpacing(0);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(10, 10, 10, 10);
        row->setSpacing(10);
        if (m_bShape) {
            auto *separator = new QFrame(this);
            separator->setFixedHeight(1);
            separator->setStyleSheet(PenBoxStyles::separator(QStringLiteral("#cfcfcf")));
            m_pMainLayout->addWidget(separator, 0);
            colorColumn->addWidget(m_pColorTabs, 0, Qt::AlignTop);
            colorColumn->addWidget(m_pColorStack, 0, Qt::AlignTop);
            colorColumn->addWidget(m_PenWidthFrame, 0, Qt::AlignTop);
            auto *toolColumn = new QVBoxLayout;
            toolColumn->setContentsMargins(0, 4, 0, 4);
            toolColumn->setSpacing(0);
            if (m_pShapePanel)
                toolColumn->addWidget(m_pShapePanel, 0, Qt::AlignTop);
            toolColumn->addStretch();
            row->addLayout(toolColumn);
            const QString pickerSheet =
                QStringLiteral("QGroupBox{background-color: rgb(255, 255, 255);border-radius:0px; border: 0px solid blue}");
            // Both pickers get the same sheet, so switching between the tabs does not change the
            // look.
            colorWidget->setStyleSheet(pickerSheet);
            m_pFillColorWidget->setStyleSheet(pickerSheet);
        } else {
            if (m_pShapePanel)
                row->addWidget(m_pShapePanel);
            colorColumn->addWidget(colorWidget, 0, Qt::AlignCenter);
            colorColumn->addWidget(m_PenWidthFrame, 0, Qt::AlignCenter);
        }
        row->addLayout(colorColumn);
        m_pMainLayout->addLayout(row);
    }

    m_strBackgroundColor = m_params.value(QStringLiteral("BackgroundColor")).toString();
    if (!m_strBackgroundColor.isEmpty())
        setPanelBackgroundColor(m_strBackgroundColor);

    // The box watches itself, and does so unless "isHide" is given as false. Hiding on
    // deactivation then also needs m_bHideParent, which eventFilter tests.
    const QVariant isHide = m_params.value(QStringLiteral("isHide"));
    if (!isHide.isValid() || isHide.toBool())
        installEventFilter(this);

    m_pMainLayout->addStretch();
}

// Makes the row of preview, slider and number. It relies on the frame's width, its "ID" property
// and m_btnSize being set beforehand.
void ZBPenBoxNotation::createdSliderWidthFrame(QFrame *frame, QVariantMap map)
{
    const int maximum = map.value(QStringLiteral("SliderMaximum")).toInt();
    const int minimum = map.value(QStringLiteral("SliderMinimum")).toInt();
    const int value = map.value(QStringLiteral("m_nValue")).toInt();
    const QString name = frame->property("ID").toString();
    const int side = m_btnSize.width();

    m_pNumberLabel = new QLabel(frame);
    m_pNumberLabel->setProperty("ID", QStringLiteral("m_lableNumber"));
    m_pNumberLabel->setFixedWidth(50);
    m_pNumberLabel->setAlignment(Qt::AlignCenter);
    m_pNumberLabel->setText(QString::number(value));
    m_pNumberLabel->setStyleSheet(PenBoxStyles::label(m_nFontHeight));

    m_pSlider = new QSlider(Qt::Horizontal, frame);
    m_pSlider->setProperty("FrameName", name);
    // The slider gets what the preview and the number leave over: in a frame of 260 with a side of
    // 48 it is 260 - 48 - 50 = 162 wide. The label's width must be fixed before it is read here.
    m_pSlider->setFixedSize(frame->width() - side - m_pNumberLabel->width(), m_pNumberLabel->height() + 2);
    // The range goes before the value because setValue clamps to the range in force. Both go
    // before the connect, so that the starting value does not reach slotSliderChangeValue and
    // write an entry while no tool is chosen.
    m_pSlider->setRange(minimum, maximum);
    m_pSlider->setValue(value);
    m_pSlider->setStyleSheet(PenBoxStyles::slider(map.value(kCircleColor).toString()));
    connect(m_pSlider, &QSlider::valueChanged, this, &ZBPenBoxNotation::slotSliderChangeValue);

    m_mapPreview.insert(QStringLiteral("m_setFixSize"), m_btnSize);
    m_mapPreview.insert(QStringLiteral("m_setIconSize"), QSize(m_nIconSize, m_nIconSize));
    m_mapPreview.insert(QStringLiteral("m_nValue"), value);
    m_mapPreview.insert(QStringLiteral("ID"), name);

    m_pPreview = new paintWidget(frame);
    m_pPreview->move(5, 5);
    m_pPreview->init(m_mapPreview);
    // The preview follows the slider on its own connection, so slotSliderChangeValue need not pass
    // the width on.
    connect(m_pSlider, &QSlider::valueChanged, m_pPreview, &paintWidget::onValueChanged);

    // The preview sits in the left margin, outside the layout.
    auto *layout = new QHBoxLayout(frame);
    layout->setSpacing(0);
    // The left margin ends where the preview does: a side of 48 placed at 5 reaches 53.
    layout->setContentsMargins(side + 5, 5, 0, 5);
    layout->addWidget(m_pSlider, 1, Qt::AlignRight);
    layout->addWidget(m_pNumberLabel, 0, Qt::AlignCenter);
}

// Stores a copy and updates nothing on screen; showPenBoxNotation applies it.
void ZBPenBoxNotation::setJsonObj(QJsonObject &obj)
{
    m_jsonRecord = obj;
}

// Announces the stored record, loads the current tool's values from it into the controls and
// checks its button. It does not make the window visible.
void ZBPenBoxNotation::showPenBoxNotation(QVariantMap map)
{
    Q_UNUSED(map)
    emit sigNotationBrush(m_jsonRecord);
    onsigNotationBrush(m_jsonRecord);
    onSetBtnState();
}

// setCurBrush records the tool and reloads the controls from its entry, and onSetBtnState then
// moves the check mark. The rest concerns the colour pages, which the pen form does not have.
void ZBPenBoxNotation::slotClickButton(QString strID, QVariantMap param)
{
    Q_UNUSED(param)
    qCDebug(lcPanelForge) << "ZBPenBoxNotation::slotClickButton:" << strID;
    m_strCurId = strID;
    setCurBrush(strID);
    onSetBtnState();
    if (!m_bShape)
        return;
    if (ShapeBrushRecord::isClosedShape(strID)) {
        if (m_pColorStack)
            m_pColorStack->setCurrentIndex(1);
    } else {
        // Returning to the line page keeps the fill page from staying open for a segment, whose
        // fill tab is about to be hidden.
        slotColorPanelClicked(kLineColorTab, QVariantMap());
    }
    createdPenboxFrame(strID);
}

// The record names the new tool before the command runs and before listeners are told. Reloading
// at the end swaps the previous tool's colours and width for those of the new one.
void ZBPenBoxNotation::setCurBrush(QString id)
{
    m_jsonRecord.insert(ShapeBrushRecord::currentMember(m_bShape), id);
    IZBCommandTarget *target = m_pIApp ? m_pIApp->getCommandTarget() : nullptr;
    if (m_delegate && target)
        target->processCommand(id, m_delegate->getCommandParameters());
    else
        qCDebug(lcPanelForge) << "ZBPenBoxNotation::setCurBrush: no window delegate or command target for" << id;
    emit sigNotationBrush(m_jsonRecord);
    onsigNotationBrush(m_jsonRecord);
}

// Creates nothing: it shows the fill tab for closed shapes and hides it for segments. For an id in
// neither list the tab stays as the last shape left it.
void ZBPenBoxNotation::createdPenboxFrame(QString id)
{
    if (!m_pColorTabs)
        return;
    const bool closed = ShapeBrushRecord::isClosedShape(id);
    const bool segment = ShapeBrushRecord::isSegment(id);
    for (QToolButton *button : m_pColorTabs->findChildren<QToolButton *>()) {
        button->setCheckable(true);
        if (button->property("ID").toString() != kFillColorTab)
            continue;
        if (closed)
            button->show();
        else if (segment)
            button->hide();
    }
}

void ZBPenBoxNotation::slotColorPanelClicked(QString strID, QVariantMap param)
{
    Q_UNUSED(param)
    if (!m_pColorTabs || !m_pColorStack)
        return;
    m_pColorTabs->slotBtnChecked(strID);
    m_pColorStack->setCurrentIndex(strID.contains(kFillColorTab) ? 1 : 0);
    // The width belongs to the line, so its row is hidden on the fill page. The frame needs no
    // test, as it is made before the tabs.
    m_PenWidthFrame->setVisible(m_pColorStack->currentIndex() == 0);
}

void ZBPenBoxNotation::onSetBtnState()
{
    if (!m_pShapePanel)
        return;
    const QString id = m_jsonRecord.value(ShapeBrushRecord::currentMember(m_bShape)).toString();
    for (QToolButton *button : m_pShapePanel->findChildren<QToolButton *>()) {
        // setChecked has no effect on a button that is not checkable, so this has to come first.
        button->setCheckable(true);
        button->setChecked(button->property("ID").toString() == id);
    }
}

// Loads one tool's entry into the members and controls. The record comes by value on purpose to
// this flow: moving the slider below can re-enter slotSliderChangeValue, which changes
// m_jsonRecord while this method is still working.
void ZBPenBoxNotation::onsigNotationBrush(QJsonObject obj)
{
    // A record that names no tool keeps the current one, so that later
    // changes never land in a member without a name.
    const QString named = obj.value(ShapeBrushRecord::currentMember(m_bShape)).toString();
    if (!named.isEmpty())
        m_strCurId = named;
    // The id, colours and width must all be loaded before the slider moves, because
    // slotSliderChangeValue writes currentEntry() under m_strCurId. Done later, the previous
    // tool's colours would land in the new tool's entry. A tool without an entry reads as empty
    // colours and a width of 0.
    const QJsonObject entry = obj.value(m_strCurId).toObject();
    if (m_bShape) {
        m_strLineColor = entry.value(QStringLiteral("LineColor")).toString();
        m_nWidth = entry.value(QStringLiteral("ArtObj_Width")).toInt();
        m_strFillColor = entry.value(QStringLiteral("ArtObj_Color")).toString();
        if (m_pFillColorWidget)
            m_pFillColorWidget->showObjCurrentStatus(m_strFillColor);
    } else {
        m_strLineColor = entry.value(QStringLiteral("Color")).toString();
        m_nWidth = entry.value(QStringLiteral("Width")).toInt();
    }
    // The slider step after this also clamps. With a maximum of 20, a slider at 5 and a recorded
    // width of 30, it moves to 20, and the entry is rewritten and announced with 20. An equal
    // value emits nothing, which ends the round trip.
    if (colorWidget)
        colorWidget->showObjCurrentStatus(m_strLineColor);

    if (m_pTitlePanel)
        m_pTitlePanel->setTitle(m_strCurId);
    // A changed value comes back through slotSliderChangeValue.
    if (m_pSlider)
        m_pSlider->setValue(m_nWidth);
    showPreviewColor();
}

// Built from the members, not from the stored entry. As it replaces that entry whole, all the
// members must belong to the current tool when this is called.
QJsonObject ZBPenBoxNotation::currentEntry() const
{
    return m_bShape ? ShapeBrushRecord::shapeEntry(m_strLineColor, m_nWidth, m_strFillColor)
                    : ShapeBrushRecord::penEntry(m_strLineColor, m_nWidth);
}

void ZBPenBoxNotation::showPreviewColor()
{
    if (!m_pPreview)
        return;
    // Starting from the preview's own parameters changes the colour and leaves the others as they
    // are. A transparent line is drawn white.
    QVariantMap params = m_pPreview->getParams();
    params.insert(QStringLiteral("m_setColor"), m_strLineColor == kTransparent ? QStringLiteral("#ffffff") : m_strLineColor);
    m_pPreview->init(params);
    m_pPreview->update();
}

// Changes one member and sends the whole entry through setJsonBrush, so the width and fill colour
// are carried along unchanged.
void ZBPenBoxNotation::slotSetNewColor(QVariant varColor)
{
    qCDebug(lcPanelForge) << "slotSetNewColor:" << varColor << "curPen:" << m_strCurId;
    m_strLineColor = varColor.toString();
    setJsonBrush(m_strCurId, currentEntry());
    showPreviewColor();
}

void ZBPenBoxNotation::slotSetNewColor_fill(QVariant varColor)
{
    qCDebug(lcPanelForge) << "slotSetNewColor_fill:" << varColor << "curPen:" << m_strCurId;
    m_strFillColor = varColor.toString();
    // Names the shape form directly, since the fill picker is created in that form alone.
    setJsonBrush(m_strCurId, ShapeBrushRecord::shapeEntry(m_strLineColor, m_nWidth, m_strFillColor));
}

void ZBPenBoxNotation::slotSliderChangeValue(int nValue)
{
    qCDebug(lcPanelForge) << "ZBPenBoxNotation::slotSliderChangeValue. start.";
    m_nWidth = nValue;
    if (m_pNumberLabel)
        m_pNumberLabel->setText(QString::number(nValue));
    // Writes and announces the record without setJsonBrush, which would load it into the controls
    // again. This slot can itself be running inside onsigNotationBrush, called by its setValue.
    m_jsonRecord.insert(m_strCurId, currentEntry());
    emit sigNotationBrush(m_jsonRecord);
}

// Listeners connected directly see the new record before the controls are reloaded from it.
void ZBPenBoxNotation::setJsonBrush(QString id, QJsonObject obj)
{
    m_jsonRecord.insert(id, obj);
    emit sigNotationBrush(m_jsonRecord);
    onsigNotationBrush(m_jsonRecord);
}

void ZBPenBoxNotation::setPanelBackgroundColor(const QString &color)
{
    // The class name as selector keeps this rule off the child widgets. setStyleSheet replaces the
    // box's whole sheet, including the one set by buildPickers.
    setStyleSheet(QStringLiteral("ZBPenBoxNotation{background-color: %1;border: 1px solid #f0f0f0;}").arg(color));
}

void ZBPenBoxNotation::retranslateUi()
{
    if (m_pTitlePanel)
        m_pTitlePanel->retranslateUi();
    if (m_pShapePanel)
        m_pShapePanel->retranslateUi();
}

bool ZBPenBoxNotation::eventFilter(QObject *watched, QEvent *event)
{
    qCDebug(lcPanelForge) << "ZBPenBoxNotation::eventFilter" << event->type();
    // Despite its name, m_bHideParent hides this box itself, when another window becomes active.
    // Returning true stops the event here; everything else goes on to normal handling.
    if (watched == this && event->type() == QEvent::WindowDeactivate && m_bHideParent) {
        hide();
        return true;
    }
    return false;
}
