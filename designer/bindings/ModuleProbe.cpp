#include "ModuleProbe.h"

#include <cstdio>

#include "DataSourceEntries.h"
#include "SourceLists.h"
#include "SystemMessage.h"

bool ProbeModule(const std::string& module, const MervikBinding& mervik, DWORD outline,
                 DWORD component, HWND componentWindow, HWND owner, std::string& error) {
    HMODULE loaded = LoadLibraryA(module.c_str());
    if (loaded == nullptr) {
        error = "cannot load " + module + ": " + SystemMessage(GetLastError());
        return false;
    }
    std::printf("data-source entries of %s:\n", module.c_str());
    DataSourceEntries entries;
    entries.Find(loaded, DS_ENTRY_COUNT);
    int exported = 0;
    for (int i = 0; i < DS_ENTRY_COUNT; ++i) {
        bool found = entries.Has(DataSourceEntry(i));
        exported += found ? 1 : 0;
        std::printf("  %-20s %s\n", kDataSourceEntryNames[i], found ? "exported" : "-");
    }
    std::printf("  %d of %d exported\n", exported, int(DS_ENTRY_COUNT));
    if (component != 0) {
        const DataSourceTarget target = {outline, component, componentWindow};
        DataSourceEntry form = entries.Chosen(DS_ENUM_ITEMS);
        if (form != DS_ENTRY_COUNT) {
            ScratchStringArray array(mervik);
            int count = entries.EnumItems(target, array.Handle());
            std::printf("  items (%s): %d: %s\n", kDataSourceEntryNames[form], count,
                        JoinNames(array.Strings(count < 0 ? 0 : count)).c_str());
        } else {
            std::printf("  items: no entry lists them\n");
        }
        form = entries.Chosen(DS_ENUM_COMMANDS);
        if (form != DS_ENTRY_COUNT) {
            ScratchListBox list(owner);
            int count = entries.EnumCommands(target, list.Handle());
            std::printf("  commands (%s): %d: %s\n", kDataSourceEntryNames[form], count,
                        JoinNames(list.Strings()).c_str());
        } else {
            std::printf("  commands: no entry lists them\n");
        }
    }
    FreeLibrary(loaded);
    return true;
}
