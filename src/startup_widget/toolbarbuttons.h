// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARBUTTONS_H
#define TOOLBARBUTTONS_H

#include <QSize>
#include <QString>

class QObject;
class QToolButton;

// What the main toolbar and its command panel share about their buttons:
// the command identifier each carries in its item map, the icon named after
// an identifier and the translated, elided label.
namespace ToolbarButtons {

// The "ID" of the button's "XMLData" map; empty for anything else.
QString commandId(const QObject *button);

// imageDir + "64_64/" + id + ".png".
QString iconPath(const QString &imageDir, const QString &id);

// The picture at `path`, scaled to cover `size`, becomes the icon when it
// loads; the icon size is `size` either way.
void loadIcon(QToolButton *button, const QString &path, const QSize &size);

// Tooltip `text`, and `text` elided on the right to the button's width
// minus 2 as its label.
void setLabel(QToolButton *button, const QString &text);

// Slatewise's lettered buttons: text under the icon, the translated `id`
// as tooltip and label, in the application font at `fontHeight` pixels.
void setTextUnderIcon(QToolButton *button, const QString &id, int fontHeight);

}

#endif
