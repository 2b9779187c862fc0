// The named API of MERVIK11.DLL (MervikApi.h).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "DesignWindows.h"
#include "ExportGuard.h"
#include "Library.h"
#include "MervikApi.h"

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

DWORD Load(const std::string& text, const std::string& name, int* errorLine, char* message,
           int messageSize) {
    mervik::LoadResult result = TheLibrary().LoadOutlineText(text, name);
    if (errorLine != nullptr)
        *errorLine = result.line;
    CopyOut(result.message, message, messageSize);
    return result.outline;
}

} // namespace

DWORD MervikOpenOutline(const char* name) {
    return Guarded<DWORD>(0, [&] { return TheLibrary().OpenOutline(name ? name : ""); });
}

BOOL MervikSetCurrentOutline(DWORD outline) {
    return Guarded<BOOL>(FALSE, [&] { return BOOL(TheLibrary().SetCurrentOutline(outline)); });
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
        return BOOL(TheLibrary().SetItemProtected(outline, item, isProtected != 0));
    });
}

DWORD MervikFindItemByName(DWORD outline, const char* name) {
    return Guarded<DWORD>(0, [&] { return DWORD(TheLibrary().FindItemByName(outline, name)); });
}

DWORD MervikLoadOutlineFile(const char* path, int* errorLine, char* message, int messageSize) {
    return Guarded<DWORD>(0, [&] {
        if (errorLine != nullptr)
            *errorLine = 0;
        std::ifstream file(path != nullptr ? path : "", std::ios::binary);
        if (!file) {
            CopyOut("cannot open the file", message, messageSize);
            return DWORD{0};
        }
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return Load(text, path, errorLine, message, messageSize);
    });
}

DWORD MervikLoadOutlineText(const char* text, int* errorLine, char* message, int messageSize) {
    return Guarded<DWORD>(0, [&] {
        if (text == nullptr)
            return DWORD{0};
        return Load(text, "", errorLine, message, messageSize);
    });
}

BOOL MervikSaveOutlineFile(DWORD outline, const char* path) {
    return Guarded<BOOL>(FALSE, [&] {
        std::string text;
        if (path == nullptr || !TheLibrary().OutlineText(outline, text))
            return FALSE;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        if (!file)
            return FALSE;
        return BOOL(TheLibrary().MarkSaved(outline));
    });
}

int MervikSaveOutlineText(DWORD outline, char* buffer, int size) {
    return Guarded<int>(-1, [&] {
        std::string text;
        return TheLibrary().OutlineText(outline, text) ? CopyOut(text, buffer, size) : -1;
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
    return static_cast<DWORD>(TheLibrary().LiveCallerStrings());
}

int MervikNotificationCount(DWORD outline, DWORD item, int kind) {
    return Guarded<int>(-1, [&] { return TheLibrary().Notifications(outline, item, kind); });
}

void MervikSetExecuteAnswer(BOOL answer, DWORD result) {
    TheLibrary().SetExecuteAnswer(answer != 0, result);
}

DWORD MervikItemModifiedFlags(DWORD outline, DWORD item) {
    return Guarded<DWORD>(0, [&] { return DWORD(TheLibrary().ItemModifiedFlags(outline, item)); });
}

void MervikSetExecuteStarts(BOOL start) {
    TheLibrary().SetExecuteStarts(start != 0);
}

int MervikLastExecuted(char* buffer, int size) {
    return Guarded<int>(-1, [&] { return CopyOut(TheLibrary().LastExecuted(), buffer, size); });
}
