// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/setuppopupframe.h"

#include <utility>

// Sets up a hidden, bordered pop-up of a fixed size that derived classes fill with buttons and
// that openAt later places and shows.
SetupPopupFrame::SetupPopupFrame(QWidget *parent, const QSize &size, QString accent, int radius)
    : QFrame(parent, Qt::Popup)
    , m_size(size)
    , m_accent(std::move(accent))
{
    setStyleSheet(QStringLiteral("QFrame{border:1px solid #cfcfcf;border-radius:%1px}").arg(radius));
    resize(size);
    hide();
}

void SetupPopupFrame::openAt(const QVariantMap &anchor)
{
    // An anchor without x or y counts as 0. With x 40 and y 100 the frame opens at (40, 129).
    setGeometry(anchor.value(QStringLiteral("x")).toInt(), anchor.value(QStringLiteral("y")).toInt() + 29,
                m_size.width(), m_size.height());
    show();
}
