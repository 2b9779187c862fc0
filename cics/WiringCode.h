// What a CICS component gives the windows wired to it: a commander's command
// code, title, name, width and "DVM_Create" code; a visualizer's data type,
// input setting, width, maximum length and name; and a Program Service's
// join-transaction code.  The generated code is rewritten as a whole each
// time: the window's "DVM_Create" message action is deleted and made anew.
//
// A window without a message-actions section cannot hold the code: the kit
// raises its error there, and the callers (the module's entries) report it.
// FormatCommander looks for the section first and leaves such a window as it was.
#pragma once

#include "HostOutline.h"

class CDataItemTable;

namespace cics {
// The command code of a command as decimal text, or null for a command the
// services do not know (the name is matched exactly, letter case included).
const char* CommandCode(const char* command);

void WriteCommanderCode(HOUTLINE outline, HITEM commander, const char* source);
void WriteJoinTransactionCode(HOUTLINE outline, HITEM programService, const char* transaction);
// Removes the join-transaction code that WriteJoinTransactionCode wrote, and
// nothing else: a "DVM_Create" message action of the developer's stays.
void RemoveJoinTransactionCode(HOUTLINE outline, HITEM programService);

// Each answers 0, and changes nothing, for an item the outline does not hold;
// FormatCommander also for a window without a message-actions section.
BOOL FormatCommander(HOUTLINE outline, HITEM commander);
BOOL FormatVisualizer(HOUTLINE outline, HITEM visualizer, const CDataItemTable& items);
} // namespace cics
