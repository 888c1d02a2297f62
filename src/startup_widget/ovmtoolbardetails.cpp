// SPDX-License-Identifier: LGPL-2.1-or-later
#include "startup_widget/ovmtoolbardetails.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/flowlayout.h"
#include "common/popupanchor.h"
#include "panelforgelog.h"
#include "startup_widget/startuptoolbarfile.h"
#include "startup_widget/toolbarbuttons.h"
#include "startup_widget/toolbardragpayload.h"
#include "startup_widget/toolbarmetrics.h"
#include "startup_widget/zbmovebutton.h"

#include <QCursor>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOption>

namespace {

const QString kAnnotationMode = QStringLiteral("ID_SLIDE_NEW_TRANSPARENT");
const QString kPenBox = QStringLiteral("IDR_MAIN_TOOLBAR_PEN_BOX");
const QString kShape = QStringLiteral("IDR_MENU_SHAPE");
const QString kSwitch = QStringLiteral("IDR_MAIN_MENU_SWITCH");
const QString kSlideIndex = QStringLiteral("ID_SLIDE_INDEX");
const QString kSlideIndexNumber = QStringLiteral("ID_SLIDE_INDEX_NUMBER");
const QString kSlideSetup = QStringLiteral("ID_SLIDE_SETUP");
const QString kSubject = QStringLiteral("IDR_SUBJECT");
const QString kSmoothPen = QStringLiteral("ID_ITEM_STROKE_SMOOTH");

const QString kLumoraSheet = QStringLiteral(
    "QWidget{background-color:#ffffff; border:2px solid #696969; font-size: %1px;color: #333333;}"
    "QToolButton{border:2px solid #696969;background-color:#ffffff;color #333333;}"
    "QToolButton:pressed{background-color:#ffffff;border:5px solid #da3b01;}"
    "QToolButton:checked{background-color:#ffffff;border:5px solid #da3b01;}");
const QString kSlatewiseSheet = QStringLiteral(
    "QWidget{background-color:#ffffff;border:1px solid #696969; font-size: %1px;color: #333333;}"
    "QToolButton{border:1px solid #696969;background-color:#ffffff;color #333333;}"
    "QToolButton:hover{border:1px solid #3aa501;}"
    "QToolButton:checked{background-color:#ffffff;border:3px solid #3aa501;}");
// Has no %1 for a font height, so it is set as it stands, without arg().
const QString kSlatewiseAnnotationSheet = QStringLiteral(
    "QToolButton{border-width:0px;}QToolButton:pressed{border-style:none;}"
    "QToolButton:hover{border:1px solid #797979; border-radius:5px; }"
    "QToolButton:checked{border:3px solid #797979;border-radius:5px;}");
const QString kNumberSheet = QStringLiteral(
    "ZBMoveButton{background-color: transparent;border:0px solid transparent;font-size: %1px;color:green;}");
// Put on the slide index button while the number lying on it is pressed; the released sheet below
// takes its place afterwards.
const QString kIndexPressedSheet = QStringLiteral(
    "QToolButton{border:3px solid #3aa501;background-color:#ffffff;color #333333;}");
const QString kIndexReleasedSheet = QStringLiteral(
    "QToolButton{border:1px solid #696969;background-color:#ffffff;color #333333;}"
    "QToolButton:pressed{background-color:#ffffff;border:3px solid #3aa501;}"
    "QToolButton:checked{background-color:#ffffff;border:3px solid #3aa501;}");

// A loose test for the hover stage: text alone is enough. dropEvent decodes the payload and may
// still turn down what was accepted here.
bool isToolbarDrag(const QMimeData *mimeData)
{
    return mimeData
        && (mimeData->hasText() || !ToolbarDragPayload::formatOf(mimeData).isEmpty());
}

// Rounds up for a value of 0 or more and a positive divisor: 10 by 9 gives 18 / 9 = 2, 9 by 9
// gives 17 / 9 = 1, and 0 by 9 gives 0.
int ceilDiv(int value, int divisor)
{
    return (value + divisor - 1) / divisor;
}

} // namespace

OVMToolbarDetails::OVMToolbarDetails(QWidget *parent, QString mode)
    : QWidget(parent)
    , m_strMode(std::move(mode))
{
    setAcceptDrops(true);
    m_pFlowLayout = new FlowLayout(this, m_nMargin, m_nSpacing, m_nSpacing);
}

void OVMToolbarDetails::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void OVMToolbarDetails::init()
{
    const ToolbarMetrics metrics = ToolbarMetrics::fromApplication(m_pIApp);
    m_strAppName = metrics.appName;
    m_nFontHeight = metrics.fontHeight;
    m_buttonSize = metrics.buttonSize;
    m_buttonPlus = metrics.buttonPlus;
    m_cellSize = metrics.cellSize();

    const QString fontHeight = QString::number(m_nFontHeight);
    if (metrics.isSlatewise()) {
        if (m_strMode != kAnnotationMode) {
            setStyleSheet(kSlatewiseSheet.arg(fontHeight));
            // Set before the items are read, because getSettingFromXML passes the current
            // m_nColumns into the column limit.
            m_nColumns = 9;
        } else {
            setStyleSheet(kSlatewiseAnnotationSheet);
        }
    } else {
        // Lumora, and any edition word the library does not know.
        setStyleSheet(kLumoraSheet.arg(fontHeight));
    }

    // With no readable list the panel still takes a size, that of a single cell, so that the bar
    // has something to lay itself around. On success getSettingFromXML has sized it already.
    if (!getSettingFromXML(m_strMode)) {
        m_nCount = 0;
        updateFixedSize();
    }
}

bool OVMToolbarDetails::getSettingFromXML(const QString &mode)
{
    bool ok = false;
    // On failure nothing has been touched yet: no count, no columns, no buttons. init() relies on
    // that when it falls back to an empty panel.
    const QList<QVariantMap> items = StartupToolbarFile::forApplication(m_pIApp, m_strAppName).readItems(mode, &ok);
    if (!ok)
        return false;
    m_nCount = items.size();
    m_nColumns = StartupToolbarFile::columnLimit(mode, m_nCount, m_nColumns);
    for (const QVariantMap &item : items)
        addButtonFromItem(item, false);
    updateFixedSize();
    return true;
}

void OVMToolbarDetails::saveSettingToXML(const QString &mode)
{
    // Writes m_listXMLData as it stands; flushButtonOrder refills it from the layout just before
    // calling this.
    StartupToolbarFile::forApplication(m_pIApp, m_strAppName).writeItems(mode, m_listXMLData);
}

ZBMoveButton *OVMToolbarDetails::addButtonFromItem(const QVariantMap &item, bool dropped)
{
    const QString tooltip = item.value(QStringLiteral("tooltip")).toString();
    const QString group = item.value(QStringLiteral("group")).toString();
    // The change of identifier below is local, for the icon and the number button. XMLData keeps
    // the item as it came, and so it is saved again unchanged.
    QString id = item.value(QStringLiteral("ID")).toString();
    if (id == kSlideIndexNumber)
        id = kSlideIndex;

    auto *button = new ZBMoveButton(this);
    button->setProperty("XMLData", item);
    // Sized first: a lettered button elides its label to its own width.
    button->setFixedSize(m_cellSize);
    loadButtonIcon(id, button);
    button->setAutoRaise(true);
    button->setToolTip(tooltip);
    if (m_strMode == kAnnotationMode)
        button->setKeepUpdates(true);
    if (!group.isEmpty()) {
        // No exclusive group: the host's state slots decide what is checked.
        button->setCheckable(true);
        // The pen box starts out checked and showing the smooth pen. retranslateUi reads
        // newPenName to label the button after the pen it shows instead of after the box.
        if (id == kPenBox) {
            button->setChecked(true);
            button->setProperty("newPenName", kSmoothPen);
        }
    }
    if (id == kSlideIndex || id == kSlideSetup)
        button->setCheckable(true);

    if (dropped) {
        // Expects m_nCount to include this button already, and saves the new order before it
        // returns.
        addButtonAtCursor(button);
        // sglDeletebutton is not connected yet, and this button did not exist when the signal was
        // last sent, so it is given the state directly.
        button->slotDeletebutton(true);
    } else {
        m_pFlowLayout->addWidget(button);
    }

    connect(this, &OVMToolbarDetails::sglDeletebutton, button, &ZBMoveButton::slotDeletebutton);
    connect(button, &ZBMoveButton::sglDragButtonDelete, this, &OVMToolbarDetails::slotDragButtonDelete);
    connect(button, &QToolButton::clicked, this, &OVMToolbarDetails::btnClicked);
    // Passed on signal to signal, so the bar sees the panel as sender and treats a drag on a
    // command button as a move and not as a turn.
    connect(button, &ZBMoveButton::signalBtnMousePress, this, &OVMToolbarDetails::signalBtnMousePress);
    connect(button, &ZBMoveButton::signalBtnMouseMove, this, &OVMToolbarDetails::signalBtnMouseMove);
    connect(button, &ZBMoveButton::signalBtnMouseRealease, this, &OVMToolbarDetails::signalBtnMouseRealease);

    // Needs XMLData to be set, as the number button starts from a copy of it.
    createIndexButton(id, button);
    return button;
}

void OVMToolbarDetails::createIndexButton(const QString &id, ZBMoveButton *indexButton)
{
    if (id != kSlideIndex)
        return;
    const int h = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize).height();
    // toMap() gives a copy, so the new identifier goes to the number button while the index button
    // keeps its own.
    QVariantMap item = indexButton->property("XMLData").toMap();
    item.insert(QStringLiteral("ID"), kSlideIndexNumber);

    // A child of the index button and not a layout item: it takes no cell, is not counted in
    // m_nCount and is not saved. findChildren still reaches it, since that search goes down
    // through all levels.
    auto *number = new ZBMoveButton(indexButton);
    m_pIndexNumberButton = number;
    number->setToolButtonStyle(Qt::ToolButtonTextOnly);
    number->setProperty("XMLData", item);
    // Starts at half the height in both directions: for 48 it stands at (24, 24), 34 wide and 24
    // high, the extra 10 leaving room for more digits.
    number->setGeometry(h / 2, h / 2, h / 2 + 10, h / 2);
    number->setCheckable(true);
    number->setStyleSheet(kNumberSheet.arg(m_nFontHeight));

    connect(number, &QToolButton::clicked, this, &OVMToolbarDetails::btnClicked);
    connect(number, &QToolButton::pressed, this, &OVMToolbarDetails::slotToolButtonIndexPress);
    connect(number, &QToolButton::released, this, &OVMToolbarDetails::slotToolButtonIndexRelease);
    connect(number, &ZBMoveButton::signalBtnMousePress, this, &OVMToolbarDetails::signalBtnMousePress);
    connect(number, &ZBMoveButton::signalBtnMouseMove, this, &OVMToolbarDetails::signalBtnMouseMove);
    connect(number, &ZBMoveButton::signalBtnMouseRealease, this, &OVMToolbarDetails::signalBtnMouseRealease);
}

// `id` picks the picture and may differ from the button's own command: a pen box shows the current
// pen, a subject button its subject. The text under the icon is set up from the button's own
// identifier.
void OVMToolbarDetails::loadButtonIcon(const QString &id, ZBMoveButton *button)
{
    if (m_strAppName == QLatin1String("Slatewise"))
        ToolbarButtons::setTextUnderIcon(button, ToolbarButtons::commandId(button), m_nFontHeight);
    const QString path = ToolbarButtons::iconPath(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir), id);
    button->setProperty("imageDir", path);
    ToolbarButtons::loadIcon(button, path, m_buttonSize);
}

void OVMToolbarDetails::addButtonAtCursor(QWidget *button)
{
    QRect r = m_pFlowLayout->geometry();
    const QPoint d = QCursor::pos() - mapToGlobal(QPoint(0, 0));
    // The buttons stand one spacing apart inside the margin, so that is
    // the pitch a cursor position is measured in.
    const int pitchW = m_cellSize.width() + m_nSpacing;
    const int pitchH = m_cellSize.height() + m_nSpacing;
    // Measured from the first cell's corner, so a drop in the margin gives negative values. Those
    // count as row 0, and as column 0, before the first button.
    const QPoint inside = d - QPoint(m_nMargin, m_nMargin);
    const int row = pitchH > 0 ? qMax(0, inside.y()) / pitchH : 0;
    // A drop over a cell inserts after it; left of the first, before it.
    const int col = inside.x() < 0 || pitchW <= 0 ? 0 : qMin(inside.x() / pitchW + 1, m_nColumns);
    // With cells of 50, a spacing of 2 and 9 columns, a drop at (120, 60) lies in row 60 / 52 = 1
    // and gives column 120 / 52 + 1 = 3, so index 12, behind the row's third button. Right of the
    // last column the index is that of the next row's start, which is the row's end. Drops past
    // the last button are bound to count(), an append.
    const int index = qBound(0, m_nColumns * row + col, m_pFlowLayout->count());

    QList<QWidget *> following;
    // Buttons are appended to the layout, so an insertion takes off the tail, adds the new one and
    // puts the tail back. The index stays the same because the list closes up after each takeAt.
    // Deleting the item frees the layout's wrapper and not the widget.
    while (QLayoutItem *item = m_pFlowLayout->takeAt(index)) {
        following.append(item->widget());
        delete item;
    }
    m_pFlowLayout->addWidget(button);
    for (QWidget *widget : qAsConst(following))
        m_pFlowLayout->addWidget(widget);

    // True when the new button opens a row: with 9 columns the tenth gives 9 % 9 == 0. The final
    // size comes from updateFixedSize, which dropEvent calls afterwards.
    if ((m_nCount - 1) % m_nColumns == 0)
        r.setHeight(height());
    m_pFlowLayout->setGeometry(r);
    flushButtonOrder();
}

// Rebuilds the list from the layout, so the saved order is the one on screen. It has to run after
// a button has been inserted or removed, not before.
void OVMToolbarDetails::flushButtonOrder()
{
    m_listXMLData.clear();
    for (int i = 0; i < m_pFlowLayout->count(); ++i) {
        if (QWidget *widget = m_pFlowLayout->itemAt(i)->widget())
            m_listXMLData.append(widget->property("XMLData"));
    }
    saveSettingToXML(m_strMode);
}

QVariantMap OVMToolbarDetails::buttonClickParam(QWidget *button) const
{
    return PopupAnchor::fullForm(button, this);
}

QSize OVMToolbarDetails::updateFixedSize()
{
    // At least one column and one row, so an empty panel keeps the size of one cell and the
    // division has no zero divisor. 11 buttons at 9 columns make 2 rows; 3 buttons make 3 columns,
    // with no empty cells at the end.
    const int cols = qMax(1, qMin(m_nCount, m_nColumns));
    const int rows = qMax(1, ceilDiv(m_nCount, cols));
    // One spacing is counted per column, the last included. Cells of 50, a spacing of 2 and a
    // margin of 4 give 52 * 9 + 8 = 476 for 9 columns.
    const int width = (m_cellSize.width() + m_nSpacing) * cols + 2 * m_nMargin;
    const int height = (m_cellSize.height() + m_nSpacing) * rows + 2 * m_nMargin;
    setFixedSize(width, height);
    // Places the buttons at once instead of waiting for a resize event, which Qt holds back while
    // a widget is hidden, as the panel is during a turn.
    m_pFlowLayout->setGeometry(rect());
    // Sent even if the size came out the same: after a turn the bar has to be re-sized for its new
    // alignment in any case.
    emit sigPanelSizeChange(rect().size());
    return QSize(width, height);
}

// Returns the new size, from which the bar computes its corner after a turn. An alignment other
// than these four keeps the columns and just sizes the panel again.
QSize OVMToolbarDetails::setSideColumns(int align)
{
    switch (align) {
    case Qt::AlignLeft:
    case Qt::AlignRight:
        m_nColumns = 9;
        break;
    case Qt::AlignTop:
    case Qt::AlignBottom:
        // Stands the panel upright with at most 9 rows: 9 buttons give one column, 20 give 3
        // columns and so 7 rows. An empty panel still gets one column.
        m_nColumns = qMax(1, ceilDiv(m_nCount, 9));
        break;
    default:
        break;
    }
    return updateFixedSize();
}

// Also receives the clicks of the bar's file and switch buttons, so the sender need not be a child
// of this panel.
void OVMToolbarDetails::btnClicked(bool bChecked)
{
    Q_UNUSED(bChecked)
    auto *button = qobject_cast<ZBMoveButton *>(sender());
    if (!button)
        return;
    const QVariantMap anchor = buttonClickParam(button);
    // A long press that moved the toolbar, or a button being customised,
    // sends no command.
    if (button->isDeleteMode() || button->isLongPressed())
        return;

    QString id = ToolbarButtons::commandId(button);
    // m_strCurPen and m_strCurShape hold what the next click means, as the Pen and Shape slots
    // last left them. The switch button ends here: it folds the panel and sends the host no
    // command. A click on the page number counts as one on the index button below it.
    if (id == kPenBox) {
        id = m_strCurPen;
    } else if (id == kSwitch) {
        emit sglClickedRefreshBtn();
        return;
    } else if (id == kShape) {
        id = m_strCurShape;
    } else if (id == kSlideIndexNumber) {
        id = kSlideIndex;
    }
    qCDebug(lcPanelForge) << "OVMToolbarDetails::btnClicked" << id;
    emit signalClickButton(id, anchor);
}

void OVMToolbarDetails::acceptDrop(QDropEvent *event)
{
    // One of the panel's own buttons moves; anything else does what the
    // drag proposes.
    if (event->source() && event->source()->parent() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void OVMToolbarDetails::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag enter event is a kind of drag move event, so one test serves both. Unless the enter
    // is accepted, Qt delivers neither the moves nor the drop.
    dragMoveEvent(event);
}

void OVMToolbarDetails::dragMoveEvent(QDragMoveEvent *event)
{
    if (isToolbarDrag(event->mimeData()))
        acceptDrop(event);
    else
        event->ignore();
}

void OVMToolbarDetails::dropEvent(QDropEvent *event)
{
    // Anything may be dropped here, from any program: nothing changes
    // until the payload has decoded and its identifier, which names an
    // icon file, is a plain one.
    const auto payload = ToolbarDragPayload::fromMimeData(event->mimeData());
    if (!payload || !StartupToolbarFile::isPlainIdentifier(payload->item.value(QStringLiteral("ID")).toString())) {
        qCDebug(lcPanelForge) << "OVMToolbarDetails::dropEvent: ignored" << (event->mimeData() ? event->mimeData()->formats() : QStringList());
        event->ignore();
        return;
    }
    // Counted first because addButtonAtCursor works out from m_nCount whether the new button opens
    // a row; the panel is sized once the button is in.
    m_nCount += 1;
    addButtonFromItem(payload->item, true);
    updateFixedSize();
    acceptDrop(event);
}

void OVMToolbarDetails::slotDragButtonDelete()
{
    auto *button = qobject_cast<ZBMoveButton *>(sender());
    // A button that has left the layout may signal again before it is deleted. The index test
    // stops that second call from lowering m_nCount twice.
    if (!button || m_pFlowLayout->indexOf(button) < 0)
        return;
    m_pFlowLayout->removeWidget(button);
    m_nCount -= 1;
    updateFixedSize();
    button->hide();
    // The button is still running its own drag: it goes once control is
    // back in the event loop.
    button->deleteLater();
    // The button is already out of the layout, so the saved list no longer has it although the
    // widget still exists.
    flushButtonOrder();
}

void OVMToolbarDetails::retranslateUi()
{
    for (ZBMoveButton *button : findChildren<ZBMoveButton *>()) {
        QString id = ToolbarButtons::commandId(button);
        if (id == kPenBox) {
            const QString pen = button->property("newPenName").toString();
            if (!pen.isEmpty())
                id = pen;
        }
        ToolbarButtons::setLabel(button, PanelForge::identifierText(id));
        // A subject button needs more than its plain label. setNewSubject runs after setLabel and
        // puts the combined text back in the new language; the other way round it would be
        // overwritten.
        const QString subject = button->property("subjectId").toString();
        if (id == kSubject && !subject.isEmpty())
            setNewSubject(subject);
    }
}

void OVMToolbarDetails::setNewSubject(const QString &subjectId)
{
    const bool chinese = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Language) == QLatin1String("zh_CN");
    const QString subject = PanelForge::identifierText(subjectId);
    const QString word = PanelForge::identifierText(kSubject);
    // The subject comes before the general word, joined without a space in Chinese and with one
    // otherwise. subjectId is stored on the button below so that retranslateUi can build the label
    // again.
    const QString label = chinese ? subject + word : subject + QLatin1Char(' ') + word;
    for (ZBMoveButton *button : buttonsWithId({kSubject})) {
        loadButtonIcon(subjectId, button);
        button->setProperty("subjectId", subjectId);
        ToolbarButtons::setLabel(button, label);
    }
}

// Returns all matches, nested buttons included, so callers loop: an identifier may be absent from
// a customised panel or appear more than once.
QList<ZBMoveButton *> OVMToolbarDetails::buttonsWithId(const QStringList &ids) const
{
    QList<ZBMoveButton *> found;
    for (ZBMoveButton *button : findChildren<ZBMoveButton *>()) {
        if (ids.contains(ToolbarButtons::commandId(button)))
            found.append(button);
    }
    return found;
}

// Read the flag by its effect: true disables the buttons with this identifier and false enables
// them. One in delete mode stays enabled either way.
void OVMToolbarDetails::slotPreNextBtnEnable(QString strID, bool bEnabled)
{
    for (ZBMoveButton *button : buttonsWithId({strID}))
        button->setEnabled(button->isDeleteMode() || !bEnabled);
}

// Compares the whole office type, so "pptplaying" enables embedding while "wpspptplaying", which
// is not listed, disables it.
void OVMToolbarDetails::slotScanButtonState_Embed()
{
    static const QStringList embeddable = {QStringLiteral("ppt"), QStringLiteral("pptplaying"), QStringLiteral("word"),
                                           QStringLiteral("excel"), QStringLiteral("visio")};
    const bool enabled = embeddable.contains(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::OfficeType));
    for (ZBMoveButton *button : buttonsWithId({QStringLiteral("ID_DOCPROCESS_DOC_EMBED")}))
        button->setEnabled(enabled);
}

// Follows the running slide show: "pptplaying" enables the slide buttons and the tools,
// "wpspptplaying" enables the slide buttons but disables the tools, and anything else, such as
// "word", does the opposite of that.
void OVMToolbarDetails::slotScanButtonState_Other()
{
    const QString office = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::OfficeType);
    const bool wpsPlaying = office == QLatin1String("wpspptplaying");
    const bool playing = wpsPlaying || office == QLatin1String("pptplaying");
    for (ZBMoveButton *button : buttonsWithId({QStringLiteral("ID_SLIDE_PRE"), QStringLiteral("ID_SLIDE_NEXT"),
                                               QStringLiteral("ID_SLIDE_EXIT_PLAY")}))
        button->setEnabled(playing);
    for (ZBMoveButton *button : buttonsWithId({QStringLiteral("ID_TOOLS")}))
        button->setEnabled(!wpsPlaying);
}

// Gets the active module and the last pen; the pen is active when the two are equal. The result
// goes into m_strCurPen, which btnClicked sends in place of the pen box's own identifier.
void OVMToolbarDetails::slotScanButtonState_Pen(QString strCutModule, QString strCutPenModule)
{
    // While a pen is active the next click opens the pen box; otherwise
    // it takes up the last pen again.
    const bool penActive = strCutModule == strCutPenModule;
    m_strCurPen = penActive ? kPenBox : strCutPenModule;
    for (ZBMoveButton *button : buttonsWithId({kPenBox})) {
        if (penActive) {
            button->setChecked(true);
            loadButtonIcon(strCutPenModule, button);
            button->setProperty("newPenName", strCutPenModule);
            ToolbarButtons::setLabel(button, PanelForge::identifierText(strCutPenModule));
        } else {
            // Icon, label and newPenName stay as they are, so the button goes on showing the last
            // active pen while another tool is in use.
            button->setChecked(false);
        }
    }
    // Checked by hand from the active module, since no exclusive group unchecks one when the other
    // is taken up.
    for (ZBMoveButton *button :
         buttonsWithId({QStringLiteral("ID_ITEM_STROKE_SELECT"), QStringLiteral("ID_SLIDE_TRANSFORMER_ROVE")}))
        button->setChecked(strCutModule == ToolbarButtons::commandId(button));
}

// Works like the pen slot: with a shape active the next click sends the shape menu's identifier,
// otherwise the last shape's. The icon changes just while a shape is active; the label is left
// alone.
void OVMToolbarDetails::slotScanButtonState_Shape(QString strCutModule, QString strCutShapeModule)
{
    const bool shapeActive = strCutModule == strCutShapeModule;
    m_strCurShape = shapeActive ? kShape : strCutShapeModule;
    for (ZBMoveButton *button : buttonsWithId({kShape})) {
        button->setChecked(shapeActive);
        if (shapeActive)
            loadButtonIcon(strCutShapeModule, button);
    }
}

void OVMToolbarDetails::slotGetCurrentIndex(int nPage)
{
    for (ZBMoveButton *button : findChildren<ZBMoveButton *>()) {
        // Finds the number button by its parent, the index button. The panel's direct buttons have
        // the panel as parent and do not match.
        if (ToolbarButtons::commandId(button->parentWidget()) == kSlideIndex)
            button->setText(QString::number(nPage));
    }
}

void OVMToolbarDetails::slotIndexSlideOrSetup(bool bIndex, bool bSetting)
{
    for (ZBMoveButton *button : buttonsWithId({kSlideIndex}))
        button->setChecked(bIndex);
    // Null while the panel has no index button. The number is checkable itself, so it is set along
    // with the button it lies on, or a click would leave the two in different states.
    if (m_pIndexNumberButton)
        m_pIndexNumberButton->setChecked(bIndex);
    for (ZBMoveButton *button : buttonsWithId({kSlideSetup}))
        button->setChecked(bSetting);
}

void OVMToolbarDetails::slotToolButtonIndexPress()
{
    setIndexButtonSheet(kIndexPressedSheet);
}

void OVMToolbarDetails::slotToolButtonIndexRelease()
{
    setIndexButtonSheet(kIndexReleasedSheet);
}

// The number covers part of the index button and takes the press there, so the index button does
// not show it on its own; its sheet is changed to give that look. The number has a sheet of its
// own, which takes precedence over its parent's.
void OVMToolbarDetails::setIndexButtonSheet(const QString &sheet)
{
    if (!m_pIndexNumberButton)
        return;
    // With several index buttons m_pIndexNumberButton points to the number created last, so the
    // sender decides which one was pressed; the member serves when there is no such sender.
    auto *button = qobject_cast<ZBMoveButton *>(sender());
    QWidget *indexButton = (button ? button : m_pIndexNumberButton.data())->parentWidget();
    if (indexButton && ToolbarButtons::commandId(indexButton) == kSlideIndex)
        indexButton->setStyleSheet(sheet);
}

// A plain QWidget subclass does not draw its style sheet's background and border by itself;
// without this the panel's own frame would be missing.
void OVMToolbarDetails::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
