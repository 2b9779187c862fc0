// The string, string-array and run operations of MERVIK11.DLL.
#include "ExportGuard.h"
#include "HostOutline.h"
#include "Library.h"

using mervik::Answer;
using mervik::Guarded;
using mervik::TheLibrary;

BOOL WINAPI HostSetStringSize(HOSTSTR* h, DWORD bytes) {
    return Guarded<BOOL>(FALSE, [&] {
        // DWORD is 32 bits in both widths, as the library's handles are.
        static_assert(sizeof(HOSTSTR) == sizeof(uint32_t), "handles are 32-bit");
        // HandleSlot copies *h into a 32-bit value and passes its address to the library, or null
        // when h is null. It writes the value back to *h when the temporary ends after
        // SetStringSize returns, and also when it throws.
        return Answer(TheLibrary().SetStringSize(mervik::HandleSlot<HOSTSTR>(h).get(), bytes));
    });
}

char* WINAPI HostLockString(HOSTSTR h, DWORD* length) {
    return Guarded<char*>(nullptr, [&] {
        uint32_t size = 0;
        // size starts at 0, so a length is still written if LockString leaves it unset.
        char* text = TheLibrary().LockString(h, &size);
        // length, when given, is written only after LockString returns; a throw leaves it
        // untouched.
        if (length != nullptr)
            *length = size;
        return text;
    });
}

BOOL WINAPI HostFreeString(HOSTSTR h) {
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().FreeString(h)); });
}

HOSTSTR WINAPI HostConvertText(HOSTSTR h) {
    return Guarded<HOSTSTR>(0, [&] { return TheLibrary().ConvertText(h); });
}

HOSTSTR WINAPI HostGetStringById(int id) {
    return Guarded<HOSTSTR>(0, [&] { return TheLibrary().StringById(id); });
}

HOSTSTRARRAY WINAPI HostCreateStringArray(int initialCount) {
    // Returns the array's handle, or 0 when the library throws.
    return Guarded<HOSTSTRARRAY>(0, [&] { return TheLibrary().CreateStringArray(initialCount); });
}

BOOL WINAPI HostResizeStringArray(HOSTSTRARRAY a, int first, int count) {
    return Guarded<BOOL>(FALSE,
                         [&] { return Answer(TheLibrary().ResizeStringArray(a, first, count)); });
}

BOOL WINAPI HostSetArrayString(HOSTSTRARRAY a, HOSTSTR h, int index) {
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().SetArrayString(a, h, index)); });
}

BOOL WINAPI HostGetArrayString(HOSTSTRARRAY a, HOSTSTR* h, int index) {
    return Guarded<BOOL>(FALSE, [&] {
        // The handle the library stores for index reaches *h when the slot temporary ends, the
        // same way as in HostSetStringSize.
        return Answer(TheLibrary().GetArrayString(a, mervik::HandleSlot<HOSTSTR>(h).get(), index));
    });
}

BOOL WINAPI HostDestroyStringArray(HOSTSTRARRAY a) {
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().DestroyStringArray(a)); });
}

BOOL WINAPI HostSetExecuting(BOOL executing) {
    // Any nonzero BOOL marks the library as executing.
    return Guarded<BOOL>(FALSE, [&] { return Answer(TheLibrary().SetExecuting(executing != 0)); });
}

BOOL WINAPI HostExecute(const char* command, int mode, DWORD* result) {
    return Guarded<BOOL>(FALSE, [&] {
        // result goes through HandleSlot<DWORD> in the same way, so a null result passes null to
        // Execute and is never written.
        return Answer(TheLibrary().Execute(command, mode, mervik::HandleSlot<DWORD>(result).get()));
    });
}
