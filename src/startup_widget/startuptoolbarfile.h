// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef STARTUPTOOLBARFILE_H
#define STARTUPTOOLBARFILE_H

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class IZBApplication;
class QXmlStreamAttributes;

// The start-up toolbar layout: which command buttons each frame mode shows,
// in which order. The user's copy in the configuration folder wins over the
// edition's embedded default; only an existing user's copy is ever written.
// Nothing is cached: every call reads the file again, so modes written by
// other panels are kept.
class StartupToolbarFile
{
public:
    // configDir ends with a separator; an empty one means there is no
    // user's copy at all.
    StartupToolbarFile(const QString &configDir, const QString &appName);
    // Reads "configDir" from the application's frame; a missing
    // application or frame gives an empty configuration folder.
    static StartupToolbarFile forApplication(IZBApplication *app, const QString &appName);

    QString userPath() const;
    QString defaultPath() const;
    // The user's copy when it exists, the embedded default otherwise.
    QString readPath() const;

    // The item maps of the mode in document order. *ok is false when the
    // file cannot be opened or parsed or its root is not "Lumora"; a mode
    // that is missing gives no items and *ok true.
    QList<QVariantMap> readItems(const QString &mode, bool *ok = nullptr) const;
    // Replaces the mode by the given item maps (QVariantMap each), placed
    // as the root's last child. Returns true when the user's copy was
    // rewritten; without one, or when it cannot be read, nothing is written.
    bool writeItems(const QString &mode, const QVariantList &items) const;

    // The embedded default of an edition: Slatewise's for "Slatewise",
    // Lumora's for every other word.
    static QString defaultPathFor(const QString &appName);
    // "ID", "group", "show", "showIndex" as in the element (missing ones
    // empty) and "tooltip", the translated identifier.
    static QVariantMap itemMap(const QXmlStreamAttributes &item);
    // True for a non-empty identifier of ASCII letters, digits and '_'.
    // Identifiers name icon files, so items from outside are checked first.
    static bool isPlainIdentifier(const QString &id);
    // Column limit after reading a mode: the annotation bar is one row of
    // all its items; other modes keep `columns`. Never less than 1.
    static int columnLimit(const QString &mode, int itemCount, int columns);

private:
    QString m_strConfigDir;
    QString m_strAppName;
};

#endif
