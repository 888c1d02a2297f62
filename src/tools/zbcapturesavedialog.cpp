// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tools/zbcapturesavedialog.h"

#include <QFileDialog>

#include <utility>

namespace {

// Routes each request for a file name to a replacement function held in one process-wide slot, or
// to Qt's own file dialog while that slot is empty.
ZBCaptureSaveDialog::Chooser &chooserOverride()
{
    // Created on first use, so static initialization order cannot matter.
    static ZBCaptureSaveDialog::Chooser chooser;
    return chooser;
}

} // namespace

QString ZBCaptureSaveDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                             const QString &filter)
{
    if (chooserOverride())
        return chooserOverride()(parent, caption, directory, filter);
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

void ZBCaptureSaveDialog::setOverride(Chooser chooser)
{
    chooserOverride() = std::move(chooser);
}
