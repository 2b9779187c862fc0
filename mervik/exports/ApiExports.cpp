// The named API of MERVIK11.DLL (MervikApi.h).
#include <algorithm>
#include <string>

#include "CopyOut.h"
#include "DesignWindows.h"
#include "ExportGuard.h"
#include "Library.h"
#include "MervikApi.h"
#include "OutlineFiles.h"
#include "ProcessStart.h"

using mervik::CopyOut;
using mervik::Guarded;
using mervik::TheLibrary;

namespace {

// A message is cut to the buffer rather than dropped: the start says what was wrong.
void CopyMessage(const std::string& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return;
    // Example: size 5 and "bad line" copy "bad " and then a NUL. A size of zero or less writes
    // nothing.
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    text.copy(buffer, length);
    buffer[length] = '\0';
}

DWORD Loaded(const mervik::LoadResult& result, int* errorLine, char* message, int messageSize) {
    // The line and the message are written whether or not an outline was loaded. The outline
    // handle is returned.
    if (errorLine != nullptr)
        *errorLine = result.line;
    CopyMessage(result.message, message, messageSize);
    return result.outline;
}

} // namespace

DWORD MervikOpenOutline(const char* name) {
    // A null name opens an outline with an empty name.
    return Guarded<DWORD>(0, [&] { return TheLibrary().OpenOutline(name ? name : ""); });
}

BOOL MervikSetCurrentOutline(DWORD outline) {
    return Guarded<BOOL>(FALSE, [&] { return BOOL(TheLibrary().SetCurrentOutline(outline)); });
}

DWORD MervikAddItem(DWORD outline, DWORD parent, int kind, const char* text) {
    return Guarded<DWORD>(0,
                          [&] { return DWORD(TheLibrary().AddItem(outline, parent, kind, text)); });
}

BOOL MervikSetItemProtected(DWORD outline, DWORD item, BOOL isProtected) {
    return Guarded<BOOL>(FALSE, [&] {
        // Any nonzero BOOL counts as true.
        return BOOL(TheLibrary().SetItemProtected(outline, item, isProtected != 0));
    });
}

DWORD MervikFindItemByName(DWORD outline, const char* name) {
    return Guarded<DWORD>(0, [&] { return DWORD(TheLibrary().FindItemByName(outline, name)); });
}

DWORD MervikLoadOutlineFile(const char* path, int* errorLine, char* message, int messageSize) {
    return Guarded<DWORD>(0, [&] {
        return Loaded(mervik::LoadOutlineFile(TheLibrary(), path), errorLine, message, messageSize);
    });
}

DWORD MervikLoadOutlineText(const char* text, int* errorLine, char* message, int messageSize) {
    return Guarded<DWORD>(0, [&] {
        // A null text returns 0 before Loaded, so errorLine and message are left untouched.
        if (text == nullptr)
            return DWORD{0};
        return Loaded(TheLibrary().LoadOutlineText(text, ""), errorLine, message, messageSize);
    });
}

BOOL MervikSaveOutlineFile(DWORD outline, const char* path) {
    return Guarded<BOOL>(
        FALSE, [&] { return BOOL(mervik::SaveOutlineFile(TheLibrary(), outline, path)); });
}

int MervikSaveFailure(char* buffer, int size) {
    return Guarded<int>(-1, [&] { return CopyOut(mervik::LastSaveFailure(), buffer, size); });
}

int MervikSaveOutlineText(DWORD outline, char* buffer, int size) {
    return Guarded<int>(-1, [&] {
        std::string text;
        // -1 when OutlineText reports failure. Otherwise CopyOut's result is returned.
        return TheLibrary().OutlineText(outline, text) ? CopyOut(text, buffer, size) : -1;
    });
}

int MervikItemPropertyText(DWORD outline, DWORD item, char* buffer, int size) {
    return Guarded<int>(-1, [&] {
        std::string text;
        return TheLibrary().PropertyText(outline, item, text) ? CopyOut(text, buffer, size) : -1;
    });
}

int MervikPrintOutline(DWORD outline, char* buffer, int size) {
    return Guarded<int>(-1, [&] {
        std::string text;
        return TheLibrary().PrintedOutline(outline, text) ? CopyOut(text, buffer, size) : -1;
    });
}

HWND MervikOpenDesignWindows(DWORD outline, DWORD item) {
    return Guarded<HWND>(nullptr,
                         [&] { return mervik::DesignWindows::Instance().Open(outline, item); });
}

DWORD MervikLiveStringCount(void) {
    // Only caller-owned strings are counted, so a caller can tell whether it leaked one.
    return Guarded<DWORD>(0, [&] { return static_cast<DWORD>(TheLibrary().LiveCallerStrings()); });
}

int MervikNotificationCount(DWORD outline, DWORD item, int kind) {
    return Guarded<int>(-1, [&] { return TheLibrary().Notifications(outline, item, kind); });
}

void MervikSetExecuteAnswer(BOOL answer, DWORD result) {
    Guarded([&] { TheLibrary().SetExecuteAnswer(answer != 0, result); });
}

DWORD MervikItemModifiedFlags(DWORD outline, DWORD item) {
    return Guarded<DWORD>(0, [&] { return DWORD(TheLibrary().ItemModifiedFlags(outline, item)); });
}

void MervikSetExecuteStarts(BOOL start) {
    // A true value installs StartProcess as the command starter, and a false value removes any
    // starter.
    Guarded([&] { TheLibrary().SetCommandStarter(start != 0 ? mervik::StartProcess : nullptr); });
}

int MervikLastExecuted(char* buffer, int size) {
    return Guarded<int>(-1, [&] { return CopyOut(TheLibrary().LastExecuted(), buffer, size); });
}
