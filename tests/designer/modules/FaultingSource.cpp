// KORVAL11.DLL with a formatting entry that can crash: every entry the designer binds is
// KORVAL11's own (forwarded, see faulting_source.def) except DSFormatCommander, which
// writes through a null pointer, an access violation inside the module as a faulty
// module has one, when DSFAULT_CRASH is set in the environment, and else is KORVAL11's.
// The designer's tests load it with --module to kill a session mid-way.
#include <windows.h>

#include "KorvalExports.h"

extern "C" int DSFormatCommander(DWORD outline, DWORD item) {
    char flag[8] = {};
    if (GetEnvironmentVariableA("DSFAULT_CRASH", flag, sizeof flag) > 0) {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    HMODULE korval = LoadLibraryA("KORVAL11.DLL");
    auto format = reinterpret_cast<PFN_DSFormatCommander>(reinterpret_cast<void*>(
        GetProcAddress(korval, MAKEINTRESOURCEA(ORD_DSFormatCommander))));
    int answer = format != nullptr ? format(outline, item) : 0;
    FreeLibrary(korval);
    return answer;
}
