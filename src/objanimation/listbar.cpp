// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/listbar.h"

#include "common/checkedpicture.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QToolButton>
#include <QVariant>

namespace {

// Creates the bar's frame and its five buttons and arranges them in a grid of two rows and two
// columns. The buttons are children of the frame and the frame is a child of the given parent, so
// Qt deletes them; the returned struct only holds pointers to them. Three buttons come without
// text or icon, while the two move buttons get a picture. Clicks can be told apart by the "ID"
// property.
const char *const kButtonSheet = "QToolButton{background-color: #ffffff;border:1px solid #333333;font-size: "
                                 "12px;border-radius:2px;}QToolButton:pressed{background-color:#cfcfcf;border:1px "
                                 "solid #333333;}";

// A bar button; with a picture from the "other" folder as its icon.
QToolButton *barButton(QWidget *parent, const QString &id, const QSize &size, const QString &imageDir,
                       const QString &picture = QString())
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setProperty("ID", id);
    button->setStyleSheet(QLatin1String(kButtonSheet));
    button->setFixedSize(size);
    if (!picture.isEmpty()) {
        // Shown at the picture's own size.
        const QPixmap pixmap = PanelForge::CheckedPicture::pixmap(
            QStringLiteral("%1%2/%3.%4").arg(imageDir, QStringLiteral("other"), picture, QStringLiteral("png")));
        button->setIcon(QIcon(pixmap));
        // Without this the icon would be drawn at the style's default size, scaling down a larger
        // picture.
        button->setIconSize(pixmap.size());
    }
    return button;
}

} // namespace

ListBar ListBar::build(QWidget *parent, int width, const QString &imageDir)
{
    ListBar bar;
    bar.frame = new QFrame(parent);
    bar.frame->setStyleSheet(QStringLiteral("QFrame{background-color: #f0f0f0;}"));
    // Two rows of 30, the spacing of 10 and the margins of 5 above and below need 80 of these 85
    // pixels.
    bar.frame->setFixedSize(width, 85);
    bar.play = barButton(bar.frame, QStringLiteral("ID_OBJANIMATION_PLAY_SINCE"), QSize(90, 30), imageDir);
    bar.add = barButton(bar.frame, QStringLiteral("ID_OBJANIMATION_ITEM_ADDITEM"), QSize(90, 30), imageDir);
    bar.change = barButton(bar.frame, QStringLiteral("ID_OBJANIMATION_ITEM_CHANGED"), QSize(90, 30), imageDir);
    bar.up = barButton(bar.frame, QStringLiteral("ID_OBJANIMATION_ITEM_MOVEUP"), QSize(40, 30), imageDir,
                       QStringLiteral("b_up"));
    bar.down = barButton(bar.frame, QStringLiteral("ID_OBJANIMATION_ITEM_MOVEDOWN"), QSize(40, 30), imageDir,
                         QStringLiteral("b_bottom"));

    // The two move buttons share one grid cell: 40 + 10 + 40 equals the 90 of the button above
    // them. Changing one of these sizes breaks that alignment.
    auto *moves = new QHBoxLayout;
    moves->setContentsMargins(0, 0, 0, 0);
    moves->setSpacing(10);
    moves->addWidget(bar.up);
    moves->addWidget(bar.down);

    auto *grid = new QGridLayout(bar.frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(10, 5, 10, 5);
    grid->addWidget(bar.add, 0, 0);
    grid->addWidget(bar.change, 0, 1);
    grid->addWidget(bar.play, 1, 0);
    // addLayout makes the grid the owner of this layout, which was created without a parent.
    grid->addLayout(moves, 1, 1);
    return bar;
}
