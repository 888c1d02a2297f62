// SPDX-License-Identifier: LGPL-2.1-or-later
#include "toolbardragpayload.h"

#include "common/checkedpicture.h"
#include "panelforgelog.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <QMimeData>
#include <QtEndian>

namespace {

// Reads the item map the way the standard map operator writes a map of
// texts, value by value, so that no other variant type is ever built: a
// stream of nested variant lists would otherwise make QVariant's reader
// recurse until the stack runs out.
bool readItemMap(QDataStream &stream, QVariantMap *item)
{
    // The count comes from the payload, so nothing is reserved from it: a count larger than the
    // data ends the loop as soon as a read fails and the status leaves Ok.
    quint32 count = 0;
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString key;
        quint32 type = QMetaType::UnknownType;
        stream >> key >> type;
        if (type != QMetaType::QString)
            return false;
        // The standard variant format puts a null flag between type and value. It has to be read
        // to keep the stream aligned, though the flag itself is dropped.
        qint8 isNull = 0;
        QString value;
        stream >> isNull >> value;
        item->insert(key, value);
    }
    return stream.status() == QDataStream::Ok;
}

// The picture as the stream's image operator writes it: a marker, 0 for
// no picture, then a PNG file. The PNG is walked chunk by chunk up to its
// end and kept as it is, never decoded.
bool skipImage(QDataStream &stream, QByteArray *png)
{
    qint32 marker = 0;
    stream >> marker;
    if (stream.status() != QDataStream::Ok || marker < 0 || marker > 1)
        return false;
    // Success with *png untouched: a payload without a picture is valid.
    if (marker == 0)
        return true;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    QByteArray bytes(signature.size(), Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), bytes.size()) != bytes.size() || bytes != signature)
        return false;
    for (;;) {
        char header[8];
        if (stream.readRawData(header, sizeof header) != int(sizeof header))
            return false;
        // PNG stores the length big-endian, and it covers the data alone. A chunk of 13 data bytes
        // gives rest = 17, so 8 + 17 = 25 bytes are appended.
        const quint32 length = qFromBigEndian<quint32>(header);
        // Chunk data, then its CRC.
        const qint64 rest = qint64(length) + 4;
        // Checked before the buffer grows, since the length is only a claim. The 64-bit sum keeps
        // a length near the 32-bit maximum from wrapping to a small number.
        if (rest > ToolbarDragPayload::MaxBytes)
            return false;
        const int start = bytes.size();
        bytes.append(header, sizeof header);
        bytes.resize(start + int(sizeof header) + int(rest));
        if (stream.readRawData(bytes.data() + start + sizeof header, int(rest)) != int(rest))
            return false;
        // The type follows the four length bytes. Stopping here leaves the stream at the hot spot,
        // the next field of the payload.
        if (qstrncmp(header + 4, "IEND", 4) == 0)
            break;
    }
    *png = bytes;
    return true;
}

QImage readCheckedImage(QImageReader &reader)
{
    // For PNG the size comes from the header, so an oversized picture is turned away before memory
    // for its pixels is taken.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > ToolbarDragPayload::MaxImageSide
        || size.height() > ToolbarDragPayload::MaxImageSide) {
        qCDebug(lcPanelForge) << "ToolbarDragPayload: picture not decoded, size" << size;
        return QImage();
    }
    return reader.read();
}

} // namespace

QString ToolbarDragPayload::listButtonFormat()
{
    return QStringLiteral("Drag-ListButton");
}

QString ToolbarDragPayload::deleteButtonFormat()
{
    return QStringLiteral("Drag-DeleteButton");
}

QByteArray ToolbarDragPayload::encode() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // decode() reads in this same order. It takes text values only, so an item holding another
    // variant type would be rejected on arrival.
    stream << image << hotSpot << item;
    return bytes;
}

// The caller takes ownership of the returned object.
QMimeData *ToolbarDragPayload::toMimeData(const QString &format) const
{
    auto *mimeData = new QMimeData;
    mimeData->setData(format, encode());
    return mimeData;
}

std::optional<ToolbarDragPayload> ToolbarDragPayload::decode(const QByteArray &bytes)
{
    if (bytes.size() > MaxBytes) {
        qCDebug(lcPanelForge) << "ToolbarDragPayload::decode: refused a payload of" << bytes.size() << "bytes";
        return std::nullopt;
    }
    QDataStream stream(bytes);
    ToolbarDragPayload payload;
    // The result is kept apart from the stream status, because a wrong signature or marker fails
    // while the status is still Ok.
    const bool imageRead = skipImage(stream, &payload.imageBytes);
    stream >> payload.hotSpot;
    // The item map is read only after picture and hot spot succeeded. Bytes left over after it, or
    // an empty "ID", reject the whole payload.
    const bool valid = imageRead && stream.status() == QDataStream::Ok && readItemMap(stream, &payload.item)
        && stream.atEnd() && !payload.item.value(QStringLiteral("ID")).toString().isEmpty();
    if (!valid) {
        qCDebug(lcPanelForge) << "ToolbarDragPayload::decode: rejected a payload of" << bytes.size() << "bytes";
        return std::nullopt;
    }
    // The picture travels on as undecoded imageBytes; readImage() decodes it on demand.
    return payload;
}

QImage ToolbarDragPayload::readImage() const
{
    if (imageBytes.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(imageBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return readCheckedImage(reader);
}

QPixmap ToolbarDragPayload::loadImage(const QString &path)
{
    return PanelForge::CheckedPicture::pixmap(path, MaxImageSide);
}

QString ToolbarDragPayload::formatOf(const QMimeData *mimeData)
{
    if (!mimeData)
        return QString();
    // With both formats present, the list button's wins.
    for (const QString &format : {listButtonFormat(), deleteButtonFormat()}) {
        if (mimeData->hasFormat(format))
            return format;
    }
    return QString();
}

std::optional<ToolbarDragPayload> ToolbarDragPayload::fromMimeData(const QMimeData *mimeData)
{
    const QString format = formatOf(mimeData);
    // Null mime data ends here too, as formatOf() answers it with an empty name.
    if (format.isEmpty())
        return std::nullopt;
    return decode(mimeData->data(format));
}
