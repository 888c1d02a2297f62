// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef FRAMESETTING_H
#define FRAMESETTING_H

#include <QString>
#include <QVariant>

class IZBApplication;
class IZBFrame;

namespace PanelForge {

// One frame setting by its key's text, asked afresh of the application's
// frame; invalid without an application or a frame. Widgets name the key
// from the table in common/framekeys.h and read it typed from there.
QVariant frameSetting(IZBApplication *app, const QString &key);
// The same asked of a frame; invalid without one.
QVariant frameSetting(IZBFrame *frame, const QString &key);

// The visible text of a command identifier: its translation in the
// context "QObject", or the identifier itself.
QString identifierText(const QString &id);

}

#endif
