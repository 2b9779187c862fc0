// The named API of MERVIK11.DLL (MervikApi.h).
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "DesignWindows.h"
#include "ExportGuard.h"
#include "ItemKinds.h"
#include "Library.h"
#include "MervikApi.h"
#include "OutlineFile.h"
#include "OutlinePrinter.h"
#include "WholeFile.h"

using mervik::Guarded;
using mervik::TheLibrary;

namespace {

int CopyOut(const std::string& text, char* buffer, int size) {
    if (buffer != nullptr && size > 0 && text.size() < static_cast<std::size_t>(size)) {
        text.copy(buffer, text.size());
        buffer[text.size()] = '\0';
    }
    return text.size() > 0x7FFFFFFF ? -1 : static_cast<int>(text.size());
}

// A message is cut to the buffer rather than dropped: the start says what was wrong.
void CopyMessage(const std::string& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return;
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    text.copy(buffer, length);
    buffer[length] = '\0';
}

DWORD Loaded(const mervik::LoadResult& result, int* errorLine, char* message, int messageSize) {
    if (errorLine != nullptr)
        *errorLine = result.line;
    CopyMessage(result.message, message, messageSize);
    return result.outline;
}

// Why the process's last save failed; empty after one that succeeded.
std::string& SaveFailure() {
    static std::string reason;
    return reason;
}

} // namespace

DWORD MervikOpenOutline(const char* name) {
    return Guarded<DWORD>(0, [&] { return TheLibrary().outlines.Open(name ? name : ""); });
}

BOOL MervikSetCurrentOutline(DWORD outline) {
    return Guarded<BOOL>(FALSE, [&] {
        if (TheLibrary().outlines.FindOutline(outline) == nullptr)
            return FALSE;
        TheLibrary().outlines.current = outline;
        return TRUE;
    });
}

DWORD MervikAddItem(DWORD outline, DWORD parent, int kind, const char* text) {
    return Guarded<DWORD>(0, [&] {
        mervik::Library& library = TheLibrary();
        DWORD item = library.InsertItem(outline, parent, library.LastChild(outline, parent), kind);
        if (item != 0 && text != nullptr && !library.SetItemText(outline, item, text, mervik::LineCount(text))) {
            library.DeleteItem(outline, item); // no item without the text it was asked for
            return DWORD{0};
        }
        return item;
    });
}

BOOL MervikSetItemProtected(DWORD outline, DWORD item, BOOL isProtected) {
    return Guarded<BOOL>(FALSE, [&] {
        mervik::Item* found = TheLibrary().outlines.FindItem(outline, item);
        if (found == nullptr)
            return FALSE;
        found->isProtected = isProtected != 0;
        return TRUE;
    });
}

DWORD MervikFindItemByName(DWORD outline, const char* name) {
    return Guarded<DWORD>(0, [&] {
        mervik::Outline* open = TheLibrary().outlines.FindOutline(outline);
        if (open == nullptr || name == nullptr)
            return DWORD{0};
        DWORD found = 0;
        mervik::WalkSubtree(*open->root, [&](mervik::Item& item) {
            if (found == 0 && item.kind != kind::Comment &&
                mervik::NameOfText(item.text) == name)
                found = item.handle;
        });
        return found;
    });
}

DWORD MervikLoadOutlineFile(const char* path, int* errorLine, char* message, int messageSize) {
    return Guarded<DWORD>(0, [&] {
        mervik::LoadResult refused;
        refused.message = "not enough memory to load the file";
        try {
            std::string text;
            mervik::FileFailure failure;
            if (path == nullptr) {
                refused.message = "no file named";
            } else if (!mervik::ReadWholeFile(path, text, failure)) {
                refused.message = failure.reason;
            } else {
                return Loaded(mervik::LoadOutlineFileText(TheLibrary().outlines, text, path),
                              errorLine, message, messageSize);
            }
        } catch (const std::bad_alloc&) {
        }
        return Loaded(refused, errorLine, message, messageSize);
    });
}

DWORD MervikLoadOutlineText(const char* text, int* errorLine, char* message, int messageSize) {
    return Guarded<DWORD>(0, [&] {
        if (text == nullptr)
            return DWORD{0};
        return Loaded(mervik::LoadOutline(TheLibrary().outlines, text, ""), errorLine, message,
                      messageSize);
    });
}

BOOL MervikSaveOutlineFile(DWORD outline, const char* path) {
    mervik::FileFailure failure;
    BOOL saved = Guarded<BOOL>(FALSE, [&] {
        mervik::Outline* open = TheLibrary().outlines.FindOutline(outline);
        if (open == nullptr || path == nullptr || *path == '\0') {
            failure.error = open == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER;
            failure.reason = open == nullptr ? "no such outline" : "no file named";
            return FALSE;
        }
        failure.error = ERROR_NOT_ENOUGH_MEMORY; // what a throw below leaves
        failure.reason = "not enough memory for the outline's text";
        if (!mervik::ReplaceFileWhole(path, mervik::SaveOutline(*open), failure))
            return FALSE;
        open->modified = false;
        return TRUE;
    });
    try {
        SaveFailure() = saved ? std::string() : failure.reason;
    } catch (...) {
        SaveFailure().clear();
    }
    if (!saved)
        SetLastError(failure.error);
    return saved;
}

int MervikSaveFailure(char* buffer, int size) {
    return Guarded<int>(-1, [&] { return CopyOut(SaveFailure(), buffer, size); });
}

int MervikSaveOutlineText(DWORD outline, char* buffer, int size) {
    return Guarded<int>(-1, [&] {
        mervik::Outline* open = TheLibrary().outlines.FindOutline(outline);
        return open != nullptr ? CopyOut(mervik::SaveOutline(*open), buffer, size) : -1;
    });
}

int MervikPrintOutline(DWORD outline, char* buffer, int size) {
    return Guarded<int>(-1, [&] {
        mervik::Outline* open = TheLibrary().outlines.FindOutline(outline);
        return open != nullptr ? CopyOut(mervik::PrintOutline(*open), buffer, size) : -1;
    });
}

HWND MervikOpenDesignWindows(DWORD outline, DWORD item) {
    return Guarded<HWND>(nullptr,
                         [&] { return mervik::DesignWindows::Instance().Open(outline, item); });
}

DWORD MervikLiveStringCount(void) {
    return static_cast<DWORD>(TheLibrary().strings.LiveCallerStrings());
}

int MervikNotificationCount(DWORD outline, DWORD item, int kind) {
    return Guarded<int>(-1, [&] { return TheLibrary().Notifications(outline, item, kind); });
}

void MervikSetExecuteAnswer(BOOL answer, DWORD result) {
    TheLibrary().run.answer = answer != 0;
    TheLibrary().run.result = result;
}

DWORD MervikItemModifiedFlags(DWORD outline, DWORD item) {
    return Guarded<DWORD>(0, [&] {
        const mervik::Item* found = TheLibrary().outlines.FindItem(outline, item);
        return found != nullptr ? DWORD(found->modifiedFlags) : DWORD(0);
    });
}

void MervikSetExecuteStarts(BOOL start) {
    TheLibrary().run.starts = start != 0;
}

int MervikLastExecuted(char* buffer, int size) {
    return Guarded<int>(-1, [&] { return CopyOut(TheLibrary().run.lastCommand, buffer, size); });
}
