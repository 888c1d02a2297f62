// SPDX-License-Identifier: LGPL-2.1-or-later
#include "animationfixture.h"

#include "objanimation/animationrecord.h"
#include "platform/treeitem.h"
#include "platform/treemodel.h"
#include "platform/uniqueid.h"

#include <QToolButton>

// Prepares an example application with named objects on two slides, and offers helpers that put
// animation records into a slide's model and press a page's buttons by identifier. The identifiers
// join slide index and object name, so slide 1 holds "1o1", "1o2" and "1o3".
AnimationHost::AnimationHost()
{
    m_app.frame()->setParameters(QStringLiteral("imageDir"), m_images.path() + QLatin1Char('/'));
    m_app.frame()->setDesktopWidth(1920);
    for (int i = 0; i < 2; ++i) {
        for (const char *id : {"o1", "o2", "o3"})
            slide(i)->addItem(QString::number(i) + QLatin1String(id), QStringLiteral("Rect"));
    }
}

ExampleSlide *AnimationHost::slide(int index)
{
    // The cast is unchecked: it relies on the presentation holding ExampleSlide objects.
    return static_cast<ExampleSlide *>(m_app.presentation()->getSlide(index));
}

TreeItem *AnimationHost::insertRecord(const QString &objId, const QString &effectId, const QString &duration,
                                      const QString &option)
{
    QVariantMap record = AnimationRecord::forEffect(effectId, duration);
    record.insert(QStringLiteral("targetID"), objId);
    // A fresh index keeps two records of the same object and effect apart.
    record.insert(QStringLiteral("actionIndex"), makeUniqueId());
    TreeItem *item = model()->insertOneObjAnimation(record);
    item->setData(QStringLiteral("effectoption"), option);
    return item;
}

QToolButton *idButton(QWidget *page, const QString &id)
{
    for (QToolButton *button : page->findChildren<QToolButton *>()) {
        if (button->property("ID").toString() == id)
            return button;
    }
    return nullptr;
}

bool clickIdButton(QWidget *page, const QString &id)
{
    QToolButton *button = idButton(page, id);
    if (button)
        button->click();
    // Tells only that the button was found: a disabled one ignores click() and still gives true.
    return button;
}
