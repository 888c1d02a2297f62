#include "testenvironment.h"

#include <QDir>

TestEnvironment::TestEnvironment()
    : m_oldAllUsers(qgetenv("ALLUSERSPROFILE"))
    , m_oldTemp(qgetenv("TMPDIR"))
    , m_hadAllUsers(qEnvironmentVariableIsSet("ALLUSERSPROFILE"))
{
    QDir().mkpath(allUsers());
    QDir().mkpath(temp());
    qputenv("ALLUSERSPROFILE", allUsers().toLocal8Bit());
    qputenv("TMPDIR", temp().toLocal8Bit());
}

TestEnvironment::~TestEnvironment()
{
    if (m_hadAllUsers)
        qputenv("ALLUSERSPROFILE", m_oldAllUsers);
    else
        qunsetenv("ALLUSERSPROFILE");
    qputenv("TMPDIR", m_oldTemp);
}
