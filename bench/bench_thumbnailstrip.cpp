// SPDX-License-Identifier: LGPL-2.1-or-later
// Binding and showing 1,000 slides in the thumbnail strip and scrolling to
// the end, against a plain QListWidget showing the same rows (a frame with
// a menu button carrying the page-menu picture, the number and the
// thumbnail, built from stock widgets) with the strip's own list style
// sheet, which every row widget is styled under; each plain row is
// polished before it joins the list, as the strip's rows are. The same
// plain list without that style sheet is printed beside it. Then the
// memory the strip takes for them: resident, and on the heap beside the
// thumbnails' own pixels, the rest being the library's rows.
#include "benchsupport.h"
#include "framelistitem.h"
#include "host/hostmetatypes.h"
#include "host/izbslide.h"
#include "toolbarfixture.h"
#include "zbthumbnaillistwidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

constexpr int kSlides = 1000;
constexpr int kRounds = 7;
const QSize kThumbnail(200, 113);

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

// Each side builds a list its caller deletes, so that the timed function
// holds the timed work only; each is a function of its own, so that a
// profiler tells them apart.
Q_NEVER_INLINE qint64 showStrip(ToolbarFixture &fixture, ExamplePresentation &presentation,
                                std::unique_ptr<ZBThumbnailListWidget> &strip)
{
    QElapsedTimer timer;
    timer.start();
    strip = bindStrip(fixture, presentation);
    showAndScroll(strip.get());
    return timer.nsecsElapsed();
}

qint64 runStrip(ToolbarFixture &fixture, ExamplePresentation &presentation)
{
    std::unique_ptr<ZBThumbnailListWidget> strip;
    return showStrip(fixture, presentation, strip);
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

Q_NEVER_INLINE qint64 showPlain(ExamplePresentation &presentation, const QString &styleSheet, const QString &iconPath,
                                QListWidget &list, std::vector<std::unique_ptr<QPixmap>> &thumbnails)
{
    QElapsedTimer timer;
    timer.start();
    list.setStyleSheet(styleSheet);
    const QIcon menuIcon(iconPath);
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
        // Polished while it has no parent, the row is styled once, when it
        // joins the list.
        row->ensurePolished();
        list.setItemWidget(item, row);
    }
    showAndScroll(&list);
    return timer.nsecsElapsed();
}

qint64 runPlain(ExamplePresentation &presentation, const QString &styleSheet, const QString &iconPath)
{
    std::vector<std::unique_ptr<QPixmap>> thumbnails;
    QListWidget list;
    const qint64 elapsed = showPlain(presentation, styleSheet, iconPath, list, thumbnails);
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
    const qint64 residentBefore = Bench::residentBytes();
    const qint64 heapBefore = Bench::heapBytes();
    auto measured = bindStrip(fixture, presentation);
    showAndScroll(measured.get());
    const double stripMb = Bench::megabytes(Bench::residentBytes() - residentBefore);
    const double heapMb = Bench::megabytes(Bench::heapBytes() - heapBefore);
    measured.reset();
    const double pixmapsMb = Bench::megabytes(qint64(kSlides) * kThumbnail.width() * kThumbnail.height() * 4);

    const QString listStyleSheet = ZBThumbnailListWidget().styleSheet();
    runPlain(presentation, listStyleSheet, iconPath); // warm up caches on both sides
    std::vector<qint64> strip;
    std::vector<qint64> plain;
    std::vector<qint64> unstyled;
    for (int round = 0; round < Bench::rounds(kRounds); ++round) {
        strip.push_back(runStrip(fixture, presentation));
        plain.push_back(runPlain(presentation, listStyleSheet, iconPath));
        unstyled.push_back(runPlain(presentation, QString(), iconPath));
    }
    const double stripMs = Bench::medianMs(strip);
    const QString name = QStringLiteral("thumbnail strip, %1 slides bound, shown and scrolled to the end").arg(kSlides);
    Bench::print({name, stripMs, Bench::medianMs(plain), 1.2});
    Bench::print({name + QStringLiteral(", against the plain list without the strip's style sheet"), stripMs,
                  Bench::medianMs(unstyled)});
    QTextStream(stdout) << QStringLiteral("thumbnail strip memory, %1 slides: resident %2 MB; heap %3 MB, of it %4 MB "
                                          "the thumbnails' pixels, %5 MB the library's own\n")
                               .arg(kSlides)
                               .arg(stripMb, 0, 'f', 1)
                               .arg(heapMb, 0, 'f', 1)
                               .arg(pixmapsMb, 0, 'f', 1)
                               .arg(heapMb - pixmapsMb, 0, 'f', 1);
    return 0;
}
