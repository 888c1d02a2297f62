#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QString>

namespace Fuzz {

// Starts the offscreen application the readers need, silences Qt's
// messages (a reader may warn on every input) and points the all-users
// profile and the temporary location at a private folder. Called once,
// from LLVMFuzzerInitialize.
void startApplication();

// The private folder, with a trailing separator.
QString workFolder();

// Replaces the file at path by bytes.
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace Fuzz

#endif
