// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "exampleeraserhost.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "zbtoolbardeletewidget.h"

#include <QToolButton>

namespace {

// The eraser pop-up: wires the toolbar's eraser button to it (once) and
// taps that button, which opens the pop-up beside it.
void openEraser(DemoWindow &window)
{
    window.showMainToolbar();
    auto *toolbar = window.findChild<OVMMainToolbar *>();
    if (!toolbar)
        return;
    // A host left by an earlier run marks the wiring as done. Without this test each run would put
    // another pop-up and another host on the same toolbar.
    if (!window.findChild<ExampleEraserHost *>()) {
        auto *popup = new ZBToolbarDeleteWidget(&window);
        popup->setIZBApplication(window.app());
        popup->setWindowDelegate(window.app()->windowDelegate());
        // The frame's AppName selects the eraser spec, so the pop-up must have its application and
        // window delegate before this call but needs no toolbar yet.
        popup->init(ExampleEraserHost::eraserSpec(window.app()->frame()->getParameters(QStringLiteral("AppName")).toString()));
        QObject::connect(popup, &ZBToolbarDeleteWidget::signalClickButton, &window,
                         [&window](const QString &id, const QVariantMap &params) { window.logCommand(QStringLiteral("eraser"), id, params); });
        auto *host = new ExampleEraserHost(toolbar, popup, &window);
        QObject::connect(host, &ExampleEraserHost::eraserApplied, &window, [&window](const QString &kind, int width) {
            window.log(QStringLiteral("eraser applied: %1, width %2").arg(kind).arg(width));
        });
    }
    // A button is known by the ID in its XMLData map; one without that property gives an empty map
    // and is passed over. A button inside a hidden toolbar counts as invisible too, so the toolbar
    // has to be shown first. With no match nothing opens.
    for (QToolButton *button : toolbar->findChildren<QToolButton *>()) {
        if (button->property("XMLData").toMap().value(QStringLiteral("ID")) == QLatin1String("IDR_ITEM_DELETE") && button->isVisible()) {
            button->click();
            return;
        }
    }
}

}

static const DemoRegistration eraser({QStringLiteral("eraser"), QStringLiteral("Eraser pop-up"), &openEraser});
