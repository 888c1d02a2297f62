// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef FILESIZELIMIT_H
#define FILESIZELIMIT_H

#include <sys/resource.h>

#include <csignal>

// Caps the size of any file the process writes for one scope: a write
// beyond it fails (EFBIG) instead of raising SIGXFSZ. Unlike a
// permission, the cap binds root too, so saves can be made to fail in CI.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

#endif
