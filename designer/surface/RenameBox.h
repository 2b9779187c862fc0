// F2's box: the new name typed over the old one, and beneath it what the rename will
// change (each item, where, before and after, and each hit inside a longer name, from the
// session's rename preview), shown anew as the name is typed.  OK is offered only for a
// name the session would take.
#pragma once

#include <windows.h>

#include <string>

#include "Session.h"

// Shows the box for the item named name over owner.  True when the person chose OK, with
// the name typed in newName and the preview they saw in preview (lines apart by '\n').
bool AskRename(HWND owner, const DesignSession& session, const std::string& name,
               std::string& newName, std::string& preview);
