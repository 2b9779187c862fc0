// What KORVAL11.DLL shows the IDE before any outline is open: its export table, the
// class palette's bitmap and colour, the command item's text and its window class.
#pragma once

#include <windows.h>

void PrintExportTable(HMODULE module);
// The number of the entries asked for that are missing.
int ShowModule(HMODULE module);
