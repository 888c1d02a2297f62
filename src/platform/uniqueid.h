// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef UNIQUEID_H
#define UNIQUEID_H

#include <QString>

// A new animation identity: the decimal text of the current milliseconds
// since the epoch plus a process-wide counter that grows by one before each
// use (the first call of a run adds 2). Distinct within a run as long as
// the clock does not go back. GUI thread only.
QString makeUniqueId();

#endif
