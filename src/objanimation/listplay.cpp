// SPDX-License-Identifier: LGPL-2.1-or-later
#include "objanimation/listplay.h"

#include "common/propertycommand.h"

namespace {

// Turns a selection size or the host's play state into one of four play ids and wraps a chosen id
// and its animations for sending, keeping no state.
const QString kPlaySince = QStringLiteral("ID_OBJANIMATION_PLAY_SINCE");
const QString kPlaySelected = QStringLiteral("ID_OBJANIMATION_PLAY_SELECTED");
const QString kPlayAll = QStringLiteral("ID_OBJANIMATION_PLAY_ALL");

}

namespace ListPlay {

QString stopId()
{
    return QStringLiteral("ID_OBJANIMATION_PLAY_STOP");
}

QString idForSelection(int selected)
{
    return selected <= 0 ? kPlayAll : selected == 1 ? kPlaySince : kPlaySelected;
}

QString idForState(const QVariantMap &params)
{
    // The position is the host's state number, so the order is fixed: 2 gives kPlaySince.
    // QStringList::value returns an empty string outside 0 to 3, where at() would assert.
    const QStringList byState{stopId(), kPlaySelected, kPlaySince, kPlayAll};
    return byState.value(params.value(QStringLiteral("ID")).toInt());
}

bool isPlayId(const QString &id)
{
    return id.contains(QLatin1String("ID_OBJANIMATION_PLAY_"));
}

bool startsPlayback(const QString &id)
{
    return id == kPlaySince || id == kPlaySelected || id == kPlayAll;
}

QString command(const QString &id)
{
    return PanelForge::emptyFieldPropertyCommand(id);
}

QVariantMap parameters(const QStringList &actionIndexes)
{
    return {{QStringLiteral("actionIndex_start"), actionIndexes}};
}

}
