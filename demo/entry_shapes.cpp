// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "exampleimagecuthost.h"
#include "exampleshapehost.h"
#include "pen_shape/zbiamgecutpanel.h"
#include "pen_shape/zbpenboxnotation.h"
#include "startup_widget/ovmmaintoolbar.h"

#include <QJsonObject>
#include <QToolButton>

namespace {

// Adds two demo entries, the shape box and the image-cut panel. Each looks among the window's
// children for what an earlier call made and builds and connects it if there is none, so a second
// opening reuses the same widgets and logs each signal once. What the user picks comes back
// through signals of the panel or its host object and ends in the window's log.
QString appName(DemoWindow &window)
{
    return window.app()->frame()->getParameters(QStringLiteral("AppName")).toString();
}

// The shape box: wires the toolbar's shape button to it (once) and taps
// that button, which opens the box beside it. An edition whose toolbar has
// no shape button gets the box above the toolbar.
void openShapeBox(DemoWindow &window)
{
    // Comes first because the search below skips buttons that are not visible, and those of a
    // hidden toolbar are not.
    window.showMainToolbar();
    auto *toolbar = window.findChild<OVMMainToolbar *>();
    if (!toolbar)
        return;
    // The host doubles as the mark that the wiring is done.
    auto *host = window.findChild<ExampleShapeHost *>();
    if (!host) {
        auto *box = new ZBPenBoxNotation(&window);
        box->setIZBApplication(window.app());
        box->setWindowDelegate(window.app()->windowDelegate());
        box->init(ExampleShapeHost::shapeSpec(appName(window)));
        host = new ExampleShapeHost(toolbar, box, &window);
        QObject::connect(host, &ExampleShapeHost::shapeApplied, &window, [&window](const QJsonObject &record) {
            window.logCommand(QStringLiteral("shape record"), QString(), record.toVariantMap());
        });
    }
    for (QToolButton *button : toolbar->findChildren<QToolButton *>()) {
        // A button without this property yields an empty map and so never matches.
        if (button->property("XMLData").toMap().value(QStringLiteral("ID")) == QLatin1String("IDR_MENU_SHAPE") && button->isVisible()) {
            button->click();
            return;
        }
    }
    // Reached when no visible shape button was found: the whole bar's rectangle is handed over as
    // the place to open at.
    const QRect bar = toolbar->geometry();
    host->openBox({{QStringLiteral("x"), bar.x()},
                   {QStringLiteral("y"), bar.y()},
                   {QStringLiteral("width"), bar.width()},
                   {QStringLiteral("height"), bar.height()},
                   {QStringLiteral("position"), QStringLiteral("top")}});
}

// The image-cut panel, pinned in the middle of the host's window.
void openImageCut(DemoWindow &window)
{
    auto *panel = window.findChild<ZBIamgeCutPanel *>();
    if (!panel) {
        panel = new ZBIamgeCutPanel(&window);
        panel->setIZBApplication(window.app());
        const QString imageDir = window.app()->frame()->getParameters(QStringLiteral("imageDir")).toString();
        panel->init(ExampleImageCutHost::panelSpec(imageDir));
        QObject::connect(panel, &ZBIamgeCutPanel::signalClickButton, &window,
                         [&window](const QString &id, const QVariantMap &params) { window.logCommand(QStringLiteral("image cut"), id, params); });
        auto *host = new ExampleImageCutHost(panel, &window);
        // The host pointer may be captured because the host is also the sender, so it exists
        // whenever this runs.
        QObject::connect(host, &ExampleImageCutHost::cutCommand, &window, [&window, host](const QString &id) {
            window.log(QStringLiteral("image cut applied: %1, shape %2").arg(id, host->cutShape()));
        });
    }
    // Worked out at each opening, so a panel that was moved returns to the middle. With the centre
    // at x 900, a panel 400 wide goes to 900 - 200 = 700.
    const QPoint centre = window.mapToGlobal(window.rect().center());
    panel->move(centre.x() - panel->width() / 2, centre.y() - panel->height() / 2);
    panel->show();
    panel->raise();
}

}

// Both entries are independent; neither needs the other to have been opened.
static const DemoRegistration shapeBox({QStringLiteral("shapebox"), QStringLiteral("Shape box"), &openShapeBox});
static const DemoRegistration imageCut({QStringLiteral("imagecut"), QStringLiteral("Image-cut panel"), &openImageCut});
