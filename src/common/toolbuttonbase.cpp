// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/toolbuttonbase.h"

#include "common/framekeys.h"
#include "common/popupanchor.h"
#include "common/toolbuttonicons.h"
#include "panelforgelog.h"

#include <QApplication>
#include <QFont>
#include <QPixmap>
#include <QSize>

#include <utility>

ToolButtonBase::ToolButtonBase(QWidget *parent, QString text, QString icon)
    : QToolButton(parent)
    , m_strText(std::move(text))
    , m_strIcon(std::move(icon))
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setText(m_strText);
    setAutoRaise(true);
    setStyleSheet(QStringLiteral("QToolButton{border:0px;}"
                                 "QToolButton:hover{border:1px solid #797979; border-radius:5px; }"
                                 "QToolButton:checked{border:3px solid #797979;border-radius:5px;}"));
}

void ToolButtonBase::setIZBFrame(IZBFrame *frame)
{
    m_pFrame = frame;
    setToolbuttonIcons(m_strIcon);
}

void ToolButtonBase::setToolbuttonIcons(QString name)
{
    if (!m_pFrame) {
        qCDebug(lcPanelForge) << "ToolButtonBase::setToolbuttonIcons: no frame for" << name;
        return;
    }
    m_strImageDir = PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::ImageDir);
    m_strIconPath = QStringLiteral("%1%2/%3.%4")
                        .arg(m_strImageDir,
                             PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::ButtonDir),
                             name, QStringLiteral("png"));

    // A missing setting reads as an invalid size (-1 x -1): it counts as 0.
    const int side = qMax(0, PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::ButtonSize).height());
    const QSize plus = PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::ButtonPlus);
    const int fontHeight = PanelForge::frameValue(m_pFrame, PanelForge::FrameKeys::FontHeight);

    setFixedSize(side + qMax(0, plus.width()), side + qMax(0, plus.height()));
    setIconSize(QSize(side, side));
    QFont buttonFont = QApplication::font();
    if (fontHeight > 0)
        buttonFont.setPixelSize(fontHeight);
    setFont(buttonFont);

    const QPixmap pixmap = setToolButtonIcons(m_strIconPath, QSize(side, side));
    if (!pixmap.isNull())
        setIcon(pixmap);
}

QVariantMap ToolButtonBase::getParam()
{
    return PopupAnchor::shortForm(this);
}
