// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef IZBAPPLICATION_H
#define IZBAPPLICATION_H

class IZBCommandTarget;
class IZBFrame;
class IZBModuleManager;
class IZBWindow;

// What the host application hands to every widget before init. The
// application and what it hands out here outlive every widget given it;
// the window's canvases and slides are asked for afresh at each use.
class IZBApplication
{
public:
    virtual ~IZBApplication() = default;
    virtual IZBFrame *getFrame() = 0;
    virtual IZBModuleManager *getModuleManager() = 0;
    virtual IZBWindow *getWindow() = 0;
    virtual IZBCommandTarget *getCommandTarget() = 0;
};

#endif
