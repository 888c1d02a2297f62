// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ANIMATIONFIXTURE_H
#define ANIMATIONFIXTURE_H

#include "exampleapplication.h"
#include "exampleslide.h"

#include <QString>
#include <QTemporaryDir>

class QToolButton;
class QWidget;
class TreeItem;
class TreeModel;

// The stand-in host the animation pages work against: an empty image
// folder, 48 x 48 icons with a 14-pixel font, and the objects "<n>o1" to
// "<n>o3" on slides 0 and 1, whose animation models the pages write into.
class AnimationHost
{
public:
    AnimationHost();

    bool isValid() const { return m_images.isValid(); }
    ExampleApplication *app() { return &m_app; }
    ExampleSlide *slide(int index);
    TreeModel *model(int index = 0) { return slide(index)->treeModel(); }
    // A record of one object as an effect button makes it, under a fresh
    // "actionIndex", appended to slide 0's model.
    TreeItem *insertRecord(const QString &objId, const QString &effectId, const QString &duration = QStringLiteral("1"),
                           const QString &option = QString());

private:
    QTemporaryDir m_images;
    ExampleApplication m_app;
};

// The tool button of `page` whose "ID" is `id`; null when none.
QToolButton *idButton(QWidget *page, const QString &id);
// Clicks that button; false when there is none.
bool clickIdButton(QWidget *page, const QString &id);

#endif
