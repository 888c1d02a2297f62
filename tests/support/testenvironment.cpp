// SPDX-License-Identifier: LGPL-2.1-or-later
#include "testenvironment.h"

#include <QDir>

namespace {

// Redirects two environment variables into one temporary folder for an object's lifetime. The old
// values are read in the initialiser list, before the constructor body overwrites them. Separate
// flags record whether each was set, because qgetenv() returns an empty array for unset and empty
// alike.
void restoreVariable(const char *name, bool wasSet, const QByteArray &value)
{
    if (wasSet)
        qputenv(name, value);
    else
        qunsetenv(name);
}

} // namespace

TestEnvironment::TestEnvironment()
    : m_oldAllUsers(qgetenv("ALLUSERSPROFILE"))
    , m_oldTemp(qgetenv("TMPDIR"))
    , m_hadAllUsers(qEnvironmentVariableIsSet("ALLUSERSPROFILE"))
    , m_hadTemp(qEnvironmentVariableIsSet("TMPDIR"))
{
    QDir().mkpath(allUsers());
    QDir().mkpath(temp());
    qputenv("ALLUSERSPROFILE", allUsers().toLocal8Bit());
    qputenv("TMPDIR", temp().toLocal8Bit());
}

TestEnvironment::~TestEnvironment()
{
    restoreVariable("ALLUSERSPROFILE", m_hadAllUsers, m_oldAllUsers);
    restoreVariable("TMPDIR", m_hadTemp, m_oldTemp);
}
