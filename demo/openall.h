#ifndef OPENALL_H
#define OPENALL_H

class DemoWindow;

// Opens every widget of the demo once, one after another, then prints
// the process's peak resident memory and ends the application.
void openAllAndReportMemory(DemoWindow &window);

#endif
