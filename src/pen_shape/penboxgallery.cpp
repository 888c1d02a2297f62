// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/penboxgallery.h"

#include "common/toolbuttonicons.h"
#include "pen_shape/penboxcontrols.h"
#include "pen_shape/penboxstyles.h"

#include <QFrame>
#include <QIcon>
#include <QLayout>
#include <QToolButton>

// Describes two fixed picture galleries and builds the buttons that show their entries. The two
// descriptions live as static objects inside forKind(), and forFrame() finds the same objects by
// frame id. A picture path is the key throughout: it is the entry's value, the button's "ID" and
// what the lookups compare, so a path must be spelled the same way everywhere. The add button is
// recognised by its path as well, which is why buildButton() and entriesIn() both go through
// addPath().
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
    // Created on the first call and kept until the program ends, so callers may hold the returned
    // pointer but must not delete it. The limit of 21 fills three lines of the texture frame at 7
    // per line, and the 14 built-in entries fill two. As the add button counts, it still fits
    // beside 20 pictures but not beside 21.
    static const PenBoxGallery texture(QStringLiteral("texture"), QStringLiteral("m_TextureFrame"),
                                       QStringLiteral("ID_ITEM_STROKE_TEXTURE"), QStringLiteral("DrawTexture"),
                                       QStringLiteral("texture/"), 21, 14,
                                       QStringLiteral("ID_ZB_EDIT_STROKE_TEXTURE01"));
    // The same pattern at 4 per line: 12 buttons make three lines, and the 8 built-in ones make
    // two.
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
        // The pointer is used unchecked because forKind() knows both names in the loop. A further
        // gallery has to be added to forKind() and to this list.
        if (gallery->frameId() == frameId)
            return gallery;
    }
    return nullptr;
}

QString PenBoxGallery::fallbackPath(const QString &imageDir) const
{
    return QStringLiteral("%1qml/%2.png").arg(imageDir, m_fallbackName);
}

QString PenBoxGallery::choiceAfterRemoval(const QStringList &entries, const QString &imageDir) const
{
    // The entries passed in must no longer hold the deleted one, since nothing here can tell it
    // apart.
    const QString fallback = fallbackPath(imageDir);
    if (entries.contains(fallback))
        return fallback;
    // value(0) returns an empty string for an empty list, where at(0) would be out of range.
    return entries.value(0);
}

QString PenBoxGallery::addPath(const QString &imageDir)
{
    return imageDir + QStringLiteral("qml/add.png");
}

QVariantMap PenBoxGallery::userEntry(const QString &value)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("type"), QStringLiteral("down")}};
}

bool PenBoxGallery::listHolds(const QVariantList &list, const QString &value)
{
    for (const QVariant &entry : list) {
        // An entry without a "value" reads as an empty string, so searching for an empty path
        // would match it.
        if (entry.toMap().value(QStringLiteral("value")).toString() == value)
            return true;
    }
    return false;
}

QStringList PenBoxGallery::entriesIn(const QLayout *layout, const QString &imageDir)
{
    const QString add = addPath(imageDir);
    QStringList entries;
    for (int i = 0; i < layout->count(); ++i) {
        const QWidget *button = layout->itemAt(i)->widget();
        // Layout items that hold no widget, such as spacers, give an empty id and are skipped.
        const QString id = button ? PenBoxControls::controlId(button) : QString();
        if (!id.isEmpty() && id != add)
            entries << id;
    }
    return entries;
}

PenBoxGallery::Button PenBoxGallery::buildButton(QFrame *frame, QLayout *layout, const QVariantMap &entry,
                                                 const PenBoxFrameTable::PanelLook &panel, const QString &style)
{
    using namespace PenBoxControls;
    const QString id = frame->property("ID").toString();
    const QString value = entry.value(QStringLiteral("value")).toString();
    const QString type = entry.value(QStringLiteral("type")).toString();
    const QSize iconSize = panel.sizes.iconSize();

    Button made;
    QToolButton *button = made.button = new QToolButton(frame);
    button->setProperty("FrameName", id);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The button's size is set here, and the delete button's position below depends on it.
    if (id == TextureFrame || id == StampFrame) {
        const PenBoxFrameTable::ButtonLook look = PenBoxFrameTable::buttonLook(id, panel.sizes);
        button->setProperty("ID", value);
        button->setProperty("DeleteBtn", type);
        button->setIcon(QIcon(setToolButtonIcons(value, look.loadSize)));
        button->setIconSize(look.shownSize);
        button->setFixedSize(look.fixedSize);
    }

    // Tested before the type, so the add entry gets no delete button even if its type is "down".
    if (value == addPath(panel.imageDir)) {
        button->setCheckable(false);
    } else if (type == QLatin1String("down")) {
        const QSize deleteSize = iconSize / 3.0;
        // A child of the gallery button, so it moves with that button and is destroyed with it.
        QToolButton *deleteButton = made.deleteButton = new QToolButton(button);
        deleteButton->setProperty("ID", QStringLiteral("delete"));
        deleteButton->setProperty("FrameName", id);
        // Carries the picture path of the entry, because this button's own "ID" is just "delete".
        deleteButton->setProperty("parentName", value);
        deleteButton->setAutoRaise(true);
        deleteButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        deleteButton->setStyleSheet(PenBoxStyles::deleteButton());
        const QString deletePicture = panel.imagePath(ImageFolder, QStringLiteral("delete"));
        deleteButton->setIcon(QIcon(setToolButtonIcons(deletePicture, deleteSize)));
        deleteButton->setIconSize(deleteSize);
        deleteButton->setFixedSize(deleteSize);
        // Places it 5 pixels from the top and right edges: on a 70-pixel stamp button with
        // 40-pixel icons, x is 70 - 13 - 5 = 52.
        deleteButton->move(button->width() - iconSize.width() / 3 - 5, 5);
    }

    button->setStyleSheet(style);
    layout->addWidget(button);
    return made;
}
