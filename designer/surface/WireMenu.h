// "Wire to" on a push button or a field: a submenu for each data source of its window,
// listing what that source's module offers (its commands for a push button, its data
// items for a field) as the module answers when asked, so that only a wiring the module
// takes can be picked.
#pragma once

#include <windows.h>

#include <string>

#include "Session.h"

struct WireChoice {
    std::string source;
    std::string value; // the command or the data item
    bool command = false;
};

// Shows the menu at the point on the screen for the push button or field `wired`, whose
// top-level window is `form`; true with what was picked.
bool PickWiring(HWND owner, DesignSession& session, HITEM wired, HITEM form, POINT screen,
                WireChoice& choice);
// Whether the item is one "Wire to" wires: a push button or a field.
bool IsWireable(const OutlineView& view, HITEM item);
