/*
 * Loads the module and binds each API pointer of MervikBinding by export name, stopping with a
 * message at the first missing name. After a failure the handle stays set and the later pointers
 * stay null, so Load must return true before any pointer is called.
 */
#include "MervikBinding.h"

#include <cstdio>

#include "SystemMessage.h"

namespace {
// Fn is the function type and entry a pointer to it, so the decltype members of the binding fit
// directly.
template <class Fn> bool ByName(HMODULE module, const char* name, Fn*& entry) {
    entry = reinterpret_cast<Fn*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (entry == nullptr)
        std::fprintf(stderr, "designer: MERVIK11.DLL has no entry %s\n", name);
    return entry != nullptr;
}
} // namespace

bool MervikBinding::Load(const char* path) {
    module = LoadLibraryA(path);
    if (module == nullptr) {
        std::fprintf(stderr, "designer: cannot load %s: %s\n", path,
                     SystemMessage(GetLastError()).c_str());
        return false;
    }
    if (!(ByName(module, "MervikLoadOutlineFile", loadFile) &&
           ByName(module, "MervikLoadOutlineText", loadText) &&
           ByName(module, "MervikSaveOutlineFile", saveFile) &&
           ByName(module, "MervikSaveOutlineText", saveText) &&
           ByName(module, "MervikPrintOutline", print) &&
           ByName(module, "MervikItemPropertyText", propertyText) &&
           ByName(module, "MervikFindItemByName", findByName) &&
           ByName(module, "MervikOpenDesignWindows", openWindows) &&
           ByName(module, "MervikLiveStringCount", liveStrings) &&
           ByName(module, "MervikSetExecuteStarts", setExecuteStarts) &&
           ByName(module, "MervikMarkChanges", markChanges) &&
           ByName(module, "MervikKeepChanges", keepChanges) &&
           ByName(module, "MervikRevertChanges", revertChanges) &&
           ByName(module, "MervikTextChanged", textChanged) &&
           ByName(module, "MervikRefreshDesignWindows", refreshWindows) &&
           ByName(module, "MervikTextBeforeChanges", textBefore)))
        return false;
    // Reached only once every entry has been found.
    setExecuteStarts(TRUE);
    return true;
}
