// SPDX-License-Identifier: LGPL-2.1-or-later
#include "platform/zbcanvasmemoobject.h"

#include "platform/platformcalllog.h"
#include "platform/zbcanvasmemo.h"
#include "platform/zbpresentationmemo.h"

// Gives a memo view its canvas interface. Binding runs through the base class first and then hands
// the memo to the view, while the dispatcher handed out is the view's own.
ZBCanvasMemoObject::ZBCanvasMemoObject(ZBCanvasMemo *view)
    : ZBCanvas(view)
    , m_view(view)
{
    setWidget(view);
}

void ZBCanvasMemoObject::bindPresentation(ZBPresentation *presentation)
{
    PlatformCallLog::record(QStringLiteral("bindPresentation"),
                            {{QStringLiteral("presentation"), QVariant::fromValue<QObject *>(presentation)}});
    ZBCanvas::bindPresentation(presentation);
    // The cast yields null for a presentation of another kind, and that null is what the view is
    // given.
    m_view->showMemo(qobject_cast<ZBPresentationMemo *>(presentation));
}

IZBDispatcher *ZBCanvasMemoObject::getDispatcher()
{
    PlatformCallLog::record(QStringLiteral("getDispatcher"));
    return m_view->dispatcher();
}
