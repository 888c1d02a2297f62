// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef IZBWINDOW_H
#define IZBWINDOW_H

class IZBCanvas;

class IZBWindow
{
public:
    virtual ~IZBWindow() = default;
    // Index 0 is the main canvas.
    virtual IZBCanvas *getCanvas(int index) = 0;
};

#endif
