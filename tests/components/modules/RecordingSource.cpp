// A data-source module for the protocol tests: it answers every entry of the
// protocol that its export table lists and records each call with the
// values it was passed, so a test reads back what the importer called, in
// what order and with what.  Built twice: with all nine entries, and with
// only a plain items entry and the commander formatting.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "HostOutline.h"
#include "RecordingSource.h"

namespace {

// One call as recorded: the entry's name and its arguments, each widened to 64 bits so that window
// handles and DWORDs share one list.
struct Call {
    std::string entry;
    std::vector<unsigned long long> values;
};

// Grows with every entry call, in call order, until ResetRecording clears it; RecordedCall reads
// it by index.
std::vector<Call> g_calls;
// What the items entries store until a ResetRecording replaces it; g_values does the same for the
// values entries.
std::vector<std::string> g_items = {"CUST_NO", "CUST_NAME", "BALANCE"};
std::vector<std::string> g_values = {"Open", "Closed"};
// -1 makes Items answer the number actually stored; any other value is answered instead, whatever
// was stored.
int g_itemsAnswer = -1;

unsigned long long Value(HWND window) {
    return reinterpret_cast<UINT_PTR>(window);
}

void Record(const char* entry, std::vector<unsigned long long> values) {
    g_calls.push_back({entry, std::move(values)});
}

// Splits on line feeds only: null or "" gives no parts, "A\nB" gives {"A","B"} and "A\n" gives
// {"A",""}.
std::vector<std::string> Split(const char* text) {
    std::vector<std::string> parts;
    if (text == nullptr || *text == '\0')
        return parts;
    std::string all(text);
    size_t start = 0;
    for (size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
        parts.push_back(all.substr(start, end - start));
    parts.push_back(all.substr(start));
    return parts;
}

// Puts the texts into the array from index 0 on, as the importer reads them.
int Append(DWORD array, const std::vector<std::string>& texts) {
    // The array is sized once for all the texts; an empty list skips the resize and answers 0, and
    // a failed resize answers 0 with nothing stored.
    if (!texts.empty() && !HostResizeStringArray(array, 0, int(texts.size())))
        return 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        HOSTSTR text = 0;
        // The size counts the terminating zero; on failure the answer is the number of texts
        // already stored, i.
        if (!HostSetStringSize(&text, DWORD(texts[i].size() + 1)))
            return int(i);
        std::memcpy(HostLockString(text, nullptr), texts[i].c_str(), texts[i].size() + 1);
        // A string the array refuses is freed here, and the answer is again the count stored
        // before it.
        if (!HostSetArrayString(array, text, int(i))) {
            HostFreeString(text);
            return int(i);
        }
    }
    return int(texts.size());
}

int Items(DWORD array) {
    int stored = Append(array, g_items);
    return g_itemsAnswer >= 0 ? g_itemsAnswer : stored;
}

// The class name picks the message, since a combo box takes CB_ADDSTRING and a list box
// LB_ADDSTRING; the answer is 2 whatever SendMessageA returns.
int Commands(HWND list) {
    char name[40] = {};
    GetClassNameA(list, name, sizeof name);
    bool combo = lstrcmpiA(name, "ComboBox") == 0;
    for (const char* command : {"Run", "Stop"})
        SendMessageA(list, combo ? CB_ADDSTRING : LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(command));
    return 2;
}

} // namespace

extern "C" {

// Each entry records its arguments first, so a call is seen even when its answer is wrong.
int DSEnumItems(HWND component, DWORD array) {
    Record("DSEnumItems", {Value(component), array});
    return Items(array);
}

int DSEnumItemsItem(DWORD outline, DWORD item, DWORD array) {
    Record("DSEnumItemsItem", {outline, item, array});
    return Items(array);
}

int DSEnumCommands(HWND component, HWND list) {
    Record("DSEnumCommands", {Value(component), Value(list)});
    return Commands(list);
}

int DSEnumCommandsItem(DWORD outline, DWORD item, HWND list) {
    Record("DSEnumCommandsItem", {outline, item, Value(list)});
    return Commands(list);
}

int DSEnumValues(DWORD array, HWND component, DWORD key) {
    Record("DSEnumValues", {array, Value(component), key});
    return Append(array, g_values);
}

int DSEnumValuesItem(DWORD array, DWORD outline, DWORD item, DWORD key) {
    Record("DSEnumValuesItem", {array, outline, item, key});
    return Append(array, g_values);
}

int DSFormatVisualizer(DWORD outline, DWORD item, DWORD source, DWORD option) {
    Record("DSFormatVisualizer", {outline, item, source, option});
    return RECORDING_VISUALIZER_ANSWER;
}

int DSFormatCommander(DWORD outline, DWORD item) {
    Record("DSFormatCommander", {outline, item});
    return RECORDING_COMMANDER_ANSWER;
}

// A negative kind is recorded wrapped: -1 becomes 4294967295.
int DSIsValidVisualizer(int kind, int value) {
    Record("DSIsValidVisualizer", {DWORD(kind), DWORD(value)});
    return kind == RECORDING_VALID_KIND ? 1 : 0;
}

int RecordedCallCount(void) {
    return int(g_calls.size());
}

// Answers -1 for an index out of range or no entry buffer; the name is cut to entrySize - 1
// characters, and at most valueRoom values are copied while the full count is returned, so a
// caller can tell it got fewer.
int RecordedCall(int index, char* entry, int entrySize, unsigned long long* values, int valueRoom) {
    if (index < 0 || index >= int(g_calls.size()) || entry == nullptr || entrySize <= 0)
        return -1;
    const Call& call = g_calls[size_t(index)];
    lstrcpynA(entry, call.entry.c_str(), entrySize);
    for (int i = 0; i < int(call.values.size()) && i < valueRoom; ++i)
        values[i] = call.values[size_t(i)];
    return int(call.values.size());
}

// Nothing else clears the record, so calls pile up across tests until this runs.
void ResetRecording(const char* items, const char* values, int itemsAnswer) {
    g_calls.clear();
    g_items = Split(items);
    g_values = Split(values);
    g_itemsAnswer = itemsAnswer;
}

} // extern "C"
