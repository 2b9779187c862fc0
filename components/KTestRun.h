// The test run of the application being designed: its run settings, read from
// the application item, and the start of the built program or of the IDE in
// run mode on the application's source, through the host.  These are the
// component object interface's last operations; the interface calls them.
#pragma once

#include <windows.h>

#include "KString.h"

class CKItem;

// The run settings (the application item's property 471): six comma-separated
// fields, of which the first two are the program path and its arguments;
// flag A is set when the fifth holds a Y in either case anywhere, flag B when
// the sixth is "Y" in either case.  0, with every output untouched, when the
// item holds no run settings.
BOOL GetRunSettings(CKItem& application, CKString& programPath, CKString& arguments,
                    CKString& third, CKString& fourth, int& flagA, int& flagB);

// Starts the application: the built program, or the IDE (this process's own
// executable) with " -r " on the source (a ".APP" path, or Control held), the
// debugger in front when Shift is held.  0: no run settings, nothing started;
// 1: the host started it and the application item is marked; 2: the host could
// not start it, or a path does not fit its buffer.  The caller's window is
// brought to the top whenever there were settings.
int RunApplication(CKItem& application, HWND window);
