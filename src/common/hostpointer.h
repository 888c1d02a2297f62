// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef HOSTPOINTER_H
#define HOSTPOINTER_H

#include <QObject>
#include <QPointer>
#include <QVector>

namespace PanelForge {

// A host object kept between calls. The host may free it at any time: one
// that is a QObject as well is watched and reads as null once destroyed;
// any other has to keep to the lifetime rule of its interface's header.
template<typename T>
class HostPointer
{
public:
    HostPointer() = default;
    // Not explicit: it stands where a plain pointer stood.
    HostPointer(T *object)
        : m_object(object)
        , m_guard(dynamic_cast<QObject *>(object))
        , m_watched(m_guard != nullptr)
    {
    }

    T *get() const { return m_watched && !m_guard ? nullptr : m_object; }
    T *operator->() const { return get(); }
    operator T *() const { return get(); }
    // Whether the object's end is noticed (it is a QObject).
    bool isWatched() const { return m_watched; }

private:
    T *m_object = nullptr;
    QPointer<QObject> m_guard;
    bool m_watched = false;
};

template<typename T>
QVector<HostPointer<T>> hostPointers(const QVector<T *> &objects)
{
    QVector<HostPointer<T>> kept;
    kept.reserve(objects.size());
    for (T *object : objects)
        kept << HostPointer<T>(object);
    return kept;
}

// The kept objects, in order, but those seen to go.
template<typename T>
QVector<T *> livePointers(const QVector<HostPointer<T>> &kept)
{
    QVector<T *> objects;
    for (const HostPointer<T> &pointer : kept) {
        if (!pointer.isWatched() || pointer.get())
            objects << pointer.get();
    }
    return objects;
}

}

#endif
