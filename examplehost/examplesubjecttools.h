// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLESUBJECTTOOLS_H
#define EXAMPLESUBJECTTOOLS_H

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

class RecordingModuleManager;

// The host's tool groups of a few subjects, as getSubjectActions answers
// them: {"type": heading, "data": [{"id", "label"}, ...]} per group.
namespace ExampleSubjectTools {

// The subjects that have tools here.
QStringList subjects();
// Headings and labels in the language of the translators installed now.
QList<QVariant> actions(const QString &subject);
// The tools that make an item on the canvas, and the item's box.
QList<QPair<QString, QRectF>> itemTools();
// Hands every subject's groups and item tools to the module manager, in
// the language of the translators installed now.
void install(RecordingModuleManager *modules);

}

#endif
