// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef LINKVALUE_H
#define LINKVALUE_H

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The rules of an object's hyperlink, apart from the widgets that show it:
// which link dialog tab shows which kind, how a page or tool link maps to
// its page entry or tool button and back, and how a link kind is stored on
// the object as its "InteractiveType".
namespace PanelForge {

// Positions in the link dialog's identifier table.
enum LinkDialogId {
    LinkFileId = 0, // the five link kinds, one per tab, from here
    InputFileId = 5, // the five page labels from here
    ScanId = 10,
    OkId = 11,
    CancelId = 12,
    FirstToolId = 14, // the four tools with a button from here
    NumberId = 19,
    PageId = 20,
};

// Tabs of the link dialog, and tools with a button on its tools tab.
constexpr int kLinkTabCount = 5;
constexpr int kLinkToolCount = 4;

// The link dialog's 21 identifiers: the link kinds in tab order, the page
// labels, browse, OK, Cancel, page view, the five tools ("ID_TOOL_VestaVK"
// last, which gets no button), and the two words of a page entry.
const QStringList &linkDialogIdentifiers();

// The tab that shows a link of `kind`: 0 file, 1 web, 2 text, 3 page,
// 4 tools; -1 for any other kind, the empty one included (the dialog then
// shows the file tab empty).
int linkTabOfKind(const QString &kind);
// The link kind the tab at `tab` reports.
QString linkKindOfTab(int tab);

// The page (1 to the number of pages) whose value in `pages` equals `value`
// as a QVariant; 0 when none does. The keys are the page numbers in decimal.
int linkPageOfValue(const QVariantMap &pages, const QVariant &value);
// The value a page link stores for page `number`; invalid when `pages` has
// none for it.
QVariant linkValueOfPage(const QVariantMap &pages, int number);
// The text of page `number` in the page list: the two words around it.
QString linkPageEntryText(const QString &numberWord, int number, const QString &pageWord);

// The tool button (0 to 3) of a tool link's value, compared as a string;
// -1 for any other value.
int linkToolOfValue(const QVariant &value);
// The value a tool link stores for tool button `tool`.
QString linkValueOfTool(int tool);

// The link kinds the context menu knows and the "InteractiveType" values
// they are stored as, paired by position (audio has no dialog tab).
const QStringList &linkKinds();
const QStringList &linkActions();
// The entry of `to` at the position of `key` in `from`, such as a kind's
// "InteractiveType" or back; empty when `from` lacks `key`.
QString pairedLinkEntry(const QStringList &from, const QStringList &to, const QString &key);

}

#endif
