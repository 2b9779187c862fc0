// Makes a program's calls to one imported function go elsewhere for as long
// as the object lives: every slot of the program's import address table that
// holds the function is pointed at the replacement and put back afterwards.
// Tests use it where the real host or Windows refuses only under conditions a
// test cannot make (a display that cannot be measured, a host out of strings).
#pragma once

#include <windows.h>

#include <vector>

class ImportPatch {
public:
    // original: the function as the program imports it (for a function
    // declared as imported, its address in C++).
    ImportPatch(const void* original, const void* replacement);
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    // How many slots now lead to the replacement; 0 means the patch has no effect.
    int Slots() const { return int(m_slots.size()); }

private:
    static void Write(ULONG_PTR* slot, const void* value);
    std::vector<ULONG_PTR*> m_slots;
    const void* m_original;
};
