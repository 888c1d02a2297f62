// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DRAGSTARTER_H
#define DRAGSTARTER_H

#include <Qt>

#include <functional>

class QDrag;

// Runs the library's drag and drops. Tests install a runner of their own,
// because under the offscreen platform QDrag::exec returns at once and a
// synthetic drop carries no source.
class DragStarter
{
public:
    using Runner = std::function<Qt::DropAction(QDrag *drag, Qt::DropActions supportedActions)>;

    // Like QDrag::exec: blocks until the drop and takes the drag, which is
    // deleted later.
    static Qt::DropAction exec(QDrag *drag, Qt::DropActions supportedActions);

    // An empty runner brings back QDrag::exec.
    static void setRunner(Runner runner);

private:
    DragStarter() = delete;
};

#endif
