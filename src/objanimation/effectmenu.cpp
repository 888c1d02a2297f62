// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/effectmenu.h"

#include "common/checkedpicture.h"
#include "common/framesetting.h"
#include "menuwidgets/qtmyiconstyle.h"

#include <QAction>
#include <QMenu>

namespace EffectMenu {

// Lists the effects on offer and turns a list of effect ids into a menu with pictures and
// captions. The list is built on first use and returned by reference, so callers share one copy.
// Each id serves as picture name, caption key and "ID" property, so changing one affects all
// three.
const QStringList &listEffects()
{
    static const QStringList ids{
        QStringLiteral("ID_OBJANIMATION_ENTER_FADE"),    QStringLiteral("ID_OBJANIMATION_ENTER_CHESSBOARD"),
        QStringLiteral("ID_OBJANIMATION_ENTER_FLYIN"),   QStringLiteral("ID_OBJANIMATION_ENTER_ZOOM"),
        QStringLiteral("ID_OBJANIMATION_ENTER_CIRCLE"),  QStringLiteral("ID_OBJANIMATION_ENTER_CLEAVE"),
        QStringLiteral("ID_OBJANIMATION_ENTER_BOUNCE"),  QStringLiteral("ID_OBJANIMATION_ENTER_BLINDS"),
        QStringLiteral("ID_OBJANIMATION_OUT_FADE"),      QStringLiteral("ID_OBJANIMATION_OUT_ERASURE"),
        QStringLiteral("ID_OBJANIMATION_OUT_CHESSBOARD"), QStringLiteral("ID_OBJANIMATION_OUT_ZOOM"),
        QStringLiteral("ID_OBJANIMATION_OUT_CIRCLE"),    QStringLiteral("ID_OBJANIMATION_OUT_CLEAVE"),
        QStringLiteral("ID_OBJANIMATION_OUT_BOUNCE"),    QStringLiteral("ID_OBJANIMATION_OUT_BLINDS")};
    return ids;
}

bool startsKind(const QString &id)
{
    return id == QLatin1String("ID_OBJANIMATION_ENTER_FADE") || id == QLatin1String("ID_OBJANIMATION_PATH_LINE")
        || id == QLatin1String("ID_OBJANIMATION_OUT_FADE");
}

QMenu *build(QWidget *parent, const QStringList &ids, const QString &imageDir, int fontHeight)
{
    auto *menu = new QMenu(parent);
    for (const QString &id : ids) {
        // With the ids of listEffects this separates the eight entry effects from the eight exit
        // effects.
        if (startsKind(id))
            menu->addSeparator();
        // No slash is put after the directory, so imageDir must end with one.
        const QString icon = QStringLiteral("%1%2/%3.%4").arg(imageDir, QStringLiteral("64_64"), id, QStringLiteral("png"));
        QAction *action = menu->addAction(PanelForge::CheckedPicture::icon(icon), PanelForge::identifierText(id));
        action->setProperty("ID", id);
    }
    // setStyle does not take ownership of the style.
    auto *style = new QTMyIconStyle(menu);
    // A font height of 14 gives icons of 28.
    style->setIconSize(2 * fontHeight);
    menu->setStyle(style);
    return menu;
}

}
