// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef THUMBNAILLOADER_H
#define THUMBNAILLOADER_H

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QThreadPool>
#include <QVector>

#include <atomic>
#include <memory>

// Decodes the thumbnails of a picture grid off the GUI thread, each once,
// at the size it is shown: a picture's header gives its size, the decoder
// then scales while reading. A picture whose header does not read, or
// names too many pixels, is refused there, before anything is decoded. The pictures are taken in the request's order
// by at most as many workers as the pool has threads, so the first cells
// are decoded first. Results come back in the order they finish, each with
// its position in the last request, gathered into one delivery per turn of
// the event loop; a new request or the loader's deletion drops what is
// still pending.
class ThumbnailLoader : public QObject
{
    Q_OBJECT
public:
    explicit ThumbnailLoader(QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    // Pictures above this many pixels are refused unread: decoding them
    // could exhaust the memory or hold the decoder for seconds.
    static constexpr qint64 kMaxPixels = 100'000'000;

    // The size a picture of `size` is read at to show in `box`: fitted into
    // it keeping the aspect ratio, never enlarged.
    static QSize thumbnailSize(const QSize &size, const QSize &box);
    // The picture at `path`, decoded at its thumbnail size for `box`; null
    // when it does not read or is too large.
    static QImage readThumbnail(const QString &path, const QSize &box);

    // Drops what is pending and decodes `paths` in their order, at the size
    // that fits `box` (in device pixels), from the next turn of the event
    // loop on; the pixmaps carry `ratio`.
    void request(const QStringList &paths, const QSize &box, qreal ratio = 1.0);
    // Drops what is pending.
    void cancel();
    void setMaxThreadCount(int count);
    int maxThreadCount() const { return m_pool.maxThreadCount(); }
    // Decodes finished for the current request, delivered or not.
    int decodedCount() const;
    // Waits until the pending decodes are done and delivers them; for tests
    // and measurements.
    void waitForDone();

Q_SIGNALS:
    // A null pixmap: the picture was refused, or did not decode. A
    // thumbnail's pixmap shares its pixels with the loader's cache.
    void thumbnailReady(int index, const QPixmap &pixmap);

protected:
    bool event(QEvent *event) override;

private:
    struct Batch;
    struct StartEvent;
    class Cache;
    void start(const std::shared_ptr<Batch> &batch);
    void decode(const std::shared_ptr<Batch> &batch);
    void deliver(const std::shared_ptr<Batch> &batch);

    QThreadPool m_pool;
    std::shared_ptr<Batch> m_batch;
    std::shared_ptr<Cache> m_cache;
};

#endif
