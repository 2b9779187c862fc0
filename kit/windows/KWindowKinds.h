// The item kinds the window classes accept, one list each, so that the window
// base and the classes built on it (containers, child windows) agree.
#pragma once

#include <windows.h>

// Every window the window base accepts: the top-level windows, the child
// windows placed on them and the dialog box.
BOOL IsWindowKind(int kind);
// The four top-level window families in their first form.
BOOL IsTopLevelWindowKind(int kind);
// The windows a container object accepts: those that hold child windows in
// their first form, the window classes that do, and the nested container.
BOOL IsContainerClassKind(int kind);
