#ifndef IZBAPPLICATION_H
#define IZBAPPLICATION_H

class IZBCommandTarget;
class IZBFrame;
class IZBModuleManager;
class IZBWindow;

// What the host application hands to every widget before init.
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
