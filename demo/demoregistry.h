// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DEMOREGISTRY_H
#define DEMOREGISTRY_H

#include <QString>
#include <QVector>

#include <functional>

class DemoWindow;

// A state an opened widget can be put in (--open KEY --state NAME), so a
// picture shows it at work.
struct DemoState
{
    QString name;
    std::function<void(DemoWindow &)> show;
};

// One widget the demo can open: its key for --open, its menu text, the
// function that opens it in the demo's host window and its states.
struct DemoEntry
{
    QString key;
    QString title;
    std::function<void(DemoWindow &)> open;
    QVector<DemoState> states = {};

    // Null when the entry has no state of that name.
    const DemoState *state(const QString &name) const;
    QStringList stateNames() const;
};

// Each widget's demo lives in a file of its own and registers itself here,
// so adding a widget to the demo touches no shared file:
//
//     static const DemoRegistration registration({"penbox", "Pen box", &openPenBox});
class DemoRegistry
{
public:
    // Sorted by title.
    static QVector<DemoEntry> entries();
    static const DemoEntry *find(const QString &key);
    static QStringList keys();

private:
    friend class DemoRegistration;
    static QVector<DemoEntry> &storage();
};

class DemoRegistration
{
public:
    explicit DemoRegistration(DemoEntry entry);
};

#endif
