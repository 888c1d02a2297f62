// SPDX-License-Identifier: LGPL-2.1-or-later
#include "filesizelimit.h"

// Swaps the process-wide limit and signal handler, and puts both back on destruction.
FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = m_old;
    // Only the soft limit drops; an unprivileged process could not raise the hard one again.
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}
