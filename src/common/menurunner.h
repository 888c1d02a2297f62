// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef MENURUNNER_H
#define MENURUNNER_H

#include <QPoint>

#include <functional>

class QAction;
class QMenu;

// Runs the library's modal menus. QMenu::exec blocks in a loop of its own,
// so tests install a runner that inspects or triggers the menu instead.
class MenuRunner
{
public:
    using Runner = std::function<QAction *(QMenu *menu, const QPoint &pos)>;

    // Like QMenu::exec(pos): returns the chosen entry, or null.
    static QAction *exec(QMenu *menu, const QPoint &pos);

    // An empty runner brings back QMenu::exec.
    static void setRunner(Runner runner);

private:
    MenuRunner() = delete;
};

#endif
