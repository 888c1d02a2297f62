// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleobjectcommands.h"

#include "examplelinkopener.h"
#include "exampleprimitiveitem.h"
#include "examplepropertycommand.h"

namespace ExampleObjectCommands {

namespace {

// Parses one command text and tries it on each selected object. Link commands go through
// applyLink(), which checks the link's kind and value; other commands need a match from offers(),
// or the name "Visible", before their text is converted and stored. A link takes two commands, and
// InteractiveType has to come before InteractiveValue because the value is checked against the
// type already stored.
const QString kLink = QStringLiteral("ID_ZB_ITEM_LINK");

bool offers(ExamplePrimitiveItem *item, const QString &id, const QString &name)
{
    // Both levels are searched, so a property found only at level 1 counts too. An empty id or
    // name is skipped, which lets a caller match by just one of them.
    for (int level : {0, 1}) {
        for (const ZBEditProperty &property : item->getEditProperties(level)) {
            if ((!id.isEmpty() && property.ID == id) || (!name.isEmpty() && property.PropertyName == name))
                return true;
        }
    }
    return false;
}

// Converts the command's text for storing: for "bool" only "true" gives true, for "int" "12" gives
// 12 and text that is no number gives 0. Other types, colours included, stay strings.
QVariant typedValue(const QString &type, const QString &state)
{
    if (type == QLatin1String("bool"))
        return state == QLatin1String("true");
    if (type == QLatin1String("int"))
        return state.toInt();
    return state;
}

bool applyLink(ExamplePrimitiveItem *item, const ExamplePropertyCommand &command)
{
    static const QStringList kinds{QStringLiteral("ACTION_OPENFILE"),  QStringLiteral("ACTION_OPENWEB"),
                                   QStringLiteral("ACTION_TOOLTIP"),   QStringLiteral("ACTION_GOTOSLIDE"),
                                   QStringLiteral("ACTION_OPENAUDIO"), QStringLiteral("ACTION_OPENTOOL")};
    if (!offers(item, kLink, QString()))
        return false;
    if (command.name == QLatin1String("InteractiveType")) {
        // Empty removes the link.
        if (!command.state.isEmpty() && !kinds.contains(command.state))
            return false;
        item->setParameter(command.name, command.state);
        return true;
    }
    if (command.name != QLatin1String("InteractiveValue"))
        return false;
    if (item->getParameters(QStringLiteral("InteractiveType")).toString() == QLatin1String("ACTION_OPENTOOL")
        && !ExampleLinkOpener::toolIds().contains(command.state)) {
        // A tool the dialog does not offer: the half-made link goes.
        item->setParameter(QStringLiteral("InteractiveType"), QString());
        item->setParameter(command.name, QString());
        return false;
    }
    item->setParameter(command.name, command.state);
    return true;
}

}

bool apply(const QString &text, const QVector<ExamplePrimitiveItem *> &selection)
{
    ExamplePropertyCommand command;
    if (!ExamplePropertyCommand::parse(text, &command))
        return false;
    bool taken = false;
    for (ExamplePrimitiveItem *item : selection) {
        if (command.id == kLink) {
            // The call stands before the ||, so it still runs for the objects after the first one
            // that took the command.
            taken = applyLink(item, command) || taken;
        } else if (command.name == QLatin1String("Visible") || offers(item, QString(), command.name)) {
            item->setParameter(command.name, typedValue(command.type, command.state));
            taken = true;
        }
    }
    return taken;
}

}
