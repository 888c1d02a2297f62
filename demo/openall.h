// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef OPENALL_H
#define OPENALL_H

class DemoWindow;

// Opens every widget of the demo once, one after another, then prints
// the process's peak resident memory and ends the application.
void openAllAndReportMemory(DemoWindow &window);

#endif
