// A laboratory chapter of 300 experiments with card pictures filled into
// the experiment page's grid, against a plain QGridLayout of QToolButtons
// reading the same pictures, with the cells' look as one sheet on their
// parent. The plain window shows the page's visible grid area, and its
// buttons sit at the same pitch.
#include "laboratorywidget/zblaboratorypanel.h"
#include "localresourcewidget/zbscrollarea.h"

#include "resourcefixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QTextStream>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kExperiments = 300;
constexpr int kColumns = 3;
const QSize kCell(162, 128);
const QSize kIcon(144, 88);

double median(std::vector<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    return double(samples[samples.size() / 2]) / 1e6;
}

template<typename Work>
qint64 timed(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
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

    explicit PlainGrid(const QSize &visibleArea)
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
        for (int i = 0; i < items.size(); ++i) {
            auto *button = new QToolButton(grid);
            button->setText(items.at(i));
            button->setIcon(QIcon(QPixmap(chapter + QLatin1Char('/') + items.at(i) + QStringLiteral("/pic_card.jpg"))));
            button->setIconSize(kIcon);
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setFixedSize(kCell.width() - 1, kCell.height() - 1);
            layout->addWidget(button, i / kColumns, i % kColumns);
            buttons << button;
        }
        grid->show();
    }
};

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
    PlainGrid plain(page.scrollArea()->size());
    plain.window.show();

    std::vector<qint64> ours;
    std::vector<qint64> plains;
    for (int round = 0; round <= kRounds; ++round) {
        const QString chapter = chapters.at(round % 2);
        const qint64 our = timed([&] { QMetaObject::invokeMethod(&page, "sltOnClickNavigationItem", Q_ARG(QString, chapter)); });
        const qint64 other = timed([&] { plain.fill(chapter); });
        if (round == 0)
            continue; // warm-up
        ours.push_back(our);
        plains.push_back(other);
    }
    const double a = median(ours);
    const double b = median(plains);
    QTextStream(stdout) << QStringLiteral("laboratory chapter fill, %1 experiments with cards: %2 ms; plain: %3 ms; ratio %4 (target <= 2)\n")
                               .arg(kExperiments)
                               .arg(a, 0, 'f', 1)
                               .arg(b, 0, 'f', 1)
                               .arg(a / b, 0, 'f', 2);
    return 0;
}
