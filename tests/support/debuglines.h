// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DEBUGLINES_H
#define DEBUGLINES_H

#include <QLoggingCategory>

// Turns the library's debug lines on for one test's scope, for a check
// that reads one; they are off by default.
class DebugLines
{
public:
    DebugLines() { QLoggingCategory::setFilterRules(QStringLiteral("panelforge.debug=true")); }
    ~DebugLines() { QLoggingCategory::setFilterRules(QString()); }
    DebugLines(const DebugLines &) = delete;
    DebugLines &operator=(const DebugLines &) = delete;
};

#endif
