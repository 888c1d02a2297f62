#include "common/toolbuttonicons.h"

#include "panelforgelog.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

namespace {

// Button pictures may come from the user (pen textures, stamps): a huge
// one would cost its whole decoded size before being scaled to an icon.
constexpr qint64 MaxIconPixels = qint64(4096) * 4096;

} // namespace

QPixmap setToolButtonIcons(const QString &path, const QSize &size)
{
    // Toolbars are rebuilt from the same pictures on every layout change and
    // mode switch; smooth scaling dominates that, so keep the results. The
    // key carries the file's time and size, so a replaced picture is read anew.
    const QFileInfo info(path);
    const QString key = QStringLiteral("pf-icon:%1:%2x%3:%4:%5")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(info.size());
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled))
        return scaled;

    const QSize stored = QImageReader(path).size();
    if (stored.isValid() && qint64(stored.width()) * stored.height() > MaxIconPixels) {
        qCWarning(lcPanelForge) << "picture too large for a button:" << path << stored;
        return QPixmap();
    }
    QPixmap pixmap;
    if (!pixmap.load(path, nullptr, Qt::ThresholdDither | Qt::AvoidDither))
        return QPixmap();
    scaled = pixmap.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPixmapCache::insert(key, scaled);
    return scaled;
}
