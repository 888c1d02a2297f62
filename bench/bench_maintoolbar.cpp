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

qint64 buildBar(ToolbarFixture &fixture, QString *sheet)
{
    QElapsedTimer timer;
    timer.start();
    auto *bar = new OVMMainToolbar(nullptr, QStringLiteral("ID_MODE_TEACHING"));
    bar->setIZBApplication(fixture.app());
    bar->initWidget();
    bar->show();
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.nsecsElapsed();
    if (sheet) {
        if (auto *details = bar->findChild<OVMToolbarDetails *>())
            *sheet = details->styleSheet();
    }
    delete bar;
    return elapsed;
}

qint64 buildPlain(ToolbarFixture &fixture, const QStringList &ids, const QString &sheet)
{
    QElapsedTimer timer;
    timer.start();
    auto *bar = new QToolBar;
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
    const qint64 elapsed = timer.nsecsElapsed();
    delete bar;
    return elapsed;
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
    buildBar(fixture, &sheet); // warm up caches on both sides
    buildPlain(fixture, plainIds, sheet);

    std::vector<qint64> bar;
    std::vector<qint64> plain;
    for (int round = 0; round < Bench::rounds(kRounds); ++round) {
        bar.push_back(buildBar(fixture, nullptr));
        plain.push_back(buildPlain(fixture, plainIds, sheet));
    }
    Bench::print({QStringLiteral("main toolbar, %1 buttons built and shown").arg(plainIds.size()), Bench::medianMs(bar),
                  Bench::medianMs(plain), 1.1});
    return 0;
}
