#ifndef FRAMESETTING_H
#define FRAMESETTING_H

#include <QString>
#include <QVariant>

class IZBApplication;

namespace PanelForge {

// One frame setting, asked afresh of the application's frame; invalid
// without an application or a frame.
QVariant frameSetting(IZBApplication *app, const QString &key);

// The visible text of a command identifier: its translation in the
// context "QObject", or the identifier itself.
QString identifierText(const QString &id);

}

#endif
