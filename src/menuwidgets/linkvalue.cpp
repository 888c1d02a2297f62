// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/linkvalue.h"

namespace PanelForge {

const QStringList &linkDialogIdentifiers()
{
    static const QStringList ids{
        QStringLiteral("ID_ZB_ITEM_LINK_FILE"),        QStringLiteral("ID_ZB_ITEM_LINK_WEB"),
        QStringLiteral("ID_ZB_ITEM_LINK_TEXT"),        QStringLiteral("ID_ZB_ITEM_LINK_PAGINATION"),
        QStringLiteral("ID_ZB_ITEM_LINK_TOOLS"),       QStringLiteral("ID_ZB_ITEM_INPUT_FILE"),
        QStringLiteral("ID_ZB_ITEM_INPUT_WEB"),        QStringLiteral("ID_ZB_ITEM_INPUT_TEXT"),
        QStringLiteral("ID_ZB_ITEM_INPUT_PAGINATION"), QStringLiteral("ID_ZB_ITEM_INPUT_TOOLS"),
        QStringLiteral("ID_ZB_ITEM_SCAN"),             QStringLiteral("ID_ZB_ITEM_OK"),
        QStringLiteral("ID_ZB_ITEM_CANCEL"),           QStringLiteral("ID_ZB_ITEM_PAGE_VIEW"),
        QStringLiteral("ID_TOOL_CURTAIN"),             QStringLiteral("ID_TOOL_SPOTLIGHT"),
        QStringLiteral("ID_TOOL_SCREENCAPTURER"),      QStringLiteral("ID_TOOL_CLOCK_TIMER"),
        QStringLiteral("ID_TOOL_VestaVK"),             QStringLiteral("ID_ZB_ITEM_NUMBER"),
        QStringLiteral("ID_ZB_ITEM_PAGE"),
    };
    return ids;
}

int linkTabOfKind(const QString &kind)
{
    return linkDialogIdentifiers().mid(LinkFileId, kLinkTabCount).indexOf(kind);
}

QString linkKindOfTab(int tab)
{
    return tab >= 0 && tab < kLinkTabCount ? linkDialogIdentifiers().at(LinkFileId + tab) : QString();
}

int linkPageOfValue(const QVariantMap &pages, const QVariant &value)
{
    for (int n = 1; n <= pages.size(); ++n) {
        if (pages.value(QString::number(n)) == value)
            return n;
    }
    return 0;
}

QVariant linkValueOfPage(const QVariantMap &pages, int number)
{
    return pages.value(QString::number(number));
}

QString linkPageEntryText(const QString &numberWord, int number, const QString &pageWord)
{
    return numberWord + QLatin1Char(' ') + QString::number(number) + QLatin1Char(' ') + pageWord;
}

int linkToolOfValue(const QVariant &value)
{
    return linkDialogIdentifiers().mid(FirstToolId, kLinkToolCount).indexOf(value.toString());
}

QString linkValueOfTool(int tool)
{
    return tool >= 0 && tool < kLinkToolCount ? linkDialogIdentifiers().at(FirstToolId + tool) : QString();
}

const QStringList &linkKinds()
{
    static const QStringList kinds{QStringLiteral("ID_ZB_ITEM_LINK_FILE"),       QStringLiteral("ID_ZB_ITEM_LINK_WEB"),
                                   QStringLiteral("ID_ZB_ITEM_LINK_TEXT"),       QStringLiteral("ID_ZB_ITEM_LINK_PAGINATION"),
                                   QStringLiteral("ID_ZB_ITEM_LINK_AUDIO"),      QStringLiteral("ID_ZB_ITEM_LINK_TOOLS")};
    return kinds;
}

const QStringList &linkActions()
{
    static const QStringList actions{QStringLiteral("ACTION_OPENFILE"),  QStringLiteral("ACTION_OPENWEB"),
                                     QStringLiteral("ACTION_TOOLTIP"),   QStringLiteral("ACTION_GOTOSLIDE"),
                                     QStringLiteral("ACTION_OPENAUDIO"), QStringLiteral("ACTION_OPENTOOL")};
    return actions;
}

QString pairedLinkEntry(const QStringList &from, const QStringList &to, const QString &key)
{
    const int position = from.indexOf(key);
    return position >= 0 ? to.value(position) : QString();
}

}
