// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SLIDERPICTURES_H
#define SLIDERPICTURES_H

class QDir;

// The application's own check-box, expand, collapse and scroll-arrow
// pictures, which the library names under ":/Image/sliderimage/": drawn
// into `dir` beside "sliderimages.qrc", the resource file listing them.
// False when a file cannot be written.
bool writeSliderPictures(const QDir &dir);

#endif
