#include "common/toolbuttonicons.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmapCache>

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

    QPixmap pixmap;
    if (!pixmap.load(path, nullptr, Qt::ThresholdDither | Qt::AvoidDither))
        return QPixmap();
    scaled = pixmap.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPixmapCache::insert(key, scaled);
    return scaled;
}
