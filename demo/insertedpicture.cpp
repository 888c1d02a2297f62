// SPDX-License-Identifier: LGPL-2.1-or-later
#include "insertedpicture.h"

#include "demowindow.h"

#include <QImageReader>

QPixmap insertedPicture(DemoWindow &window, const QString &path, int fraction)
{
    QImageReader reader(path);
    const QSize room = window.centralWidget()->size() / qMax(1, fraction);
    // The reader scales while decoding, so this precedes read(). An 800 by 600 picture in a 400 by
    // 400 room becomes 400 by 300; smaller pictures are enlarged.
    reader.setScaledSize(reader.size().scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        window.log(QStringLiteral("cannot show the inserted picture %1").arg(path));
    return QPixmap::fromImage(image);
}
