// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/toolbuttonicons.h"

#include "common/checkedpicture.h"

QPixmap setToolButtonIcons(const QString &path, const QSize &size)
{
    // Button pictures may come from the user (pen textures, stamps); the
    // loader refuses a huge one unread and keeps the scaled result, as
    // toolbars are rebuilt from the same pictures on every layout change.
    return PanelForge::CheckedPicture::scaled(path, size, Qt::KeepAspectRatioByExpanding,
                                              PanelForge::CheckedPicture::kPictureSide);
}
