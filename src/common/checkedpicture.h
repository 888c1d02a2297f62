#ifndef CHECKEDPICTURE_H
#define CHECKEDPICTURE_H

#include <QPixmap>
#include <QString>

namespace PanelForge {

// The picture at `path`, read only when its header names a size of at most
// `maxSide` on each side; a null pixmap for a missing, unreadable or larger
// file.
QPixmap loadCheckedPicture(const QString &path, int maxSide);

}

#endif
