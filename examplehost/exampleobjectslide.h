// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEOBJECTSLIDE_H
#define EXAMPLEOBJECTSLIDE_H

#include "exampleslide.h"

#include <QObject>

// A slide that is a QObject as well, as in hosts whose document objects are
// QObjects: a widget can watch it and notice when it is destroyed.
class ExampleObjectSlide : public QObject, public ExampleSlide
{
    Q_OBJECT
public:
    ExampleObjectSlide(const QString &id, const QColor &color)
        : ExampleSlide(id, color)
    {
    }
};

#endif
