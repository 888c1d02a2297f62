// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/thumbnailloader.h"

#include "common/checkedpicture.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>

namespace {

// About 1,500 thumbnails of the library's cell size.
constexpr int kCacheKilobytes = 64 * 1024;

// A changed file is a new entry: its time and size are part of the key.
QString cacheKey(const QString &path, const QSize &box)
{
    const QFileInfo info(path);
    return QStringLiteral("%1|%2|%3|%4x%5")
        .arg(path)
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.size())
        .arg(box.width())
        .arg(box.height());
}

// The pixels as a pixmap keeps them, so that the pixmap made from a
// cached thumbnail shares them with the cache instead of copying.
QImage inPixmapFormat(const QImage &image)
{
    if (image.isNull())
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

// What one request's decodes share: the pictures, the next one to take,
// whether it was dropped, how many decodes it finished, and the results
// not yet delivered.
struct ThumbnailLoader::Batch
{
    QStringList paths;
    QSize box;
    qreal ratio = 1.0;
    bool started = false;
    std::atomic<bool> cancelled{false};
    std::atomic<int> next{0};
    std::atomic<int> decoded{0};
    QMutex mutex;
    QVector<QPair<int, QImage>> ready;
};

// Starts the decodes of one request.
struct ThumbnailLoader::StartEvent : QEvent
{
    static inline const QEvent::Type kType = QEvent::Type(QEvent::registerEventType());

    explicit StartEvent(std::shared_ptr<Batch> batch)
        : QEvent(kType)
        , batch(std::move(batch))
    {
    }

    const std::shared_ptr<Batch> batch;
};

// Thumbnails across requests, so that a folder shown again decodes
// nothing; filled from the workers.
class ThumbnailLoader::Cache
{
public:
    Cache() : m_images(kCacheKilobytes) {}

    bool find(const QString &key, QImage *image)
    {
        QMutexLocker lock(&m_mutex);
        const QImage *found = m_images.object(key);
        if (found)
            *image = *found;
        return found;
    }

    // A null image keeps the refusal, so that a picture that does not
    // read is not read again either.
    void insert(const QString &key, const QImage &image)
    {
        QMutexLocker lock(&m_mutex);
        m_images.insert(key, new QImage(image), qMax(1, int(image.sizeInBytes() / 1024)));
    }

private:
    QMutex m_mutex;
    QCache<QString, QImage> m_images;
};

ThumbnailLoader::ThumbnailLoader(QObject *parent)
    : QObject(parent)
    , m_batch(std::make_shared<Batch>())
    , m_cache(std::make_shared<Cache>())
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    // No worker may still post to this object once it is gone; what they
    // posted already goes with it.
    cancel();
    m_pool.waitForDone();
}

void ThumbnailLoader::setMaxThreadCount(int count)
{
    m_pool.setMaxThreadCount(count);
}

QSize ThumbnailLoader::thumbnailSize(const QSize &size, const QSize &box)
{
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage ThumbnailLoader::readThumbnail(const QString &path, const QSize &box)
{
    return PanelForge::CheckedPicture::read(path, PanelForge::PictureLimit::pixels(kMaxPixels),
                                            [box](const QSize &size) { return thumbnailSize(size, box); });
}

void ThumbnailLoader::request(const QStringList &paths, const QSize &box, qreal ratio)
{
    cancel();
    m_batch = std::make_shared<Batch>();
    m_batch->paths = paths;
    m_batch->box = box;
    m_batch->ratio = ratio;
    // The decodes start once the event loop runs again, behind the screen
    // update the new cells asked for, which is posted at low priority too:
    // the screen that shows them is drawn first and shares no time with
    // them.
    QCoreApplication::postEvent(this, new StartEvent(m_batch), Qt::LowEventPriority);
}

bool ThumbnailLoader::event(QEvent *event)
{
    if (event->type() != StartEvent::kType)
        return QObject::event(event);
    start(static_cast<StartEvent *>(event)->batch);
    return true;
}

void ThumbnailLoader::start(const std::shared_ptr<Batch> &batch)
{
    if (batch != m_batch || batch->cancelled || batch->started)
        return;
    batch->started = true;
    // One worker per thread, each taking the next picture when done: no
    // more in flight than the threads can decode, and the first cells first.
    const int workers = qMin(m_pool.maxThreadCount(), batch->paths.size());
    for (int w = 0; w < workers; ++w)
        m_pool.start(QRunnable::create([this, batch]() { decode(batch); }));
}

void ThumbnailLoader::decode(const std::shared_ptr<Batch> &batch)
{
    const std::shared_ptr<Cache> cache = m_cache;
    for (int i = batch->next++; i < batch->paths.size() && !batch->cancelled; i = batch->next++) {
        const QString &path = batch->paths.at(i);
        const QString key = cacheKey(path, batch->box);
        QImage image;
        if (!cache->find(key, &image)) {
            image = inPixmapFormat(readThumbnail(path, batch->box));
            image.setDevicePixelRatio(batch->ratio);
            ++batch->decoded;
            cache->insert(key, image);
        }
        // The same box at another ratio is rare; it costs a copy.
        if (!image.isNull())
            image.setDevicePixelRatio(batch->ratio);
        bool first = false;
        {
            QMutexLocker lock(&batch->mutex);
            first = batch->ready.isEmpty();
            batch->ready.append({i, image});
        }
        // One delivery carries all that finished before it runs.
        if (first)
            QMetaObject::invokeMethod(this, [this, batch]() { deliver(batch); }, Qt::QueuedConnection);
    }
}

void ThumbnailLoader::cancel()
{
    m_batch->cancelled = true;
    m_pool.clear();
}

int ThumbnailLoader::decodedCount() const
{
    return m_batch->decoded;
}

void ThumbnailLoader::waitForDone()
{
    // Delivering while the workers decode, as the event loop would.
    start(m_batch);
    while (!m_pool.waitForDone(1))
        QCoreApplication::sendPostedEvents(this);
    QCoreApplication::sendPostedEvents(this);
}

void ThumbnailLoader::deliver(const std::shared_ptr<Batch> &batch)
{
    QVector<QPair<int, QImage>> ready;
    {
        QMutexLocker lock(&batch->mutex);
        ready.swap(batch->ready);
    }
    for (const auto &result : qAsConst(ready)) {
        if (batch != m_batch || batch->cancelled)
            return;
        // In its own format the pixmap takes the image's pixels as they are.
        emit thumbnailReady(result.first, QPixmap::fromImage(result.second, Qt::NoFormatConversion));
    }
}
