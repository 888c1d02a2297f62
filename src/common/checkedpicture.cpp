#include "common/checkedpicture.h"

#include <QImageReader>

namespace PanelForge {

QPixmap loadCheckedPicture(const QString &path, int maxSide)
{
    if (path.isEmpty())
        return QPixmap();
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSide || size.height() > maxSide)
        return QPixmap();
    return QPixmap::fromImageReader(&reader);
}

}
