// SPDX-License-Identifier: LGPL-2.1-or-later
#include "dragstarter.h"

#include <QDrag>
#include <QPointer>

namespace {

DragStarter::Runner &currentRunner()
{
    static DragStarter::Runner runner;
    return runner;
}

} // namespace

Qt::DropAction DragStarter::exec(QDrag *drag, Qt::DropActions supportedActions)
{
    // A copy, so that a runner may replace itself while it runs.
    const Runner runner = currentRunner();
    if (!runner)
        return drag->exec(supportedActions);
    // The drop may delete the drag's source, and with it the drag.
    const QPointer<QDrag> guard(drag);
    const Qt::DropAction action = runner(drag, supportedActions);
    if (guard)
        guard->deleteLater();
    return action;
}

void DragStarter::setRunner(Runner runner)
{
    currentRunner() = std::move(runner);
}
