// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TESTENVIRONMENT_H
#define TESTENVIRONMENT_H

#include <QString>
#include <QTemporaryDir>

// Points ALLUSERSPROFILE and TMPDIR at fresh folders for one test and puts
// the previous values back afterwards.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString allUsers() const { return m_root.path() + QStringLiteral("/allusers"); }
    QString temp() const { return m_root.path() + QStringLiteral("/tmp"); }
    bool isValid() const { return m_root.isValid(); }

private:
    QTemporaryDir m_root;
    QByteArray m_oldAllUsers;
    QByteArray m_oldTemp;
    bool m_hadAllUsers;
    bool m_hadTemp;
};

#endif
