// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "memo/zbnotewidget.h"

namespace {

// Shows the host's memo note, creating it the first time; a closed note
// comes back with its writing.
void openMemo(DemoWindow &window)
{
    auto *note = window.findChild<ZBNoteWidget *>();
    if (!note) {
        // The host's modules that serve the memo's pen and eraser.
        RecordingModuleManager *modules = window.app()->moduleManager();
        modules->setModuleID(QStringLiteral("ID_ITEM_STROKE_SMOOTH"), QStringLiteral("ID_MODULE_STROKESMOOTH"));
        modules->setModuleID(QStringLiteral("ID_ITEM_DELETE_ITEM"), QStringLiteral("ID_MODULE_DELETEITEM"));

        note = new ZBNoteWidget(&window);
        note->setIZBApplication(window.app());
        note->init(QVariantMap());
        QObject::connect(note, &ZBNoteWidget::signalSetKeepFile, &window, [&window](bool keep) {
            window.log(QStringLiteral("memo closed: signalSetKeepFile(%1)").arg(keep ? QStringLiteral("true") : QStringLiteral("false")));
        });
        const QRect area = window.geometry();
        note->move(area.center() - QPoint(note->width() / 2, note->height() / 2));
    }
    note->show();
    note->raise();
    note->activateWindow();
}

}

static const DemoRegistration memo({QStringLiteral("memo"), QStringLiteral("Memo"), &openMemo});
