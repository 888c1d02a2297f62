// SPDX-License-Identifier: LGPL-2.1-or-later
// The image library on folders of 200, 1,000 and 5,000 pictures (256 x 256
// and 3000 x 2000, in nested folders). First the memory the library takes
// while it holds 5,000 thumbnails, beside their own pixels and the
// library's fixed heap. Then the first screen as the user sees it, from the
// folder click to the first painted screen of cells, at 5,000 (and 1,000)
// pictures against 200. Then decoding every thumbnail through the library's
// loader beside a plain pool of QImageReader with setScaledSize over the
// same files, with the same number of threads, handing each picture to the
// GUI thread as a pixmap as the loader does; the two sides take turns at
// going first.
#include "benchsupport.h"
#include "localresourcewidget/thumbnailloader.h"
#include "localresourcewidget/zbcustomtoolbuttonforqml.h"
#include "localresourcewidget/zbgridpanel.h"
#include "quietmessages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRunnable>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>

#include <unistd.h>

#include <map>
#include <vector>

namespace {

constexpr int kRounds = 3;
constexpr int kThreads = 4;
constexpr int kFolders = 10;
constexpr int kMemoryCount = 5000;
constexpr int kWait = 30000;
const QSize kIcon(110, 100);
const QSize kPanel(520, 560);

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

// Notes when the first screen of cells inside a panel is painted: the
// time of the last cell painted in the pass that painted the first, so
// that what the event loop does after that pass (the cells built in
// batches behind the screen) is not counted.
class CellPaintWatch : public QObject
{
public:
    CellPaintWatch(const QWidget *panel, const QElapsedTimer &timer)
        : m_panel(panel)
        , m_timer(timer)
    {
        qApp->installEventFilter(this);
    }
    ~CellPaintWatch() override { qApp->removeEventFilter(this); }

    bool painted = false;
    qint64 paintedAt = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *cell = qobject_cast<ZBCustomToolButtonForQML *>(watched);
            if (cell && m_panel->isAncestorOf(cell)) {
                painted = true;
                paintedAt = m_timer.nsecsElapsed();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget *m_panel;
    const QElapsedTimer &m_timer;
};

// A panel of the library's size, shown with no folder yet.
struct ShownPanel
{
    ZBGridPanel panel{nullptr, 4, 4};

    ShownPanel()
    {
        panel.resize(kPanel);
        panel.init(QVariantMap());
        panel.thumbnailLoader()->setMaxThreadCount(kThreads);
        panel.show();
        QCoreApplication::processEvents();
    }

    // Clicks the folder and runs the event loop until the screen with its
    // cells is painted; the time that took, in milliseconds, or -1. A
    // function of its own, so that a profiler finds it.
    Q_NEVER_INLINE double open(const QString &root)
    {
        QElapsedTimer timer;
        CellPaintWatch watch(&panel, timer);
        timer.start();
        panel.sltDirPathChanged(root);
        while (!watch.painted && timer.elapsed() < kWait)
            QCoreApplication::processEvents();
        return watch.painted ? watch.paintedAt / 1e6 : -1;
    }
};

double firstScreen(const QString &root)
{
    ShownPanel shown;
    const double ms = shown.open(root);
    shown.panel.thumbnailLoader()->cancel();
    shown.panel.thumbnailLoader()->waitForDone();
    return ms;
}

// The peak resident memory over what the process held before, while the
// panel opens the folder and takes every thumbnail; the thumbnails' own
// pixels; the heap the panel takes before it shows a folder.
struct Memory
{
    qint64 peak = 0;
    qint64 pixels = 0;
    qint64 fixed = 0;
};

Memory memory(const QString &root, const QSize &pictureSize, int count)
{
    // The style, fonts and platform come once per process, not with the
    // library.
    delete new ShownPanel;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Memory result;
    const qint64 residentBefore = Bench::residentBytes();
    const qint64 heapBefore = Bench::heapBytes();
    Bench::resetPeakResident();
    ShownPanel shown;
    result.fixed = Bench::heapBytes() - heapBefore;
    shown.open(root);
    shown.panel.thumbnailLoader()->waitForDone();
    shown.panel.repaint();
    result.peak = Bench::peakResidentBytes() - residentBefore;
    const QSize thumbnail = ThumbnailLoader::thumbnailSize(pictureSize, kIcon);
    result.pixels = qint64(count) * thumbnail.width() * thumbnail.height() * 4;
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
    QObject receiver;
    int handed = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : paths) {
        pool.start(QRunnable::create([path, &receiver, &handed]() {
            QImageReader reader(path);
            reader.setScaledSize(reader.size().scaled(kIcon, Qt::KeepAspectRatio));
            const QImage image = reader.read();
            QMetaObject::invokeMethod(
                &receiver, [image, &handed]() { handed += QPixmap::fromImage(image).isNull() ? 0 : 1; },
                Qt::QueuedConnection);
        }));
    }
    while (!pool.waitForDone(1))
        QCoreApplication::sendPostedEvents(&receiver);
    QCoreApplication::sendPostedEvents(&receiver);
    return timer.nsecsElapsed() / 1e6;
}

QString sizeName(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietPlatformMessages();
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    const int rounds = Bench::rounds(kRounds);
    const std::vector<int> counts = Bench::quick() ? std::vector<int>{200} : std::vector<int>{200, 1000, 5000};
    const std::vector<QSize> sizes = {QSize(256, 256), QSize(3000, 2000)};
    std::map<int, QStringList> libraries[2];
    for (int s = 0; s < 2; ++s) {
        const QString source = dir.filePath(QStringLiteral("source_%1.jpg").arg(sizes[s].width()));
        if (!writeSource(source, sizes[s]))
            return 1;
        for (int count : counts)
            libraries[s][count] = makeLibrary(dir.filePath(QStringLiteral("lib_%1_%2").arg(sizes[s].width()).arg(count)),
                                              source, count);
    }
    auto root = [&dir, &sizes](int s, int count) {
        return dir.filePath(QStringLiteral("lib_%1_%2").arg(sizes[s].width()).arg(count));
    };

    // Memory first, while the process has held no thumbnails yet.
    const int memoryCount = Bench::quick() ? counts.back() : kMemoryCount;
    const Memory held = memory(root(0, memoryCount), sizes[0], memoryCount);
    Bench::Figure memoryFigure{QStringLiteral("image library memory, %1 thumbnails of %2 shown").arg(memoryCount).arg(sizeName(sizes[0])),
                               Bench::megabytes(held.peak), Bench::megabytes(held.pixels + held.fixed), 1.3};
    memoryFigure.productLabel = QStringLiteral("peak resident");
    memoryFigure.baselineLabel = QStringLiteral("thumbnails' pixels and the library's fixed heap");
    memoryFigure.unit = QStringLiteral("MB");
    Bench::print(memoryFigure);
    QTextStream(stdout) << QStringLiteral("image library memory, the parts: thumbnails' pixels %1 MB, library's fixed heap %2 MB\n")
                               .arg(Bench::megabytes(held.pixels), 0, 'f', 1)
                               .arg(Bench::megabytes(held.fixed), 0, 'f', 1);

    for (int s = 0; s < 2; ++s) {
        std::map<int, double> screens;
        for (int count : counts) {
            std::vector<double> samples;
            for (int round = 0; round < rounds; ++round)
                samples.push_back(firstScreen(root(s, count)));
            screens[count] = Bench::median(samples);
        }
        for (int count : counts) {
            if (count == counts.front())
                continue;
            Bench::Figure growth{QStringLiteral("image library first screen, %1 against %2 pictures of %3")
                                     .arg(count)
                                     .arg(counts.front())
                                     .arg(sizeName(sizes[s])),
                                 screens[count], screens[counts.front()], count == counts.back() ? 2.0 : 0.0};
            growth.productLabel = QStringLiteral("at %1").arg(count);
            growth.baselineLabel = QStringLiteral("at %1").arg(counts.front());
            Bench::print(growth);
        }
    }

    for (int s = 0; s < 2; ++s) {
        for (int count : counts) {
            const QStringList &paths = libraries[s][count];
            std::vector<double> loaderMs, plainMs;
            for (int round = 0; round < rounds; ++round) {
                if (round % 2 == 0) {
                    loaderMs.push_back(decodeWithLoader(paths));
                    plainMs.push_back(decodePlain(paths));
                } else {
                    plainMs.push_back(decodePlain(paths));
                    loaderMs.push_back(decodeWithLoader(paths));
                }
            }
            Bench::print({QStringLiteral("image library decode, %1 pictures of %2, %3 threads").arg(count).arg(sizeName(sizes[s])).arg(kThreads),
                          Bench::median(loaderMs), Bench::median(plainMs), 1.2});
        }
    }
    return 0;
}
