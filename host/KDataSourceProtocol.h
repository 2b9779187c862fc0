// The data-source protocol: the nine entries a data-source module may export,
// looked up by name.  Each has a plain form, addressed by the component's
// design window, and most an item form, addressed by outline and item handle;
// a caller that finds both uses the item form.  Every entry is optional and
// cdecl, so a module may read fewer values than it is passed.  The module's
// own exports (module/KorvalExports.h) are declared with these pointer types.
#pragma once

#include <windows.h>

typedef int (*PFN_DSEnumItems)(HWND component, DWORD stringArray);
typedef int (*PFN_DSEnumItemsItem)(DWORD outline, DWORD item, DWORD stringArray);
// The module fills the list window itself; the answer is passed back unchanged.
typedef int (*PFN_DSEnumCommands)(HWND component, HWND listBox);
typedef int (*PFN_DSEnumCommandsItem)(DWORD outline, DWORD item, HWND listBox);
typedef int (*PFN_DSEnumValues)(DWORD stringArray, HWND component, DWORD key);
typedef int (*PFN_DSEnumValuesItem)(DWORD stringArray, DWORD outline, DWORD item, DWORD key);
// The wired window's outline and item, then the component's item and an option.
typedef int (*PFN_DSFormatVisualizer)(DWORD outline, DWORD item, DWORD source, DWORD option);
typedef int (*PFN_DSFormatCommander)(DWORD outline, DWORD item);
// Nonzero when a window of that kind may be wired to the component.
typedef int (*PFN_DSIsValidVisualizer)(int kind, int value);

// The entries in the order they are looked up.
enum DataSourceEntry {
    DS_ENUM_ITEMS,
    DS_ENUM_ITEMS_ITEM,
    DS_ENUM_COMMANDS,
    DS_ENUM_COMMANDS_ITEM,
    DS_ENUM_VALUES,
    DS_ENUM_VALUES_ITEM,
    DS_FORMAT_VISUALIZER,
    DS_FORMAT_COMMANDER,
    DS_IS_VALID_VISUALIZER,
    DS_ENTRY_COUNT
};

// The exported name of each entry, in lookup order.
inline constexpr const char* kDataSourceEntryNames[DS_ENTRY_COUNT] = {
    "DSEnumItems",        "DSEnumItemsItem",   "DSEnumCommands",
    "DSEnumCommandsItem", "DSEnumValues",      "DSEnumValuesItem",
    "DSFormatVisualizer", "DSFormatCommander", "DSIsValidVisualizer"};
