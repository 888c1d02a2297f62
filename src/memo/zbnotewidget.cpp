// SPDX-License-Identifier: LGPL-2.1-or-later
#include "memo/zbnotewidget.h"

#include "common/checkedpicture.h"
#include "common/framekeys.h"
#include "common/initguard.h"
#include "host/izbapplication.h"
#include "host/izbdispatcher.h"
#include "host/izbmodulemanager.h"
#include "panelforgelog.h"
#include "platform/zbcanvas.h"
#include "platform/zbcanvasmemo.h"
#include "platform/zbcanvasmoduledata.h"
#include "platform/zbpresentationmemo.h"
#include "platform/zbtoolbeltfunctions.h"
#include "toolbarpanel/zbtoolbarbuttonpanel.h"

#include <QButtonGroup>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds a fixed-size memo window with a tool column on the left and a canvas on the rest.
// setIZBApplication fills the brush record, and init then sizes the column, creates the canvas,
// hands it that record and adds the tools. A tool click runs through slotClickButton to
// setCurJson, which updates the record, passes it to the canvas and switches the dispatcher's
// module. The mouse handlers share m_lastPos, the global pointer position from which dragBy works
// out each step of a move.
const QString kSmoothPen = QStringLiteral("ID_ITEM_STROKE_SMOOTH");
const QString kObjectEraser = QStringLiteral("ID_ITEM_DELETE_ITEM");
const QString kPenPrefix = QStringLiteral("ID_SMOOTHPEN_");
constexpr int kNoteWidth = 660;
constexpr int kNoteHeight = 630;
constexpr int kEraserWidth = 20;
// The note's pictures are small; anything larger is not one of them.
QPixmap loadPicture(const QString &path)
{
    return PanelForge::CheckedPicture::pixmap(path, PanelForge::CheckedPicture::kPictureSide);
}

}

ZBNoteWidget::ZBNoteWidget(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(kNoteWidth, kNoteHeight);
}

void ZBNoteWidget::setIZBApplication(IZBApplication *app)
{
    // Stored first, because initBrush reads the pen width through it.
    m_pIApp = app;
    initBrush();
}

// Gives 90 for "14" and 80 for "13.5"; a missing value or text that is no number reads as 0 and
// also gives 80.
int ZBNoteWidget::columnWidth(const QVariant &buttonFont)
{
    // Compared as a number: as text "8" would sort after "14".
    return buttonFont.toDouble() >= 14 ? 90 : 80;
}

void ZBNoteWidget::initBrush()
{
    // "CurBrush" holds the name of another entry, and the colour and width lie under that name.
    // setCurJson follows the same two steps to find the pen it recolours.
    m_jsonBrush.insert(QStringLiteral("CurBrush"), kSmoothPen);
    m_jsonBrush.insert(kSmoothPen, QJsonObject{{QStringLiteral("Color"), QStringLiteral("#eb4849")},
                                               {QStringLiteral("Width"), PanelForge::frameVariant(m_pIApp, PanelForge::FrameKeys::DrawLineShape).toInt()}});
}

void ZBNoteWidget::init(const QVariantMap &map)
{
    Q_UNUSED(map)
    if (!PanelForge::canInit(m_pIApp, "ZBNoteWidget::init"))
        return;
    // The note has one canvas and one tool column: a second set would take
    // the pens while the first stayed on screen.
    if (m_CanvasMemo)
        return;
    // Set before anything is placed: the canvas geometry, the tool column and the drag area in
    // dragBy all use it.
    m_nColumnWidth = columnWidth(PanelForge::frameVariant(m_pIApp, PanelForge::FrameKeys::ButtonFont));

    m_CanvasMemo = new ZBCanvasMemo(this);
    // With a column of 80 the canvas starts at x 80 and is 580 wide.
    m_CanvasMemo->setGeometry(m_nColumnWidth, 0, width() - m_nColumnWidth, height());
    m_CanvasMemo->initCanvas();
    m_CanvasMemo->moduleData()->sltReceiveBrushData(m_jsonBrush);
    // Asking for winId() makes Qt create a native window for the canvas if it has none yet.
    ZBToolbeltFunctions::togglePressAndHold(static_cast<unsigned int>(m_CanvasMemo->winId()));

    // The canvas owns the memo it shows, so the writing lives as long as the canvas.
    m_pPresentation = new ZBPresentationMemo(m_CanvasMemo);
    m_CanvasMemo->canvas()->bindPresentation(m_pPresentation);
    IZBCanvas *canvas = m_CanvasMemo->canvas();
    m_pPresentation->fileNew({{QStringLiteral("type"), 1},
                              {QStringLiteral("canvases"), QVariant::fromValue(QVector<IZBCanvas *>{canvas})}});
    if (IZBDispatcher *dispatcher = canvas->getDispatcher())
        dispatcher->setDefaultModule(QStringLiteral("ID_MODULE_STROKESMOOTH"), kSmoothPen);

    createLeftButton();
    qCDebug(lcPanelForge) << "m_CanvasMemo:" << m_CanvasMemo->geometry();
}

void ZBNoteWidget::createLeftButton()
{
    const int column = m_nColumnWidth;
    // The subfolder is appended without a separator, so the frame's image directory has to end in
    // one.
    m_strImageDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir) + QStringLiteral("64_64/");
    const QString pictureRule = QStringLiteral("%1%2.png");

    // The picture repeats across the whole note.
    setAutoFillBackground(true);
    // Automatic filling paints with the palette's Window role, so only that brush is replaced in a
    // copy of the current palette.
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(loadPicture(pictureRule.arg(m_strImageDir, QStringLiteral("ID_NOTE_DRAG")))));
    setPalette(pal);

    auto *close = new QPushButton(this);
    close->setGeometry(5, 5, column - 10, column - 10);
    close->setIcon(QIcon(loadPicture(pictureRule.arg(m_strImageDir, QStringLiteral("ID_NOTE_CLOSE")))));
    close->setIconSize(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize));
    close->setStyleSheet(QStringLiteral("border: 0px solid gray"));
    connect(close, &QPushButton::clicked, this, &ZBNoteWidget::closeButton);

    auto *toolFrame = new QFrame(this);
    // The tools get the lower half of the column: for a width of 80, x 10, y 315, 60 wide and 315
    // high.
    toolFrame->setGeometry(10, height() / 2, column - 20, height() / 2);

    // For a column of 80 the side is 50, and the style sheet below takes half of it, 25, as the
    // border radius, which makes the buttons round.
    const int side = column - 30;
    m_pPenPanel = new ZBToolbarButtonPanel(toolFrame);
    m_pPenPanel->setIZBApplication(m_pIApp);
    // Exclusive, so checking one pen or the eraser unchecks the one before.
    auto *group = new QButtonGroup(m_pPenPanel);
    group->setExclusive(true);
    m_pPenPanel->init({
        {QStringLiteral("IDList"), QStringList{QStringLiteral("ID_SMOOTHPEN_eb4849"), QStringLiteral("ID_SMOOTHPEN_333333"),
                                               QStringLiteral("ID_SMOOTHPEN_213faf"), kObjectEraser}},
        {QStringLiteral("Column"), QStringLiteral("1")},
        {QStringLiteral("spacing"), 10},
        {QStringLiteral("buttonFixedWidth"), side},
        {QStringLiteral("buttonFixedHeight"), side},
        {QStringLiteral("margins"), 0},
        {QStringLiteral("btnGroup"), QVariant::fromValue<QObject *>(group)},
        {QStringLiteral("PixmapPostfix"), QStringLiteral("png")},
        {QStringLiteral("FontColor"), QStringLiteral("#333333")},
        {QStringLiteral("BackgroundColor"), QStringLiteral("#ffffff")},
        {QStringLiteral("ToolBtnStyle"), 0},
        {QStringLiteral("ButtonStyleSheet"),
         QStringLiteral("QToolButton{border: 2px solid %1 ;border-radius:%2px}QToolButton:checked{border:3px solid #58b919}")
             .arg(QStringLiteral("#666666"), QString::number(side / 2))},
    });
    connect(m_pPenPanel, &ZBToolbarButtonPanel::signalClickButton, this, &ZBNoteWidget::slotClickButton);
    // The same colour that initBrush gave the pen, so the marked button and the pen agree from the
    // start.
    m_pPenPanel->setButtonChecked(QStringLiteral("ID_SMOOTHPEN_eb4849"), true);

    // The stretches above and below keep the panel in the vertical middle of its frame.
    auto *layout = new QVBoxLayout(toolFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_pPenPanel);
    layout->addStretch();
}

void ZBNoteWidget::retranslateUi()
{
    // There is no panel until init has run.
    if (m_pPenPanel)
        m_pPenPanel->retranslateUi();
}

void ZBNoteWidget::closeButton()
{
    hide();
    emit signalSetKeepFile(true);
}

void ZBNoteWidget::slotClickButton(QString strID, QVariantMap params)
{
    Q_UNUSED(params)
    if (strID == QLatin1String("ID_PEN_CONSERVE"))
        return;
    // setCurJson may rewrite the ID it is given; strID is this slot's own copy, so the sender's
    // string stays as it was.
    setCurJson(strID);
}

void ZBNoteWidget::setCurJson(QString &id)
{
    if (!m_CanvasMemo)
        return;
    if (id.contains(QLatin1String("ID_SMOOTHPEN"), Qt::CaseInsensitive)) {
        // "ID_SMOOTHPEN_213faf" becomes "#213faf". From here on id is a colour and no longer a
        // button ID, so the eraser test below fails and the smooth pen stays chosen.
        id = QLatin1Char('#') + id.remove(kPenPrefix);
        const QString pen = m_jsonBrush.value(QStringLiteral("CurBrush")).toString();
        const QJsonObject old = m_jsonBrush.value(pen).toObject();
        // insert replaces the pen's whole object, so width and dash style are read from the old
        // one and written back. The first time there is no dash style yet, and it becomes 0.
        m_jsonBrush.insert(pen, QJsonObject{{QStringLiteral("Color"), id},
                                            {QStringLiteral("Width"), old.value(QStringLiteral("Width")).toInt()},
                                            {QStringLiteral("DashStyle"), old.value(QStringLiteral("DashStyle")).toInt()}});
        m_CanvasMemo->moduleData()->sltReceiveBrushData(m_jsonBrush);
    }

    QVariantMap params{{QStringLiteral("canvases"), QVariant::fromValue(m_CanvasMemo)}};
    QString item = kSmoothPen;
    // An ID that is neither a pen nor the eraser leaves the smooth pen as the item.
    if (id == kObjectEraser) {
        item = kObjectEraser;
        params.insert(QStringLiteral("width"), kEraserWidth);
    }
    IZBModuleManager *modules = m_pIApp ? m_pIApp->getModuleManager() : nullptr;
    const QString moduleId = modules ? modules->getModuleID(item) : QString();
    qCDebug(lcPanelForge) << "moduleID:" << moduleId;
    // Without a module manager or a module for the item only the switch is left out; a new colour
    // has already reached the canvas.
    if (moduleId.isEmpty())
        return;
    if (IZBDispatcher *dispatcher = m_CanvasMemo->canvas()->getDispatcher())
        dispatcher->switchModule(moduleId, item, params);
}

bool ZBNoteWidget::dragBy(const QPoint &globalPos)
{
    // The last position is tested, not the new one, so a quick drag still counts when the pointer
    // has run ahead of the column. The test has to come before move(), since mapFromGlobal depends
    // on where the window is.
    const QRect column(0, 0, m_nColumnWidth, height());
    if (!column.contains(mapFromGlobal(m_lastPos)))
        return false;
    // From a last position of (500, 400) to (510, 395) the window goes 10 right and 5 up, which
    // keeps the same spot of the note under the pointer.
    move(pos() + (globalPos - m_lastPos));
    return true;
}

void ZBNoteWidget::mousePressEvent(QMouseEvent *event)
{
    m_lastPos = event->globalPos();
}

void ZBNoteWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The position advances only after a move, so no distance is counted twice. After a press on
    // the canvas side it stays at the press, and the rest of that drag moves nothing.
    if (dragBy(event->globalPos()))
        m_lastPos = event->globalPos();
}

void ZBNoteWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Covers the distance since the last move event; m_lastPos can stay behind, as the next press
    // sets it anew.
    dragBy(event->globalPos());
}
