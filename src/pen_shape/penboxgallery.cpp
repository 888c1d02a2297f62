#include "pen_shape/penboxgallery.h"

PenBoxGallery::PenBoxGallery(const QString &kind, const QString &frameId, const QString &penId, const QString &member,
                             const QString &folderName, int limit, int builtInCount, const QString &fallbackName)
    : m_kind(kind)
    , m_frameId(frameId)
    , m_penId(penId)
    , m_member(member)
    , m_folderName(folderName)
    , m_limit(limit)
    , m_builtInCount(builtInCount)
    , m_fallbackName(fallbackName)
{
}

const PenBoxGallery *PenBoxGallery::forKind(const QString &kind)
{
    static const PenBoxGallery texture(QStringLiteral("texture"), QStringLiteral("m_TextureFrame"),
                                       QStringLiteral("ID_ITEM_STROKE_TEXTURE"), QStringLiteral("DrawTexture"),
                                       QStringLiteral("texture/"), 21, 14,
                                       QStringLiteral("ID_ZB_EDIT_STROKE_TEXTURE01"));
    static const PenBoxGallery stamp(QStringLiteral("stamp"), QStringLiteral("m_StampFrame"),
                                     QStringLiteral("ID_ITEM_STROKE_STAMP"), QStringLiteral("Stamp"),
                                     QStringLiteral("stamp/"), 12, 8, QStringLiteral("ID_ZB_EDIT_STROKE_STAMP01"));
    if (kind == texture.kind())
        return &texture;
    if (kind == stamp.kind())
        return &stamp;
    return nullptr;
}

const PenBoxGallery *PenBoxGallery::forFrame(const QString &frameId)
{
    for (const QString &kind : {QStringLiteral("texture"), QStringLiteral("stamp")}) {
        const PenBoxGallery *gallery = forKind(kind);
        if (gallery->frameId() == frameId)
            return gallery;
    }
    return nullptr;
}

QString PenBoxGallery::fallbackPath(const QString &imageDir) const
{
    return QStringLiteral("%1qml/%2.png").arg(imageDir, m_fallbackName);
}
