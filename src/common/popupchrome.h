// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef POPUPCHROME_H
#define POPUPCHROME_H

#include <QPixmap>
#include <QSize>
#include <QString>

class QFrame;
class QObject;
class QToolButton;
class QWidget;

// The pieces the toolbar's small pop-ups share: their close button, the
// Lumora title bar, the Slatewise card and the separator line.
namespace PopupChrome {

// The picture at `path` at its own size; null when it is missing, damaged
// or too large to be an icon.
QPixmap picture(const QString &path);

// A command button with its text beside its icon: auto-raised, `id` in
// its "ID" property, the picture at `iconPath` shown at `iconSize`.
QToolButton *addCommandButton(QWidget *parent, const QString &id, const QSize &size, const QString &iconPath,
                              const QSize &iconSize, const QString &styleSheet);

// The "ID" of the command button that sent a click, logged; empty for any
// other sender.
QString clickedCommand(const QObject *sender);

// A close button under `parent` that closes (hides) `popup`: the picture
// "ID_SYSTEM_SETUP_CLOSE" of the "other" folder under `imageDir` at its own
// size, the button `fontHeight` + 10 square.
QToolButton *addCloseButton(QWidget *parent, QWidget *popup, const QString &imageDir, int fontHeight);

// Lumora's title bar: `fontHeight` + 30 high, in the edition's accent
// colour, with a horizontal layout for its contents.
QFrame *addLumoraTitleBar(QWidget *parent, int fontHeight);

// Slatewise's card (see addShadowCard) with its own style sheet.
QFrame *addSlatewiseCard(QWidget *window, const QString &styleSheet);

// A light grey line one pixel high.
QFrame *addSeparator(QWidget *parent);

}

#endif
