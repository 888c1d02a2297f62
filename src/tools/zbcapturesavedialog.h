// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBCAPTURESAVEDIALOG_H
#define ZBCAPTURESAVEDIALOG_H

#include <QString>

#include <functional>

class QWidget;

// Asks where a screenshot is to be saved. Tests answer instead of the
// modal dialog, which would block them.
class ZBCaptureSaveDialog
{
public:
    // The chosen file name; empty when the user cancelled.
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter);

    using Chooser = std::function<QString(QWidget *parent, const QString &caption, const QString &directory,
                                          const QString &filter)>;
    // Answers every question instead of the dialog; an empty function clears it.
    static void setOverride(Chooser chooser);
};

#endif
