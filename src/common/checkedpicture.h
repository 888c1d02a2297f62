#ifndef CHECKEDPICTURE_H
#define CHECKEDPICTURE_H

#include <QPixmap>
#include <QString>

namespace PanelForge {

// The picture at `path` at its own size, read only when its header names
// a size of at most `maxSide` on each side; a null pixmap otherwise or
// when it does not decode.
QPixmap loadCheckedPicture(const QString &path, int maxSide = 1024);

}

#endif
