/*
 * Replaces a function address in the running executable's import address table with another, for
 * as long as the object lives. The constructor walks every import descriptor of the main module
 * and rewrites each slot that holds the original address, remembering each one. The destructor
 * writes the original address back into those slots.
 */
#include "ImportPatch.h"

ImportPatch::ImportPatch(const void* original, const void* replacement) : m_original(original) {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // An executable with no import directory is left untouched and records no slots.
    if (imports.VirtualAddress == 0)
        return;
    for (auto* module = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         module->Name != 0; ++module)
        for (auto* slot = reinterpret_cast<ULONG_PTR*>(base + module->FirstThunk); *slot != 0;
             ++slot)
            if (*slot == reinterpret_cast<ULONG_PTR>(original)) {
                Write(slot, replacement);
                m_slots.push_back(slot);
            }
}

ImportPatch::~ImportPatch() {
    for (ULONG_PTR* slot : m_slots)
        Write(slot, m_original);
}

void ImportPatch::Write(ULONG_PTR* slot, const void* value) {
    DWORD previous = 0;
    // The slot's page is made writable only for the one store, and its previous protection is put
    // back afterwards.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &previous);
    *slot = reinterpret_cast<ULONG_PTR>(value);
    VirtualProtect(slot, sizeof *slot, previous, &previous);
}
