// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zbuniversaltoolnailpanel.h"

#include "toolbarpanel/contentgrid.h"
#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/stylesheetpaint.h"
#include "common/zbpaneltitle.h"

#include <QFrame>

namespace {

// Builds a tool panel whose content is one button grid made from a fixed identifier list. The host
// hands over the application interface first; init then fills the title bar, creates the frame and
// the grid once, sizes the panel from the grid and gives the frame to the base class as its
// content. Clicks come in through slotClickButton, which passes them on unchanged under the
// panel's own signal, and the base's m_bNailed decides whether the panel stays open.
const QString kTitle = QStringLiteral("ID_TOOLS");

}

ZBUniversalToolNailPanel::ZBUniversalToolNailPanel(QWidget *parent)
    : ZBPanelWithNail(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

ZBUniversalToolNailPanel::~ZBUniversalToolNailPanel() = default;

QStringList ZBUniversalToolNailPanel::toolIds()
{
    // The position in the list is the position in the grid: with five columns, index 13
    // (ID_ITEM_VISUALIZER) lands in row 13 / 5 = 2, column 13 % 5 = 3, counted from zero.
    // Inserting an entry shifts every later tool.
    return {QStringLiteral("ID_TOOL_COMPASS"),       QStringLiteral("ID_TOOL_3060TRIANGLE"),
            QStringLiteral("ID_TOOL_RULER"),         QStringLiteral("ID_TOOL_4545TRIANGLE"),
            QStringLiteral("ID_TOOL_PROTRACTOR"),    QStringLiteral("ID_TOOL_SPOTLIGHT"),
            QStringLiteral("ID_TOOL_CURTAIN"),       QStringLiteral("ID_TOOL_ZOOMIN"),
            QStringLiteral("ID_TOOL_SCREENKEYBOARD"), QStringLiteral("ID_TOOL_COMPUTER"),
            QStringLiteral("ID_TOOL_CLOCK_TIMER"),   QStringLiteral("ID_TOOL_SCREENCAPTURER"),
            QStringLiteral("ID_TOOL_VestaVK"),       QStringLiteral("ID_ITEM_VISUALIZER"),
            QStringLiteral("ID_TOOL_3DTOOLS"),       QStringLiteral("ID_ITEM_MINDMAP"),
            QStringLiteral("ID_TOOL_REVERSALCARD"),  QStringLiteral("ID_TOOL_CLASSIFIACTION"),
            QStringLiteral("ID_TOOL_CONNECTION"),    QStringLiteral("ID_TOOL_NOTE")};
}

void ZBUniversalToolNailPanel::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBUniversalToolNailPanel::init(const QVariantMap &map)
{
    // A refused call returns before any member is changed, so the panel keeps its earlier state.
    if (!PanelForge::canInit(m_pIApp, "ZBUniversalToolNailPanel::init"))
        return;
    m_initMap = map;
    // insert replaces a value the caller put under this key, so the frame's folder wins. It has to
    // come before the title bar gets the map.
    m_initMap.insert(QStringLiteral("imageDir"), PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir));
    m_pTitle->init(m_initMap);

    // A frame of its own per call would leave the grid behind in the first
    // one and show an empty panel.
    if (!m_pContentFrame)
        m_pContentFrame = new QFrame(this);

    // The connection is made inside this guard too; repeated on a second init, it would deliver
    // each click twice.
    if (!m_pButtonPanel) {
        m_pButtonPanel = PanelForge::createContentGrid(
            m_pContentFrame, m_pIApp,
            {{QStringLiteral("IDList"), toolIds()},
             {QStringLiteral("Column"), 5},
             {QStringLiteral("spacing"), 0},
             {QStringLiteral("PixmapPostfix"), QStringLiteral("png")},
             {QStringLiteral("FontColor"), QStringLiteral("#333333")},
             {QStringLiteral("BackgroundColor"), QStringLiteral("#ffffff")},
             {QStringLiteral("ToolBtnStyle"), int(Qt::ToolButtonTextUnderIcon)}});
        m_pContentFrame->setStyleSheet(
            QStringLiteral("QFrame{background-color: %1;border: 1px solid #f0f0f0; font-size: 20px; color: #333333;}")
                .arg(QStringLiteral("#ffffff")));
        connect(m_pButtonPanel, &ZBToolbarButtonPanel::signalClickButton, this, &ZBUniversalToolNailPanel::slotClickButton);
    }

    // Measured from the grid, so the grid must exist by now: one of 500 x 400 gives a panel of 520
    // x 460.
    setFixedWidth(m_pButtonPanel->width() + 20);
    setFixedHeight(m_pButtonPanel->height() + 60);
    retranslateUi();
    setContentPanel(m_pContentFrame);
}

void ZBUniversalToolNailPanel::retranslateUi()
{
    setTitle(PanelForge::identifierText(kTitle));
    if (m_pButtonPanel)
        m_pButtonPanel->retranslateUi();
}

void ZBUniversalToolNailPanel::slotClickButton(QString strID, QVariantMap param)
{
    if (!m_bNailed)
        hide();
    emit signalClickButton(strID, param);
}

void ZBUniversalToolNailPanel::paintEvent(QPaintEvent *event)
{
    // A QWidget subclass does not draw its style sheet background by itself, hence this call ahead
    // of the handler.
    PanelForge::paintStyleSheet(this);
    QWidget::paintEvent(event);
}
