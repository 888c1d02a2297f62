// SPDX-License-Identifier: LGPL-2.1-or-later
#include "penboxfixture.h"

#include "host/izbframe.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

// Fills a temporary folder with one-colour PNG files and builds the value/type maps that refer to
// them. The constructor and the galleries get their names from the same numbering and path
// helpers, so a default gallery entry names a picture the constructor set out to write. The panel
// spec at the end is independent of the folder object: it combines two settings of a frame with a
// caller's image folder and fixed colours and language.
PenBoxImages::PenBoxImages()
{
    QStringList icons = penIds();
    icons << QStringLiteral("ID_ITEM_TEXT_CHAR_BOLD") << QStringLiteral("ID_ITEM_TEXT_CHAR_UNDERLINE")
          << QStringLiteral("ID_ITEM_TEXT_CHAR_ITALIC") << QStringLiteral("ID_ITEM_TEXT_PARA_LEFT")
          << QStringLiteral("ID_ITEM_TEXT_PARA_CENTER") << QStringLiteral("ID_ITEM_TEXT_PARA_RIGHT");
    // qAsConst keeps the range loop from detaching the list.
    for (const QString &name : qAsConst(icons))
        writePicture(file(QStringLiteral("64_64"), name), Qt::darkBlue);

    QStringList pictures = numbered(QStringLiteral("ID_ZB_EDIT_STROKE_PAI"), 8)
                           + numbered(QStringLiteral("ID_PENBOX_GESTURE"), 6)
                           + numbered(QStringLiteral("ID_ZB_EDIT_STROKE_TEXTURE"), 14)
                           + numbered(QStringLiteral("ID_ZB_EDIT_STROKE_STAMP"), 8);
    pictures << QStringLiteral("line_5px") << QStringLiteral("imaginary-line_5px") << QStringLiteral("add")
             << QStringLiteral("delete") << QStringLiteral("ID_CUSTOM_UP");
    for (const QString &name : qAsConst(pictures))
        writePicture(file(QStringLiteral("qml"), name), Qt::darkGreen);
}

QString PenBoxImages::file(const QString &folder, const QString &name) const
{
    // path() already ends in a separator, so none stands between the first two markers: "qml" and
    // "add" give root/qml/add.png. Passing all three texts in one arg() call keeps a percent sign
    // in the folder's path from being taken as a marker.
    return QStringLiteral("%1%2/%3.png").arg(path(), folder, name);
}

QStringList PenBoxImages::penIds()
{
    return {QStringLiteral("ID_ITEM_STROKE_SMOOTH"),   QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND"),
            QStringLiteral("ID_ITEM_STROKE_FLUORESCENT"), QStringLiteral("ID_ITEM_STROKE_LASER"),
            QStringLiteral("ID_ITEM_STROKE_BRUSH"),    QStringLiteral("ID_ITEM_STROKE_GESTURE"),
            QStringLiteral("ID_TOOL_HANDWRITINGRECO"), QStringLiteral("ID_ITEM_STROKE_TEXTURE"),
            QStringLiteral("ID_ITEM_STROKE_PAI"),      QStringLiteral("ID_ITEM_STROKE_STAMP")};
}

QStringList PenBoxImages::numbered(const QString &prefix, int count)
{
    QStringList list;
    // Numbers start at 1 and are padded to two digits: 3 gives "03" and 14 gives "14". A count of
    // 0 gives an empty list.
    for (int i = 1; i <= count; ++i)
        list << prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

QVariantMap PenBoxImages::entry(const QString &value, const QString &type)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("type"), type}};
}

bool PenBoxImages::writePicture(const QString &path, const QColor &color, const QSize &size)
{
    // QImage::save() does not create folders, so the parent must exist first; mkpath() also
    // succeeds when it is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image.save(path);
}

QVariantList PenBoxImages::gallery(const QString &prefix, int count, bool withAdd) const
{
    QVariantList list;
    // Names are built without looking at the disk. The constructor writes 14 textures and 8
    // stamps, so a larger count lists paths it never wrote.
    for (const QString &name : numbered(prefix, count))
        list << entry(file(QStringLiteral("qml"), name), QStringLiteral("up"));
    // The add entry differs by its type, "down", and comes last: with a count of 3 it is at index
    // 3.
    if (withAdd)
        list << entry(addPath(), QStringLiteral("down"));
    return list;
}

QVariantList PenBoxImages::textures(int count, bool withAdd) const
{
    return gallery(QStringLiteral("ID_ZB_EDIT_STROKE_TEXTURE"), count, withAdd);
}

QVariantList PenBoxImages::stamps(int count, bool withAdd) const
{
    return gallery(QStringLiteral("ID_ZB_EDIT_STROKE_STAMP"), count, withAdd);
}

QVariantMap penBoxSpecFromFrame(IZBFrame *frame, const QString &imageDir)
{
    // A setting the frame lacks becomes 0 for the font and an invalid QSize for the icons.
    return {{QStringLiteral("m_setFontSize"), frame->getParameters(QStringLiteral("frameButtonFont")).toInt()},
            {QStringLiteral("m_setIconSize"), frame->getParameters(QStringLiteral("frameButtonSize")).toSize()},
            {QStringLiteral("m_setDirPath"), imageDir},
            {QStringLiteral("m_setCircleColor"), QStringLiteral("#3aa501")},
            {QStringLiteral("m_setBackgroundColor"), QStringLiteral("#ffffff")},
            {QStringLiteral("m_setSelectColor"), QStringLiteral("#e5e5e5")},
            {QStringLiteral("m_setHoverColor"), QStringLiteral("#cfcfcf")},
            {QStringLiteral("m_setFrameLanguage"), QStringLiteral("en_US")}};
}
