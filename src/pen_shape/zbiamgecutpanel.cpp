// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/zbiamgecutpanel.h"

#include "toolbarpanel/contentgrid.h"
#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/stylesheetpaint.h"
#include "common/zbpaneltitle.h"

#include <QFrame>
#include <QPushButton>

namespace {

// Kept as an identifier and looked up each time the title is set, so that retranslateUi can fetch
// the text anew.
const QString kTitle = QStringLiteral("ID_ZB_ITEM_IMAGECUT");

}

ZBIamgeCutPanel::ZBIamgeCutPanel(QWidget *parent)
    : ZBPanelWithNail(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The pinned state is held twice, in the panel and in its title bar, and the two must agree.
    // With the nail button hidden, the user has no button here to change it.
    m_bNailed = true;
    m_pTitle->setNailed(true);
    m_pTitle->nailButton()->hide();
}

void ZBIamgeCutPanel::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBIamgeCutPanel::init(const QVariantMap &map)
{
    if (!PanelForge::canInit(m_pIApp, "ZBIamgeCutPanel::init"))
        return;
    m_mapInit = map;
    // Inserted after the copy, so the frame's image directory replaces any "imageDir" the caller
    // passed.
    m_mapInit.insert(QStringLiteral("imageDir"), PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir));
    m_pTitle->init(m_mapInit);

    // The buttons live in the one content frame: a second call gives the
    // panel no frame of its own that would leave them behind.
    if (!m_pContentFrame)
        m_pContentFrame = new QFrame(this);

    // The connection is made inside this check along with the panel. Made on each init, it would
    // pile up and relay one click several times.
    if (!m_pButtonPanel) {
        m_pButtonPanel = PanelForge::createContentGrid(
            m_pContentFrame, m_pIApp,
            {{QStringLiteral("IDList"),
              QStringList{QStringLiteral("ID_MATH_2D_CIRCLE"), QStringLiteral("ID_MATH_2D_NormalQuadrilateral"),
                          QStringLiteral("ID_MATH_2D_NormalTrilateral"), QStringLiteral("IDR_ZB_CANCEL"),
                          QStringLiteral("ID_ZB_COMPLETE")}},
             {QStringLiteral("Column"), 5},
             {QStringLiteral("PixmapPostfix"), QStringLiteral("png")},
             {QStringLiteral("FontColor"), QStringLiteral("#333333")},
             {QStringLiteral("BackgroundColor"), QStringLiteral("#ffffff")},
             {QStringLiteral("ToolBtnStyle"), 0}});
        connect(m_pButtonPanel, &ZBToolbarButtonPanel::signalClickButton, this, &ZBIamgeCutPanel::slotClickButton);
    }
    m_pContentFrame->setStyleSheet(
        QStringLiteral("QFrame{background-color: %1;border: 1px solid #f0f0f0; font-size: %2px; color: #333333;}")
            .arg(QStringLiteral("#ffffff"))
            .arg(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight)));

    // The size follows from the finished button panel, so this has to come after its creation. A
    // panel of 400 by 80 gives 420 by 140; the extra height leaves room for the title bar.
    setFixedWidth(m_pButtonPanel->width() + 20);
    setFixedHeight(m_pButtonPanel->height() + 60);
    setTitle(PanelForge::identifierText(kTitle));
    setContentPanel(m_pContentFrame);
}

void ZBIamgeCutPanel::retranslateUi()
{
    setTitle(PanelForge::identifierText(kTitle));
}

void ZBIamgeCutPanel::slotClickButton(QString strID, QVariantMap param)
{
    emit signalClickButton(strID, param);
}

// The base class's handler is not called, so the style sheet painting is all that this panel draws
// for itself.
void ZBIamgeCutPanel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    PanelForge::paintStyleSheet(this);
}
