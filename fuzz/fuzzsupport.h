// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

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

// The input as text, or false for text naming the system's device and
// process folders: reading a file there can block, which would look like a
// hang of our own code.
bool text(const uint8_t *data, size_t size, QString *out);

} // namespace Fuzz

#endif
