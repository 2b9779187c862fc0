/*
 * Reports what a data-source module exports and, for one component, what it lists. It loads the
 * module, then prints for each name in kDataSourceEntryNames whether GetProcAddress finds it. With
 * a nonzero component, items go into a ScratchStringArray made through the MervikBinding and
 * commands into a ScratchListBox under owner. The item forms that take outline and component are
 * tried first, and the forms that take componentWindow are used only when those are absent. The
 * module is freed before returning true.
 */
#include "ModuleProbe.h"

#include <cstdio>

#include "KDataSourceProtocol.h"
#include "SourceLists.h"
#include "SystemMessage.h"

namespace {

// Gives null when the name is not exported.
template <class Pfn> Pfn ByName(HMODULE module, const char* name) {
    return reinterpret_cast<Pfn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

bool ProbeModule(const std::string& module, const MervikBinding& mervik, DWORD outline,
                 DWORD component, HWND componentWindow, HWND owner, std::string& error) {
    HMODULE loaded = LoadLibraryA(module.c_str());
    if (loaded == nullptr) {
        error = "cannot load " + module + ": " + SystemMessage(GetLastError());
        return false;
    }
    std::printf("data-source entries of %s:\n", module.c_str());
    int exported = 0;
    for (const char* name : kDataSourceEntryNames) {
        bool found = GetProcAddress(loaded, name) != nullptr;
        exported += found ? 1 : 0;
        std::printf("  %-20s %s\n", name, found ? "exported" : "-");
    }
    // The 9 is fixed text, while the count is how many of the listed names were found.
    std::printf("  %d of 9 exported\n", exported);
    if (component != 0) {
        auto itemsItem = ByName<PFN_DSEnumItemsItem>(loaded, "DSEnumItemsItem");
        auto items = ByName<PFN_DSEnumItems>(loaded, "DSEnumItems");
        if (itemsItem != nullptr || items != nullptr) {
            ScratchStringArray array(mervik);
            int count = itemsItem != nullptr ? itemsItem(outline, component, array.Handle())
                                             : items(componentWindow, array.Handle());
            std::printf("  items (%s): %d: %s\n",
                        itemsItem != nullptr ? "DSEnumItemsItem" : "DSEnumItems", count,
                        JoinNames(array.Strings(count < 0 ? 0 : count)).c_str());
        } else {
            std::printf("  items: no entry lists them\n");
        }
        auto commandsItem = ByName<PFN_DSEnumCommandsItem>(loaded, "DSEnumCommandsItem");
        auto commands = ByName<PFN_DSEnumCommands>(loaded, "DSEnumCommands");
        if (commandsItem != nullptr || commands != nullptr) {
            ScratchListBox list(owner);
            int count = commandsItem != nullptr ? commandsItem(outline, component, list.Handle())
                                                : commands(componentWindow, list.Handle());
            std::printf("  commands (%s): %d: %s\n",
                        commandsItem != nullptr ? "DSEnumCommandsItem" : "DSEnumCommands", count,
                        JoinNames(list.Strings()).c_str());
        } else {
            std::printf("  commands: no entry lists them\n");
        }
    }
    FreeLibrary(loaded);
    return true;
}
