// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLESHORTCUTSTORE_H
#define EXAMPLESHORTCUTSTORE_H

#include <QString>

class IZBFrame;

// Where the host keeps each user's shortcut list between runs: one JSON
// object in the frame's "configDir" folder, the frame's "frameUser" as key
// (an empty user is one user too). A missing or damaged file reads as no
// lists; a damaged file is never overwritten, and a failed save keeps the
// previous file.
class ExampleShortcutStore
{
public:
    explicit ExampleShortcutStore(IZBFrame *frame);

    QString filePath() const;
    // Whether a list was kept for the current user (maybe an empty one).
    bool hasList() const;
    // The current user's list, "" when none was kept.
    QString load() const;
    // Replaces the current user's list; false when it could not be saved.
    bool save(const QString &list) const;

private:
    QString user() const;

    IZBFrame *m_frame;
};

#endif
