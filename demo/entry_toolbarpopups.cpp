// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"

#include "companionphoto.h"
#include "exampleapplication.h"
#include "platform/companionregistry.h"
#include "popupmessagebox.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "toolbarlibrary.h"
#include "toolbarmainmenusendmail.h"
#include "toolbarpasteandclearclipboard.h"
#include "zbframe.h"

#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Beside the anchor of the clicked button: above it when the button sits
// in the lower half of its panel or there is no room below, else below it.
void placeAtAnchor(QWidget *popup, const QVariantMap &anchor)
{
    // The position is in screen coordinates, and a key the map lacks reads as 0.
    const int x = anchor.value(QStringLiteral("x")).toInt();
    const int y = anchor.value(QStringLiteral("y")).toInt();
    // A gap of 8 pixels is kept on either side: a button at y 100 with height 40 puts the pop-up's
    // top at 148, or its lower edge 8 pixels above y 100.
    const int below = y + anchor.value(QStringLiteral("height")).toInt() + 8;
    const QScreen *screen = QGuiApplication::screenAt(QPoint(x, y));
    // A point on no screen counts as having room. The pop-up's height is read before it is shown,
    // so its size has to be settled by then.
    const bool room = !screen || below + popup->height() <= screen->availableGeometry().bottom();
    const bool above = anchor.value(QStringLiteral("position")).toString() == QLatin1String("bottom") || !room;
    popup->move(x, above ? y - popup->height() - 8 : below);
}

// In the middle of the host's canvas.
void placeOnCanvas(DemoWindow &window, QWidget *popup)
{
    QWidget *canvas = window.centralWidget();
    // The position is in screen coordinates, so the pop-up must be a window of its own. A canvas
    // centre at (800, 500) puts a 400 by 200 pop-up at (600, 400).
    popup->move(canvas->mapToGlobal(canvas->rect().center()) - QPoint(popup->width() / 2, popup->height() / 2));
}

// Raising and activating matter for a pop-up that is already open behind another window, where
// show() alone changes nothing.
void showPopup(QWidget *popup)
{
    popup->show();
    popup->raise();
    popup->activateWindow();
}

// The host hands a pop-up's command on to its command target, which the
// demo's log shows.
template<class Popup>
void forwardCommands(DemoWindow &window, Popup *popup)
{
    // Logged first, so the entry stands ahead of whatever the command itself logs. Callers connect
    // only when they create the pop-up; connecting on every opening would run each command several
    // times.
    QObject::connect(popup, &Popup::signalClickButton, &window, [&window](const QString &id, const QVariantMap &params) {
        window.logCommand(QStringLiteral("signalClickButton"), id, params);
        window.app()->commandTarget()->processCommand(id, params);
    });
}

// Opens the pop-up by clicking the toolbar's own button instead of showing it directly. The
// toolbar's signal then brings the anchor to place it by, and a user's click takes the same path.
void openLibrary(DemoWindow &window)
{
    // The toolbar has to be on screen first, since the search at the end passes over buttons that
    // are not visible.
    window.showMainToolbar();
    OVMMainToolbar *toolbar = window.mainToolbar();
    auto *popup = window.findChild<Toolbarlibrary *>();
    if (!popup) {
        popup = new Toolbarlibrary(&window);
        popup->setIZBApplication(window.app());
        popup->init();
        forwardCommands(window, popup);
        QObject::connect(toolbar, &OVMMainToolbar::signalClickButton, popup, [popup](const QString &id, const QVariantMap &anchor) {
            if (id != QLatin1String("ID_RESOURCE_LIBRARY"))
                return;
            // Runs ahead of the placing, which reads the pop-up's height.
            popup->beforeShow();
            placeAtAnchor(popup, anchor);
            showPopup(popup);
        });
    }
    for (QToolButton *button : toolbar->findChildren<QToolButton *>()) {
        if (button->property("XMLData").toMap().value(QStringLiteral("ID")) == QLatin1String("ID_RESOURCE_LIBRARY")
            && button->isVisible()) {
            // One click is enough, so the search ends here. Without a visible library button
            // nothing opens.
            button->click();
            return;
        }
    }
}

void openSendMail(DemoWindow &window)
{
    // The window owns the pop-up and finds it again by type, even while hidden, so it is set up
    // once and keeps its state between openings.
    auto *popup = window.findChild<ToolbarMainMenuSendMail *>();
    if (!popup) {
        popup = new ToolbarMainMenuSendMail(&window);
        popup->setIZBApplication(window.app());
        popup->init();
        forwardCommands(window, popup);
    }
    placeOnCanvas(window, popup);
    showPopup(popup);
}

void openPaste(DemoWindow &window)
{
    auto *popup = window.findChild<ToolbarPasteAndClearClipBoard *>();
    if (!popup) {
        popup = new ToolbarPasteAndClearClipBoard(&window);
        // This pop-up works from the frame, where the others take the application.
        popup->setIZBFrame(window.app()->frame());
        popup->init(QVariantMap());
        forwardCommands(window, popup);
    }
    placeOnCanvas(window, popup);
    showPopup(popup);
}

void openMessageBox(DemoWindow &window)
{
    auto *popup = window.findChild<PopupMessageBox *>();
    if (!popup) {
        popup = new PopupMessageBox(&window);
        popup->setIZBApplication(window.app());
        popup->init();
    }
    placeOnCanvas(window, popup);
    showPopup(popup);
}

// The companion camera program's photo folder. There is no registry here:
// the demo names an install folder of its own, and since a frame looks for
// the folder when it is made, it makes a frame that watches it. A photo
// saved there reaches the module manager, whose requests the log shows.
void openPhotoFolder(DemoWindow &window)
{
    // The dock's name shows that the folder is already watched; going on would make a second frame
    // and a second watch.
    if (window.findChild<QDockWidget *>(QStringLiteral("companionPhotoDock")))
        return;
    const QString install = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Viewcaster");
    const QString folder = CompanionPhoto::photoFolder(install);
    QDir().mkpath(folder);
    CompanionRegistry::setInstallPath(install);
    auto *watcher = new ZBFrame;
    // The frame is made without a parent, so this hands it to the window, which deletes it.
    watcher->setParent(&window);
    window.log(QStringLiteral("companion photo folder: %1 (save a picture there)").arg(folder));

    auto *dock = new QDockWidget(QStringLiteral("Companion camera"), &window);
    dock->setObjectName(QStringLiteral("companionPhotoDock"));
    auto *save = new QPushButton(QStringLiteral("Take a photo into the folder"), dock);
    dock->setWidget(save);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    // The folder is captured by value because the button outlives this call.
    QObject::connect(save, &QPushButton::clicked, &window, [&window, folder]() {
        const QDateTime now = QDateTime::currentDateTime();
        QImage photo(320, 240, QImage::Format_RGB32);
        // The hue goes once round the colour circle each minute: second 15 gives 90, second 59
        // gives 354.
        photo.fill(QColor::fromHsv(int(now.time().second() * 6) % 360, 120, 230));
        QPainter painter(&photo);
        painter.drawText(photo.rect(), Qt::AlignCenter, now.toString(Qt::ISODate));
        // Painting has to end before the image is saved.
        painter.end();
        // The folder path must already end in a separator, as none is added here. The milliseconds
        // keep quick clicks from sharing a name.
        const QString file = folder + QStringLiteral("Photo_%1.png").arg(now.toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")));
        // The picture is written to a temporary file and takes its real name only on commit, so
        // the watcher does not meet a half-written one. The fallback writes directly to the target
        // where no temporary file can be made, and gives up that guarantee.
        QSaveFile out(file);
        out.setDirectWriteFallback(true);
        if (!out.open(QIODevice::WriteOnly) || !photo.save(&out, "PNG") || !out.commit())
            window.log(QStringLiteral("cannot save %1").arg(file));
    });
}

}

static const DemoRegistration library({QStringLiteral("library"), QStringLiteral("Resource library pop-up"), &openLibrary});
static const DemoRegistration sendMail({QStringLiteral("sendmail"), QStringLiteral("Send-mail pop-up"), &openSendMail});
static const DemoRegistration paste({QStringLiteral("paste"), QStringLiteral("Paste pop-up"), &openPaste});
static const DemoRegistration messageBox({QStringLiteral("messagebox"), QStringLiteral("Message box pop-up"), &openMessageBox});
static const DemoRegistration photos({QStringLiteral("photos"), QStringLiteral("Companion photo folder"), &openPhotoFolder});
