// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef QUIETMESSAGES_H
#define QUIETMESSAGES_H

// Drops what the offscreen platform says about window operations it lacks
// ("does not support raise()") and the library's debug lines, so a test
// prints only what it means to, and hands the test library the messages of
// worker threads one at a time. Call it from initTestCase.
void quietPlatformMessages();

#endif
