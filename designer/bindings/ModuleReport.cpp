/*
 * Prints checks of a loaded module. PrintExportTable reads the export directory straight from the
 * PE headers mapped in memory. It lists each non-empty export slot with its name, if any, and
 * whether GetProcAddress finds it by ordinal. ShowModule calls the palette-bitmap and command-item
 * entries with zero arguments, prints what they return, and reports whether a named window class
 * is registered.
 */
#include "ModuleReport.h"

#include <cstdio>

#include "KorvalExports.h"

namespace {
template <class Pfn> Pfn Entry(HMODULE module, KorvalOrdinal ordinal) {
    return reinterpret_cast<Pfn>(
        reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
}

} // namespace

// The export directory of a loaded module, read from its image in memory.
void PrintExportTable(HMODULE module) {
    auto base = reinterpret_cast<const BYTE*>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // A zero relative address means the module exports nothing.
    if (dir.VirtualAddress == 0) {
        std::printf("export table: none\n");
        return;
    }
    auto exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    auto functions = reinterpret_cast<const DWORD*>(base + exports->AddressOfFunctions);
    auto names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    auto nameOrdinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
    std::printf("export table of %s:\n", reinterpret_cast<const char*>(base + exports->Name));
    for (DWORD index = 0; index < exports->NumberOfFunctions; ++index) {
        if (functions[index] == 0)
            continue;
        const char* name = "(no name)";
        // The name-ordinal table holds indexes into the function table, not biased ordinals, so it
        // is compared with index. The search is linear for each function, and the last match wins.
        for (DWORD n = 0; n < exports->NumberOfNames; ++n)
            if (nameOrdinals[n] == index)
                name = reinterpret_cast<const char*>(base + names[n]);
        // The exported ordinal is the directory's base plus the slot index: base 1 and index 4
        // give ordinal 5.
        DWORD ordinal = exports->Base + index;
        FARPROC entry = GetProcAddress(module, MAKEINTRESOURCEA(ordinal));
        std::printf("  %3lu  %-36s %s\n", ordinal, name, entry ? "found by ordinal" : "NOT FOUND");
    }
}

// Returns how many of the two entries are missing, 0 to 2; the window class check adds nothing to
// it.
int ShowModule(HMODULE module) {
    int failures = 0;
    auto queryBitmap =
        Entry<PFN_NWinClassPaletteQueryBitmapItem>(module, ORD_NWinClassPaletteQueryBitmapItem);
    auto commandItem = Entry<PFN_NWinPropGetCommandItem>(module, ORD_NWinPropGetCommandItem);
    if (queryBitmap != nullptr) {
        COLORREF colour = 0;
        DWORD value = 0;
        HBITMAP bitmap = queryBitmap(0, &colour, &value);
        BITMAP info = {};
        GetObjectA(bitmap, sizeof info, &info);
        std::printf("class palette: bitmap %s (%ld x %ld, %u bits per pixel), colour 0x%08lX, "
                    "value %lu\n",
                    bitmap ? "present" : "missing", info.bmWidth, info.bmHeight, info.bmBitsPixel,
                    colour, value);
    } else {
        ++failures;
    }
    if (commandItem != nullptr) {
        char text[64] = {};
        int length = commandItem(0, 0, text, 0);
        std::printf("command item: \"%s\" (length %d)\n", text, length);
    } else {
        ++failures;
    }
    WNDCLASSA wc;
    std::printf("window class ZCicsDataSource: %s\n",
                GetClassInfoA(nullptr, "ZCicsDataSource", &wc) ? "registered" : "NOT registered");
    return failures;
}

