// What the data-source protocol tests share: the modules they load by name,
// a real list box and combo box to fill, and the recording modules' record
// of the calls they received.
#pragma once

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "KListAdapter.h"
#include "RecordingSource.h"
#include "TestPaths.h"

// The module names a component's property 455 holds in these tests.
const char kRecordingModule[] = "DSRECORD.DLL";
const char kPartialModule[] = "DSPARTIAL.DLL";
const char kKorvalModule[] = "KORVAL11.DLL";
const char kMissingModule[] = "NOSUCHSOURCE.DLL";
const char kNotAModule[] = "NOTADLL.DLL";

// A file by a module's name that holds text: the loader must refuse it.
struct NotAModuleFile {
    NotAModuleFile() : path(BinaryFolder() + kNotAModule) {
        std::ofstream(path, std::ios::binary) << "This is a text file, not a module.\r\n";
    }
    ~NotAModuleFile() { DeleteFileA(path.c_str()); }
    std::string path;
};

// A list box and a drop-down combo box in a hidden window, emptied by each test.
struct ListWindows {
    ListWindows() {
        parent = CreateWindowExA(0, "STATIC", "lists", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 200, 200,
                               parent, nullptr, GetModuleHandleA(nullptr), nullptr);
        combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 200, 0,
                                200, 200, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~ListWindows() {
        FreeListRecords(list);
        FreeListRecords(combo);
        DestroyWindow(parent);
    }
    ListWindows(const ListWindows&) = delete;
    ListWindows& operator=(const ListWindows&) = delete;

    HWND parent, list, combo;
};

// The texts a list box or combo box shows, in order.
inline std::vector<std::string> ListTexts(HWND list) {
    std::vector<std::string> texts;
    LRESULT count = SendListMessage(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[512] = {};
        SendListMessage(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
        texts.push_back(text);
    }
    return texts;
}

inline std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts)
        all += (all.empty() ? "" : ",") + text;
    return all;
}

// One call a recording module received.
struct RecordedCallLine {
    std::string entry;
    std::vector<unsigned long long> values;
};

// The calls the loaded recording module of that name received, in order;
// empty when the module is not loaded.
inline std::vector<RecordedCallLine> RecordedCalls(const char* module) {
    std::vector<RecordedCallLine> calls;
    HMODULE loaded = GetModuleHandleA(module);
    if (loaded == nullptr)
        return calls;
    auto count = reinterpret_cast<PFN_RecordedCallCount>(
        reinterpret_cast<void*>(GetProcAddress(loaded, "RecordedCallCount")));
    auto call = reinterpret_cast<PFN_RecordedCall>(
        reinterpret_cast<void*>(GetProcAddress(loaded, "RecordedCall")));
    if (count == nullptr || call == nullptr)
        return calls;
    for (int i = 0; i < count(); ++i) {
        char entry[64] = {};
        unsigned long long values[8] = {};
        int n = call(i, entry, sizeof entry, values, 8);
        calls.push_back({entry, std::vector<unsigned long long>(values, values + (n > 0 ? n : 0))});
    }
    return calls;
}

inline void ResetRecording(const char* module, const char* items, const char* values,
                           int itemsAnswer = -1) {
    HMODULE loaded = GetModuleHandleA(module);
    auto reset = reinterpret_cast<PFN_ResetRecording>(reinterpret_cast<void*>(
        loaded != nullptr ? GetProcAddress(loaded, "ResetRecording") : nullptr));
    if (reset != nullptr)
        reset(items, values, itemsAnswer);
}

inline unsigned long long HandleValue(HWND window) {
    return reinterpret_cast<UINT_PTR>(window);
}
