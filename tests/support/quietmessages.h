#ifndef QUIETMESSAGES_H
#define QUIETMESSAGES_H

// Drops what the offscreen platform says about window operations it lacks
// ("does not support raise()") and the library's debug lines, so a test
// prints only what it means to. Call it from initTestCase.
void quietPlatformMessages();

#endif
