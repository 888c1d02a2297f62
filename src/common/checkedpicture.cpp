#include "common/checkedpicture.h"

#include "panelforgelog.h"

#include <QImageReader>

namespace PanelForge {

QPixmap loadCheckedPicture(const QString &path, int maxSide)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSide || size.height() > maxSide) {
        qCDebug(lcPanelForge) << "loadCheckedPicture: skipped" << path << size;
        return QPixmap();
    }
    return QPixmap::fromImage(reader.read());
}

}
