// SPDX-License-Identifier: LGPL-2.1-or-later
#include "toolbarpasteandclearclipboard.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/popupchrome.h"
#include "common/toolbuttonbase.h"
#include "common/windowdrag.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

// Builds a frameless pop-up with two command buttons, in one of two layouts chosen by the edition
// name that the frame reports. The frame has to be set before init, which fills the command list,
// creates the buttons through addCommandButton and finally lets retranslateUi put the texts on
// them. Each button carries its command in the "ID" property, from which retranslateUi finds its
// text. Clicks from both buttons meet in btnPanelClicked, which sends the command on as a signal.
ToolbarPasteAndClearClipBoard::ToolbarPasteAndClearClipBoard(QWidget *parent)
    : QWidget(parent)
{
    new WindowDrag(this);
}

void ToolbarPasteAndClearClipBoard::setIZBFrame(IZBFrame *frame)
{
    m_pFrame = frame;
}

// The two lists run in parallel: an index into m_listID is also valid for m_listText, and
// addCommandButton relies on that.
void ToolbarPasteAndClearClipBoard::initButtonInfo()
{
    m_listID = QStringList{QStringLiteral("ID_ZB_ITEM_EDIT_PASTE"), QStringLiteral("ID_ZB_ITEM_EDIT_CLEARCLIPBOARD")};
    m_listText.clear();
    for (const QString &id : qAsConst(m_listID))
        m_listText << PanelForge::identifierText(id);
}

// Needs the lists, the frame and the final m_buttonSize, since the size is fixed here and not
// adjusted later. The caller puts the button into a layout.
ToolButtonBase *ToolbarPasteAndClearClipBoard::addCommandButton(int index, Qt::ToolButtonStyle style)
{
    const QString &id = m_listID.at(index);
    auto *button = new ToolButtonBase(this, m_listText.at(index), id);
    button->setIZBFrame(m_pFrame);
    button->setProperty("ID", id);
    button->setToolButtonStyle(style);
    button->setFixedSize(m_buttonSize);
    connect(button, &QToolButton::clicked, this, &ToolbarPasteAndClearClipBoard::btnPanelClicked);
    return button;
}

void ToolbarPasteAndClearClipBoard::init(const QVariantMap &map)
{
    if (!PanelForge::canInit(m_pFrame, "ToolbarPasteAndClearClipBoard::init"))
        return;
    // The command list is filled by the first init, which builds the pop-up.
    if (!m_listID.isEmpty())
        return;
    m_map = map;
    initButtonInfo();
    m_nFontHeight = PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::FontHeight);
    m_buttonSize = PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::ButtonSize);
    m_bLumora = PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::AppName) == QLatin1String("Lumora");

    if (!m_bLumora) {
        // The doubled font height makes room for the text under the icon. With a 40 x 40 button
        // and font height 12, the button becomes 52 x 64 and the window 164 x 104.
        m_buttonSize += QSize(m_nFontHeight, 2 * m_nFontHeight);
        setFixedSize(2 * m_buttonSize.width() + 60, m_buttonSize.height() + 40);
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        QFrame *card = PopupChrome::addSlatewiseCard(
            this, QStringLiteral("QFrame{background-color: rgb(255, 255, 255);border-radius:5px}"));
        auto *row = new QHBoxLayout(card);
        for (int i = 0; i < m_listID.size(); ++i)
            row->addWidget(addCommandButton(i, Qt::ToolButtonTextUnderIcon));
    } else {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // Icons only, so one font height is enough. The same 40 x 40 button becomes 52 x 52 and
        // the window 164 x 134, which includes the title bar.
        m_buttonSize += QSize(m_nFontHeight, m_nFontHeight);
        setFixedSize(2 * m_buttonSize.width() + 60, m_buttonSize.height() + m_nFontHeight + 70);
        QFrame *titleBar = PopupChrome::addLumoraTitleBar(this, m_nFontHeight);
        m_pCloseButton = PopupChrome::addCloseButton(titleBar, this, PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::ImageDir), m_nFontHeight);
        m_pCloseButton->setStyleSheet(QStringLiteral("QToolButton{background-color:transparent;border-radius:3px;}"));
        // The cast is not checked at run time: the bar's layout has to be a QHBoxLayout.
        auto *titleLayout = static_cast<QHBoxLayout *>(titleBar->layout());
        titleLayout->addStretch();
        titleLayout->addWidget(m_pCloseButton);
        auto *row = new QHBoxLayout;
        row->setSpacing(20);
        row->setContentsMargins(20, 20, 20, 20);
        for (int i = 0; i < m_listID.size(); ++i)
            row->addWidget(addCommandButton(i, Qt::ToolButtonIconOnly));
        auto *layout = new QVBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(titleBar);
        layout->addLayout(row);
    }
    // Comes last because it searches for the finished buttons and shortens their texts to the
    // width already fixed.
    retranslateUi();
}

void ToolbarPasteAndClearClipBoard::retranslateUi()
{
    // The identifier is also the button's icon name.
    for (ToolButtonBase *button : findChildren<ToolButtonBase *>()) {
        const QString text = PanelForge::identifierText(button->property("ID").toString());
        button->setToolTip(text);
        // Only this layout shows text. A button 52 wide leaves 50 pixels, and a longer text ends
        // in an ellipsis while the tooltip keeps it whole.
        if (!m_bLumora)
            button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight, button->width() - 2));
    }
}

// Finds the button through sender(), so it works only when called by a signal. An empty command
// ends the call before the button's parameters are read.
void ToolbarPasteAndClearClipBoard::btnPanelClicked(bool bChecked)
{
    Q_UNUSED(bChecked)
    auto *button = qobject_cast<ToolButtonBase *>(sender());
    const QString id = PopupChrome::clickedCommand(button);
    if (id.isEmpty())
        return;
    emit signalClickButton(id, button->getParam());
}
