// The image library on folders of 200, 1,000 and 5,000 pictures (256 x 256
// and 3000 x 2000, in nested folders): the time to the first drawn screen,
// the share of it that is the cell grid's own build, and how many pictures
// were decoded by then; then decoding every thumbnail through the library's
// loader beside a plain loop of QImageReader with setScaledSize over the
// same files, with the same number of threads.
#include "benchsupport.h"
#include "localresourcewidget/thumbnailloader.h"
#include "localresourcewidget/zbgridpanel.h"
#include "localresourcewidget/zbtablewidgetfullgrid.h"
#include "quietmessages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRunnable>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kRounds = 3;
constexpr int kThreads = 4;
constexpr int kFolders = 10;
const QSize kIcon(110, 100);

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

bool writeSource(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(0.5, Qt::yellow);
    gradient.setColorAt(1, Qt::darkGreen);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    for (int x = 0; x < size.width(); x += 37)
        painter.drawLine(x, 0, size.width() - x, size.height());
    painter.end();
    return image.save(path, "JPEG", 85);
}

// `count` pictures under root, spread over nested folders; hard links to
// one source file where the file system allows, copies otherwise.
QStringList makeLibrary(const QString &root, const QString &source, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString folder = QStringLiteral("%1/f%2/g%3").arg(root).arg(i % kFolders).arg((i / kFolders) % 3);
        QDir().mkpath(folder);
        const QString path = QStringLiteral("%1/p%2.jpg").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(path).constData()) != 0)
            QFile::copy(source, path);
        paths << path;
    }
    return paths;
}

struct FirstScreen
{
    double totalMs = 0;
    double gridMs = 0;
    int decoded = 0;
    QList<ZBItemInfo> infos;
};

FirstScreen firstScreen(const QString &root)
{
    FirstScreen result;
    ZBGridPanel panel(nullptr, 4, 4);
    panel.resize(520, 560);
    panel.init(QVariantMap());
    panel.thumbnailLoader()->setMaxThreadCount(kThreads);
    panel.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    panel.sltDirPathChanged(root);
    panel.repaint();
    result.totalMs = timer.nsecsElapsed() / 1e6;
    result.decoded = panel.thumbnailLoader()->decodedCount();
    result.infos = panel.itemInfos();
    panel.thumbnailLoader()->cancel();
    panel.thumbnailLoader()->waitForDone();

    // The grid's own build, set up as the panel sets it up, with the same
    // cells; painting stays with the first screen.
    ZBTableWidgetFullGrid grid;
    grid.setFill(false);
    grid.setAreaSize(500, 540);
    grid.setColumnCount(4);
    grid.setCellSize(QSize(120, 110));
    grid.setIconSize(kIcon);
    grid.show();
    QCoreApplication::processEvents();
    timer.restart();
    grid.setChildrenInfo(result.infos, false);
    result.gridMs = timer.nsecsElapsed() / 1e6;
    return result;
}

double decodeWithLoader(const QStringList &paths)
{
    ThumbnailLoader loader;
    loader.setMaxThreadCount(kThreads);
    QElapsedTimer timer;
    timer.start();
    loader.request(paths, kIcon);
    loader.waitForDone();
    return timer.nsecsElapsed() / 1e6;
}

double decodePlain(const QStringList &paths)
{
    QThreadPool pool;
    pool.setMaxThreadCount(kThreads);
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : paths) {
        pool.start(QRunnable::create([path]() {
            QImageReader reader(path);
            reader.setScaledSize(reader.size().scaled(kIcon, Qt::KeepAspectRatio));
            const QImage image = reader.read();
            Q_UNUSED(image)
        }));
    }
    pool.waitForDone();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietPlatformMessages();
    QTextStream out(stdout);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    const int rounds = Bench::rounds(kRounds);
    const std::vector<int> counts = Bench::quick() ? std::vector<int>{200} : std::vector<int>{200, 1000, 5000};
    out << "image library, " << kThreads << " decoding threads, median of " << rounds << " rounds\n";
    out << "pictures  size        first screen  grid build  beyond grid  decoded by then  loader decode  plain decode  ratio\n";
    for (const QSize &size : {QSize(256, 256), QSize(3000, 2000)}) {
        const QString source = dir.filePath(QStringLiteral("source_%1.jpg").arg(size.width()));
        if (!writeSource(source, size))
            return 1;
        for (int count : counts) {
            const QString root = dir.filePath(QStringLiteral("lib_%1_%2").arg(size.width()).arg(count));
            const QStringList paths = makeLibrary(root, source, count);
            std::vector<double> totals, grids, beyond, loaderMs, plainMs;
            std::vector<double> decoded;
            for (int round = 0; round < rounds; ++round) {
                const FirstScreen screen = firstScreen(root);
                totals.push_back(screen.totalMs);
                grids.push_back(screen.gridMs);
                beyond.push_back(screen.totalMs - screen.gridMs);
                decoded.push_back(screen.decoded);
                loaderMs.push_back(decodeWithLoader(paths));
                plainMs.push_back(decodePlain(paths));
            }
            const double loaderMedian = median(loaderMs);
            const double plainMedian = median(plainMs);
            out << QStringLiteral("%1  %2  %3 ms  %4 ms  %5 ms  %6  %7 ms  %8 ms  %9\n")
                       .arg(count, 8)
                       .arg(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), -10)
                       .arg(median(totals), 9, 'f', 1)
                       .arg(median(grids), 7, 'f', 1)
                       .arg(median(beyond), 8, 'f', 1)
                       .arg(median(decoded), 15, 'f', 0)
                       .arg(loaderMedian, 10, 'f', 1)
                       .arg(plainMedian, 9, 'f', 1)
                       .arg(plainMedian > 0 ? loaderMedian / plainMedian : 0.0, 5, 'f', 2);
            out.flush();
        }
    }
    return 0;
}
