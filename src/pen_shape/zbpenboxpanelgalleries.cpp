#include "pen_shape/zbpenboxpanel.h"

#include "common/flowlayout.h"
#include "panelforgelog.h"
#include "pen_shape/penboxcontrols.h"
#include "pen_shape/penboxgallery.h"

#include <QFrame>
#include <QToolButton>

using namespace PenBoxControls;

// A gallery being changed: what it is, its frame and layout, and the
// layout's rectangle, in which the buttons are laid out again afterwards.
struct ZBPenBoxPanel::Gallery
{
    const PenBoxGallery *kind = nullptr;
    QFrame *frame = nullptr;
    FlowLayout *layout = nullptr;
    QRect geometry;
};

bool ZBPenBoxPanel::openGallery(const QString &kind, Gallery *gallery)
{
    gallery->kind = PenBoxGallery::forKind(kind);
    if (!gallery->kind)
        return false;
    gallery->layout = gallery->kind->frameId() == TextureFrame ? m_pTextureLayout : m_pStampLayout;
    if (!gallery->layout)
        return false;
    gallery->geometry = gallery->layout->geometry();
    gallery->frame = findFrameById(gallery->kind->frameId());
    return gallery->frame != nullptr;
}

void ZBPenBoxPanel::closeGallery(const Gallery &gallery)
{
    gallery.layout->setGeometry(gallery.geometry);
    gallery.frame->update();
}

void ZBPenBoxPanel::takeOutButtons(const Gallery &gallery, const QStringList &ids)
{
    const QList<QToolButton *> buttons = gallery.frame->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (!ids.contains(controlId(button)))
            continue;
        removeButtonFromLayout(button, gallery.layout);
        // Later, because the delete button that asked for this may be a
        // child of the button and still be reporting its click.
        button->deleteLater();
    }
}

QStringList ZBPenBoxPanel::galleryEntries(const Gallery &gallery) const
{
    QStringList entries;
    for (int i = 0; i < gallery.layout->count(); ++i) {
        const QWidget *button = gallery.layout->itemAt(i)->widget();
        const QString id = button ? controlId(button) : QString();
        if (!id.isEmpty() && id != addButtonPath())
            entries << id;
    }
    return entries;
}

bool ZBPenBoxPanel::listHolds(const QString &kind, const QString &value) const
{
    const QVariantList &list = kind == QLatin1String("stamp") ? m_listStamp : m_listTexture;
    for (const QVariant &entry : list) {
        if (entry.toMap().value(QStringLiteral("value")).toString() == value)
            return true;
    }
    return false;
}

void ZBPenBoxPanel::appendTexture(QString strIconPathFile, QString strName)
{
    Gallery gallery;
    if (!openGallery(strName, &gallery))
        return;
    const QString add = addButtonPath();
    takeOutButtons(gallery, {add});
    createTextureButton(gallery.frame, gallery.layout, userEntry(strIconPathFile));
    const int count = gallery.layout->count();
    qCDebug(lcPanelForge) << "----------------appendTexture:m_layout->m_Counts:" << count;
    // A full gallery offers no add button.
    if (count < gallery.kind->limit())
        createTextureButton(gallery.frame, gallery.layout, userEntry(add));
    closeGallery(gallery);
    setBtnChecked(gallery.kind->frameId(), strIconPathFile);
}

void ZBPenBoxPanel::removeTextureButton(QString strPix, QString strName)
{
    Gallery gallery;
    if (!openGallery(strName, &gallery))
        return;
    const QString add = addButtonPath();
    takeOutButtons(gallery, {strPix, add});
    createTextureButton(gallery.frame, gallery.layout, userEntry(add));
    closeGallery(gallery);

    // The built-in fallback, or, when the host's list lacks it, the first
    // entry left, so that the pen never keeps a deleted picture.
    const QStringList entries = galleryEntries(gallery);
    const QString fallback = gallery.kind->fallbackPath(m_setDirPath);
    if (entries.contains(fallback))
        setBtnChecked(gallery.kind->frameId(), fallback);
    else if (!entries.isEmpty())
        setBtnChecked(gallery.kind->frameId(), entries.first());
    else if (m_jsonBrush.value(CurBrush).toString() == gallery.kind->penId())
        setBrushValue(gallery.kind->member(), QString());
}
