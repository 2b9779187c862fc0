// What a data-source module offers: which of the nine entries of the data-source
// protocol it exports (looked up by name, as the component framework looks them up),
// and what its item and command lists hold for one component.
#pragma once

#include <windows.h>

#include <string>

#include "MervikBinding.h"

// Loads the module by name (LoadLibraryA), prints its entries and, for a component
// (0: none), the lists it fills; the item forms of the entries are preferred.  False with
// the reason when the module does not load.
bool ProbeModule(const std::string& module, const MervikBinding& mervik, DWORD outline,
                 DWORD component, HWND componentWindow, HWND owner, std::string& error);
