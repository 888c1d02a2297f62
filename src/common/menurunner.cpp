// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/menurunner.h"

#include <QMenu>

namespace {

MenuRunner::Runner &currentRunner()
{
    static MenuRunner::Runner runner;
    return runner;
}

} // namespace

QAction *MenuRunner::exec(QMenu *menu, const QPoint &pos)
{
    // A copy, so that a runner may replace itself while it runs.
    const Runner runner = currentRunner();
    return runner ? runner(menu, pos) : menu->exec(pos);
}

void MenuRunner::setRunner(Runner runner)
{
    currentRunner() = std::move(runner);
}
