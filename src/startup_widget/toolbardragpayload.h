// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARDRAGPAYLOAD_H
#define TOOLBARDRAGPAYLOAD_H

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVariantMap>

#include <optional>

class QMimeData;

// What a main-toolbar button drag carries: the drag image, its hot spot
// and the button's item map ("ID", "group", "show", "showIndex",
// "tooltip"). Any program can offer these formats, so decoding checks
// everything it reads.
class ToolbarDragPayload
{
public:
    // A row dragged from the customize dialog's command list.
    static QString listButtonFormat();
    // A toolbar button dragged off in delete mode.
    static QString deleteButtonFormat();

    // A payload larger than this is refused unread.
    static constexpr int MaxBytes = 8 * 1024 * 1024;
    // Drag images are button icons; a larger picture is not decoded.
    static constexpr int MaxImageSide = 1024;

    // What encode() writes. decode() leaves it null: nothing on the
    // receiving side shows the picture, so it is kept encoded in
    // imageBytes and decoded only on request (readImage).
    QPixmap image;
    QByteArray imageBytes;
    QPoint hotSpot;
    QVariantMap item;

    // The picture of imageBytes; null when there is none, it does not
    // decode, or it is larger than MaxImageSide on a side.
    QImage readImage() const;
    // A drag image from a file, size-checked before it is decoded; null
    // when the file is missing, unreadable or too large.
    static QPixmap loadImage(const QString &path);

    // Image, hot spot and item map, in that order, in the running Qt's
    // default stream version.
    QByteArray encode() const;
    // A new QMimeData holding the encoded payload under format; the
    // caller owns it (usually by handing it to a QDrag).
    QMimeData *toMimeData(const QString &format) const;

    // Nothing for a truncated or malformed stream, trailing bytes, more
    // than MaxBytes, or an item map without a non-empty "ID" or with a
    // value that is not text.
    static std::optional<ToolbarDragPayload> decode(const QByteArray &bytes);

    // The toolbar format the data offers, "Drag-ListButton" before
    // "Drag-DeleteButton"; empty when it offers neither.
    static QString formatOf(const QMimeData *mimeData);
    // The payload of formatOf(mimeData); nothing when the data offers no
    // toolbar format or its payload does not decode.
    static std::optional<ToolbarDragPayload> fromMimeData(const QMimeData *mimeData);
};

#endif
