// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBCANVASMEMOOBJECT_H
#define ZBCANVASMEMOOBJECT_H

#include "platform/zbcanvas.h"

class ZBCanvasMemo;

// The canvas interface of a memo canvas. The memo canvas is a graphics view
// and so cannot be a canvas object itself; it carries one of these.
class ZBCanvasMemoObject : public ZBCanvas
{
    Q_OBJECT
public:
    explicit ZBCanvasMemoObject(ZBCanvasMemo *view);

    // The view shows the page of a memo presentation, and nothing for any
    // other kind.
    void bindPresentation(ZBPresentation *presentation) override;
    IZBDispatcher *getDispatcher() override;

private:
    ZBCanvasMemo *m_view;
};

#endif
