// SPDX-License-Identifier: LGPL-2.1-or-later
// Building and showing the teaching bar from its layout file (40 command
// buttons plus its file and switch buttons), against a plain QToolBar of
// as many buttons, all of them shown, with icons from the same loader and
// the same style sheet. Rounds alternate between the two.
#include "benchsupport.h"
#include "common/toolbuttonicons.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "startup_widget/ovmtoolbardetails.h"
#include "toolbarfixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QToolBar>

#include <memory>
#include <vector>

namespace {

constexpr int kCommands = 40;
constexpr int kRounds = 25;
const QSize kIconSize(48, 48);

QStringList commandIds()
{
    QStringList ids;
    for (int i = 0; i < kCommands; ++i)
        ids << QStringLiteral("ID_BENCH_COMMAND_%1").arg(i, 2, 10, QLatin1Char('0'));
    return ids;
}

// The bar's own buttons besides its commands.
QStringList menuIds()
{
    return {QStringLiteral("IDR_MAIN_MENU_FILE"), QStringLiteral("IDR_MAIN_MENU_SWITCH")};
}

QByteArray layoutWith(const QStringList &ids)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Lumora size=\"1\" Version=\"2.0\">\n"
                     "    <Mode value=\"ID_MODE_TEACHING\">\n";
    for (int i = 0; i < ids.size(); ++i)
        xml += QStringLiteral("        <item ID=\"%1\" tooltip=\"%1\" show=\"1\" showIndex=\"%2\"/>\n").arg(ids[i]).arg(i).toUtf8();
    xml += "    </Mode>\n</Lumora>\n";
    return xml;
}

// Each side builds a widget its caller deletes, so that the timed function
// holds the timed work only; each is a function of its own, so that a
// profiler tells them apart.
Q_NEVER_INLINE qint64 buildBar(ToolbarFixture &fixture, std::unique_ptr<OVMMainToolbar> &bar)
{
    QElapsedTimer timer;
    timer.start();
    bar = std::make_unique<OVMMainToolbar>(nullptr, QStringLiteral("ID_MODE_TEACHING"));
    bar->setIZBApplication(fixture.app());
    bar->initWidget();
    bar->show();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed();
}

qint64 runBar(ToolbarFixture &fixture, QString *sheet = nullptr)
{
    std::unique_ptr<OVMMainToolbar> bar;
    const qint64 elapsed = buildBar(fixture, bar);
    if (sheet) {
        if (auto *details = bar->findChild<OVMToolbarDetails *>())
            *sheet = details->styleSheet();
    }
    return elapsed;
}

Q_NEVER_INLINE qint64 buildPlain(ToolbarFixture &fixture, const QStringList &ids, const QString &sheet,
                                 std::unique_ptr<QToolBar> &bar)
{
    QElapsedTimer timer;
    timer.start();
    bar = std::make_unique<QToolBar>();
    bar->setIconSize(kIconSize);
    bar->setStyleSheet(sheet);
    for (const QString &id : ids) {
        QAction *action = bar->addAction(QIcon(setToolButtonIcons(fixture.imagePath(id), kIconSize)), id);
        action->setToolTip(QObject::tr(id.toUtf8().constData()));
    }
    // All buttons shown, none in the overflow menu, as on the toolbar.
    bar->setFixedSize(bar->sizeHint());
    bar->show();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed();
}

qint64 runPlain(ToolbarFixture &fixture, const QStringList &ids, const QString &sheet)
{
    std::unique_ptr<QToolBar> bar;
    return buildPlain(fixture, ids, sheet, bar);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ToolbarFixture fixture;
    const QStringList ids = commandIds();
    const QStringList plainIds = ids + menuIds();
    for (const QString &id : plainIds)
        fixture.writeIcon(id);
    fixture.writeLayout(QStringLiteral("Lumora"), layoutWith(ids));

    QString sheet;
    runBar(fixture, &sheet); // warm up caches on both sides
    runPlain(fixture, plainIds, sheet);

    std::vector<qint64> bar;
    std::vector<qint64> plain;
    for (int round = 0; round < Bench::rounds(kRounds); ++round) {
        bar.push_back(runBar(fixture));
        plain.push_back(runPlain(fixture, plainIds, sheet));
    }
    Bench::print({QStringLiteral("main toolbar, %1 buttons built and shown").arg(plainIds.size()), Bench::medianMs(bar),
                  Bench::medianMs(plain), 1.1});
    return 0;
}
