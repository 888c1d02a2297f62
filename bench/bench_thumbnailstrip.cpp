// Binding and showing 1,000 slides in the thumbnail strip and scrolling to
// the end, against a plain QListWidget showing the same rows (a frame with
// a menu button carrying the page-menu picture, the number and the
// thumbnail, built from stock widgets) with the strip's own list style
// sheet, which every row widget is styled under; the same plain list
// without that style sheet is printed beside it. Then the memory the strip
// takes for its rows beside the thumbnails' own size.
#include "framelistitem.h"
#include "host/hostmetatypes.h"
#include "host/izbslide.h"
#include "toolbarfixture.h"
#include "zbthumbnaillistwidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kSlides = 1000;
constexpr int kRounds = 7;
const QSize kThumbnail(200, 113);

double median(std::vector<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    return double(samples[samples.size() / 2]) / 1e6;
}

// Resident memory of the process, in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

void showAndScroll(QListWidget *list)
{
    list->resize(240, 600);
    list->show();
    QCoreApplication::processEvents();
    list->scrollToBottom();
    QCoreApplication::processEvents();
}

std::unique_ptr<ZBThumbnailListWidget> bindStrip(ToolbarFixture &fixture, ExamplePresentation &presentation)
{
    auto strip = std::make_unique<ZBThumbnailListWidget>();
    strip->setIZBApplication(fixture.app());
    strip->init(QVariantMap());
    strip->bindPresentation(fixture.app()->canvas(), &presentation);
    strip->setListItemSelected(presentation.getSlide(0));
    return strip;
}

qint64 runStrip(ToolbarFixture &fixture, ExamplePresentation &presentation)
{
    QElapsedTimer timer;
    timer.start();
    auto strip = bindStrip(fixture, presentation);
    showAndScroll(strip.get());
    return timer.nsecsElapsed();
}

// The page-menu picture a host ships in its image folder, where the rows
// look for it; its path.
QString writeMenuIcon(ToolbarFixture &fixture)
{
    QVariantMap folder;
    for (const QString &key : {QStringLiteral("imageDir"), QStringLiteral("AppName")})
        folder.insert(key, fixture.app()->frame()->getParameters(key));
    const QString path = FrameListItem::iconPath(folder);
    QDir().mkpath(QFileInfo(path).path());
    QImage image(30, 30, QImage::Format_ARGB32);
    image.fill(Qt::darkGray);
    image.save(path);
    return path;
}

qint64 runPlain(ExamplePresentation &presentation, const QString &styleSheet, const QString &iconPath)
{
    QElapsedTimer timer;
    timer.start();
    QListWidget list;
    list.setStyleSheet(styleSheet);
    const QIcon menuIcon(iconPath);
    std::vector<std::unique_ptr<QPixmap>> thumbnails;
    for (int i = 0; i < presentation.getSlideCount(); ++i) {
        auto *item = new QListWidgetItem(&list);
        item->setSizeHint(QSize(224, 123));
        auto *row = new QFrame;
        auto *column = new QVBoxLayout;
        auto *button = new QPushButton(row);
        button->setFixedSize(15, 15);
        button->setIcon(menuIcon);
        button->hide();
        column->addWidget(button);
        column->addStretch();
        column->addWidget(new QLabel(QString::number(i + 1), row));
        auto *layout = new QHBoxLayout(row);
        layout->addLayout(column);
        // The slide draws its thumbnail here too, as it does for the strip.
        auto *picture = new QLabel(row);
        IZBSlide *slide = presentation.getSlide(i);
        slide->setParameters(QStringLiteral("IconLabel"), QVariant::fromValue(picture));
        thumbnails.push_back(std::make_unique<QPixmap>(kThumbnail));
        slide->setParameters(QStringLiteral("Thumbnail"), QVariant::fromValue(thumbnails.back().get()));
        picture->setPixmap(*thumbnails.back());
        layout->addWidget(picture);
        list.setItemWidget(item, row);
    }
    showAndScroll(&list);
    const qint64 elapsed = timer.nsecsElapsed();
    for (int i = 0; i < presentation.getSlideCount(); ++i)
        presentation.getSlide(i)->setParameters(QStringLiteral("Thumbnail"), QVariant::fromValue<QPixmap *>(nullptr));
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ToolbarFixture fixture;
    const QString iconPath = writeMenuIcon(fixture);
    ExamplePresentation presentation(kSlides);

    // Memory first, on a fresh heap: the strip with its rows and the
    // thumbnails the slides drew into them.
    const qint64 before = residentBytes();
    auto measured = bindStrip(fixture, presentation);
    showAndScroll(measured.get());
    const double stripMb = double(residentBytes() - before) / (1024.0 * 1024.0);
    measured.reset();
    const double pixmapsMb = double(kSlides) * kThumbnail.width() * kThumbnail.height() * 4 / (1024.0 * 1024.0);

    const QString listStyleSheet = ZBThumbnailListWidget().styleSheet();
    runPlain(presentation, listStyleSheet, iconPath); // warm up caches on both sides
    std::vector<qint64> strip;
    std::vector<qint64> plain;
    std::vector<qint64> unstyled;
    for (int round = 0; round < kRounds; ++round) {
        strip.push_back(runStrip(fixture, presentation));
        plain.push_back(runPlain(presentation, listStyleSheet, iconPath));
        unstyled.push_back(runPlain(presentation, QString(), iconPath));
    }
    const double stripMs = median(strip);
    const double plainMs = median(plain);
    const double unstyledMs = median(unstyled);
    QTextStream(stdout) << QStringLiteral("thumbnail strip, %1 slides bound, shown and scrolled to the end: %2 ms; "
                                          "plain QListWidget with the strip's list style sheet: %3 ms; ratio %4 (target <= 2); "
                                          "without that style sheet: %5 ms, ratio %6; "
                                          "memory %7 MB for %8 MB of thumbnails\n")
                               .arg(kSlides)
                               .arg(stripMs, 0, 'f', 1)
                               .arg(plainMs, 0, 'f', 1)
                               .arg(stripMs / plainMs, 0, 'f', 2)
                               .arg(unstyledMs, 0, 'f', 1)
                               .arg(stripMs / unstyledMs, 0, 'f', 2)
                               .arg(stripMb, 0, 'f', 1)
                               .arg(pixmapsMb, 0, 'f', 1);
    return 0;
}
