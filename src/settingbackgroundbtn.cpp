// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settingbackgroundbtn.h"

#include "common/checkedpicture.h"
#include "common/toolbuttonicons.h"

// Makes a checkable button whose style and icon follow its kind, and keeps the kind and identifier
// as given for the page to read back. A palette button gets no icon, a picture button a thumbnail,
// and a notebook button an icon with its text below.
SettingBackgroundBtn::SettingBackgroundBtn(int type, QString id, QString imageDir, QWidget *parent)
    : QToolButton(nullptr)
    , m_nType(type)
    , m_strID(id)
{
    Q_UNUSED(parent)
    setCheckable(true);
    setAutoRaise(true);
    switch (type) {
    case PaletteColor:
        // The colour comes from the page's style sheet.
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        break;
    case Picture: {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        const QSize thumbnail(96, 54);
        // An empty id marks a placeholder, for which no file is read. The path is joined by plain
        // appending, so `imageDir` has to end in a slash.
        if (!id.isEmpty())
            setIcon(QIcon(setToolButtonIcons(imageDir + QStringLiteral("other/") + id + QStringLiteral(".png"), thumbnail)));
        // Set for placeholders too, so the icon size does not depend on whether a thumbnail was
        // given.
        setIconSize(thumbnail);
        break;
    }
    case Notebook:
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (!id.isEmpty())
            setIcon(
                PanelForge::CheckedPicture::icon(imageDir + QStringLiteral("64_64/") + id + QStringLiteral(".png")));
        break;
    default:
        break;
    }
}
