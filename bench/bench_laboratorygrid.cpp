// SPDX-License-Identifier: LGPL-2.1-or-later
// A laboratory chapter of 300 experiments with card pictures filled into
// the experiment page's grid, against a plain QGridLayout of QToolButtons
// doing the same file work (each experiment's folder searched for its
// Flash file, its card looked for) and reading the same pictures, with the
// cells' look as one sheet on their parent. The plain window shows the
// page's visible grid area, and its buttons sit at the same pitch.
#include "benchsupport.h"
#include "laboratorywidget/zblaboratorypanel.h"
#include "localresourcewidget/zbscrollarea.h"

#include "resourcefixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QToolButton>

#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kExperiments = 300;
constexpr int kColumns = 3;
const QSize kCell(162, 128);
const QSize kIcon(144, 88);

// The time since `timer` started once the events the fill posted are
// handled too.
qint64 settled(const QElapsedTimer &timer)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return timer.nsecsElapsed();
}

// Two chapters of the same experiments, so each fill is a new chapter.
QStringList makeChapters(const QString &subject)
{
    QStringList chapters;
    for (const QString &chapter : {QStringLiteral("C1"), QStringLiteral("C2")}) {
        const QString path = subject + QStringLiteral("/G/") + chapter;
        for (int i = 0; i < kExperiments; ++i) {
            const QString item = path + QStringLiteral("/e%1").arg(i, 3, 10, QLatin1Char('0'));
            QDir().mkpath(item);
            ResourceFixture::writeSwf(item + QStringLiteral("/e.swf"));
            ResourceFixture::writeJpeg(item + QStringLiteral("/pic_card.jpg"), kIcon, QColor::fromHsv(i % 360, 120, 220));
        }
        chapters << path;
    }
    return chapters;
}

struct PlainGrid
{
    QWidget window;
    QWidget *grid = new QWidget(&window);
    QGridLayout *layout = new QGridLayout(grid);
    QList<QToolButton *> buttons;
    // The picture of an experiment without a card of its own.
    QString defaultCard;

    PlainGrid(const QSize &visibleArea, const QString &otherDir)
        : defaultCard(otherDir + QStringLiteral("/ZIDI_FLASH_DEFAULT_144X88.png"))
    {
        window.resize(visibleArea);
        grid->setStyleSheet(ZBLaboratoryPanel::cellStyleSheet());
        // One pixel between buttons, as the table's grid lines leave.
        layout->setSpacing(1);
        layout->setContentsMargins(0, 0, 0, 0);
    }

    void fill(const QString &chapter)
    {
        // Hidden while it changes: a button shown into a visible grid makes
        // Qt lay out the whole grid again, once per button.
        grid->hide();
        qDeleteAll(buttons);
        buttons.clear();
        const QStringList items = QDir(chapter).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &item : items) {
            const QDir folder(chapter + QLatin1Char('/') + item);
            const QStringList flash = folder.entryList({QStringLiteral("*.swf")}, QDir::Files);
            if (flash.isEmpty())
                continue;
            const QString card = folder.filePath(QStringLiteral("pic_card.jpg"));
            auto *button = new QToolButton(grid);
            button->setText(item);
            button->setToolTip(QFileInfo(flash.first()).completeBaseName());
            button->setIcon(QIcon(QPixmap(QFileInfo::exists(card) ? card : defaultCard)));
            button->setIconSize(kIcon);
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setFixedSize(kCell.width() - 1, kCell.height() - 1);
            const int i = buttons.size();
            layout->addWidget(button, i / kColumns, i % kColumns);
            buttons << button;
        }
        grid->show();
    }
};

// Each side is a function of its own, so that a profiler tells them apart.
Q_NEVER_INLINE qint64 fillPage(ZBLaboratoryPanel &page, const QString &chapter)
{
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(&page, "sltOnClickNavigationItem", Q_ARG(QString, chapter));
    return settled(timer);
}

Q_NEVER_INLINE qint64 fillPlain(PlainGrid &plain, const QString &chapter)
{
    QElapsedTimer timer;
    timer.start();
    plain.fill(chapter);
    return settled(timer);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("panelforge.debug=false"));
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/experiment/");
    const QStringList chapters = makeChapters(root + QStringLiteral("S"));

    ZBLaboratoryPanel page(nullptr, QStringLiteral("S"));
    page.setInitMap({{QStringLiteral("experiment"), root}, {QStringLiteral("otherDir"), dir.path()}});
    page.init();
    page.show();
    PlainGrid plain(page.scrollArea()->size(), dir.path());
    plain.window.show();

    std::vector<qint64> ours;
    std::vector<qint64> plains;
    for (int round = 0; round <= Bench::rounds(kRounds); ++round) {
        const QString chapter = chapters.at(round % 2);
        const qint64 our = fillPage(page, chapter);
        const qint64 other = fillPlain(plain, chapter);
        if (round == 0)
            continue; // warm-up
        ours.push_back(our);
        plains.push_back(other);
    }
    Bench::print({QStringLiteral("laboratory chapter fill, %1 experiments with cards").arg(kExperiments),
                  Bench::medianMs(ours), Bench::medianMs(plains), 1.5});
    return 0;
}
