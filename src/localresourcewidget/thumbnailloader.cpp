#include "localresourcewidget/thumbnailloader.h"

#include "panelforgelog.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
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

} // namespace

// What one request's decodes share: whether it was dropped, and how many
// decodes it finished.
struct ThumbnailLoader::Batch
{
    std::atomic<bool> cancelled{false};
    std::atomic<int> decoded{0};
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

bool ThumbnailLoader::isAcceptablePicture(const QString &path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return false;
    if (qint64(size.width()) * size.height() > kMaxPixels) {
        qCWarning(lcPanelForge) << "ThumbnailLoader: picture too large, left out:" << path << size;
        return false;
    }
    return true;
}

QSize ThumbnailLoader::thumbnailSize(const QSize &size, const QSize &box)
{
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage ThumbnailLoader::readThumbnail(const QString &path, const QSize &box)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPixels)
        return QImage();
    reader.setScaledSize(thumbnailSize(size, box));
    return reader.read();
}

void ThumbnailLoader::request(const QStringList &paths, const QSize &box, qreal ratio)
{
    cancel();
    m_batch = std::make_shared<Batch>();
    const std::shared_ptr<Batch> batch = m_batch;
    const std::shared_ptr<Cache> cache = m_cache;
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths.at(i);
        QRunnable *job = QRunnable::create([this, batch, cache, path, box, ratio, i]() {
            if (batch->cancelled)
                return;
            const QString key = cacheKey(path, box);
            QImage image;
            if (!cache->find(key, &image)) {
                image = readThumbnail(path, box);
                ++batch->decoded;
                if (!image.isNull())
                    cache->insert(key, image);
            }
            image.setDevicePixelRatio(ratio);
            QMetaObject::invokeMethod(this, [this, batch, i, image]() { deliver(batch, i, image); }, Qt::QueuedConnection);
        });
        m_pool.start(job);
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
    while (!m_pool.waitForDone(5))
        QCoreApplication::sendPostedEvents(this);
    QCoreApplication::sendPostedEvents(this);
}

void ThumbnailLoader::deliver(const std::shared_ptr<Batch> &batch, int index, const QImage &image)
{
    if (batch != m_batch || batch->cancelled)
        return;
    emit thumbnailReady(index, QPixmap::fromImage(image));
}
