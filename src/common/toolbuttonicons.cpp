#include "common/toolbuttonicons.h"

QPixmap setToolButtonIcons(const QString &path, const QSize &size)
{
    QPixmap pixmap;
    if (!pixmap.load(path, nullptr, Qt::ThresholdDither | Qt::AvoidDither))
        return QPixmap();
    return pixmap.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}
