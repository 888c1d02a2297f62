#include "toolbardragpayload.h"

#include "panelforgelog.h"

#include <QDataStream>
#include <QMimeData>

namespace {

// Reads the item map the way the standard map operator writes a map of
// texts, value by value, so that no other variant type is ever built: a
// stream of nested variant lists would otherwise make QVariant's reader
// recurse until the stack runs out.
bool readItemMap(QDataStream &stream, QVariantMap *item)
{
    quint32 count = 0;
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString key;
        quint32 type = QMetaType::UnknownType;
        stream >> key >> type;
        if (type != QMetaType::QString)
            return false;
        qint8 isNull = 0;
        QString value;
        stream >> isNull >> value;
        item->insert(key, value);
    }
    return stream.status() == QDataStream::Ok;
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
    stream << image << hotSpot << item;
    return bytes;
}

QMimeData *ToolbarDragPayload::toMimeData(const QString &format) const
{
    auto *mimeData = new QMimeData;
    mimeData->setData(format, encode());
    return mimeData;
}

std::optional<ToolbarDragPayload> ToolbarDragPayload::decode(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    ToolbarDragPayload payload;
    stream >> payload.image >> payload.hotSpot;
    const bool valid = stream.status() == QDataStream::Ok && readItemMap(stream, &payload.item)
        && stream.atEnd() && !payload.item.value(QStringLiteral("ID")).toString().isEmpty();
    if (!valid) {
        qCDebug(lcPanelForge) << "ToolbarDragPayload::decode: rejected a payload of" << bytes.size() << "bytes";
        return std::nullopt;
    }
    return payload;
}

QString ToolbarDragPayload::formatOf(const QMimeData *mimeData)
{
    if (!mimeData)
        return QString();
    for (const QString &format : {listButtonFormat(), deleteButtonFormat()}) {
        if (mimeData->hasFormat(format))
            return format;
    }
    return QString();
}

std::optional<ToolbarDragPayload> ToolbarDragPayload::fromMimeData(const QMimeData *mimeData)
{
    const QString format = formatOf(mimeData);
    if (format.isEmpty())
        return std::nullopt;
    return decode(mimeData->data(format));
}
