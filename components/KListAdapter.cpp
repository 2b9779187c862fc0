/*
 * Lets one set of list-box calls fill either a list box or a combo box, and makes, inserts and
 * frees the 100-byte row records of the data-source list. SendListMessage checks the window's
 * class on every call and swaps a list-box message for its combo-box twin from a fixed table.
 * NewListRecord allocates a record and registers it in a process-wide set. InsertListRecord adds
 * it as both row text and item data. FreeListRecord and FreeListRecords free only records still in
 * that set, so another owner's item data and records already freed are left alone.
 */
#include "KListAdapter.h"

#include <cstring>
#include <set>

namespace {
// Every other message goes to a combo box unchanged.
struct Translation {
    UINT listBox;
    UINT comboBox;
};
// The first match wins; a message not in the table, such as LB_GETTEXTLEN, is sent to a combo box
// unchanged.
const Translation kTranslations[] = {
    {LB_ADDSTRING, CB_ADDSTRING},       {LB_INSERTSTRING, CB_INSERTSTRING},
    {LB_DELETESTRING, CB_DELETESTRING}, {LB_RESETCONTENT, CB_RESETCONTENT},
    {LB_SETCURSEL, CB_SETCURSEL},       {LB_GETCURSEL, CB_GETCURSEL},
    {LB_GETTEXT, CB_GETLBTEXT},         {LB_GETCOUNT, CB_GETCOUNT},
    {LB_FINDSTRING, CB_FINDSTRING},     {LB_GETITEMDATA, CB_GETITEMDATA},
    {LB_SETITEMDATA, CB_SETITEMDATA},
};

// The records this adapter made and has not freed: a list may hold another
// owner's item data, which is no record of ours and must not be freed here.
std::set<const DataSourceListRecord*>& LiveRecords() {
    static std::set<const DataSourceListRecord*> records;
    return records;
}
} // namespace

BOOL IsComboBoxWindow(HWND window) {
    // The comparison is exact and case-sensitive; a class name longer than the buffer comes back
    // truncated and matches neither name.
    char name[40] = {};
    if (window == nullptr || GetClassNameA(window, name, sizeof name) == 0)
        return 0;
    return std::strcmp(name, "ComboBox") == 0 || std::strcmp(name, "TVCtrlComboBox") == 0;
}

LRESULT SendListMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsComboBoxWindow(window))
        for (const Translation& t : kTranslations)
            if (t.listBox == message) {
                message = t.comboBox;
                break;
            }
    return SendMessageA(window, message, wParam, lParam);
}

DataSourceListRecord* NewListRecord(const char* text, DWORD rowKind, DWORD first) {
    // LPTR zero-fills the block, so the text's tail, reserved, parentRow and unused start at 0.
    auto* record =
        static_cast<DataSourceListRecord*>(LocalAlloc(LPTR, sizeof(DataSourceListRecord)));
    if (record == nullptr)
        return nullptr;
    // If registering throws, the block is freed and null is returned, so no record exists that
    // FreeListRecord would refuse to free.
    try {
        LiveRecords().insert(record);
    } catch (...) {
        LocalFree(record);
        return nullptr;
    }
    // A data item's rowKind is 0, so its first byte ends an 80-character text. A data source's
    // rowKind is 1, so its text keeps one zero byte: a 100-character text is cut to 80 for an item
    // and to 79 for a source.
    size_t room = rowKind == LIST_ROW_DATA_ITEM ? sizeof record->text : sizeof record->text - 1;
    if (text != nullptr)
        std::strncpy(record->text, text, room);
    record->rowKind = rowKind;
    record->first = first;
    return record;
}

int InsertListRecord(HWND list, int position, DataSourceListRecord* record) {
    // The record's address goes in as the row's string, so the list reads the text at its start.
    LRESULT index =
        SendListMessage(list, LB_INSERTSTRING, WPARAM(position), reinterpret_cast<LPARAM>(record));
    if (index < 0) { // LB_ERR and LB_ERRSPACE, as their combo-box twins
        FreeListRecord(record);
        return -1;
    }
    // The item data is set at the index the list answered, not at the requested position, since -1
    // appends.
    SendListMessage(list, LB_SETITEMDATA, WPARAM(index), reinterpret_cast<LPARAM>(record));
    return int(index);
}

void FreeListRecord(DataSourceListRecord* record) {
    // The set's erase returns 0 for a pointer that was not made here or was freed already, so such
    // a pointer is never passed to LocalFree.
    if (record != nullptr && LiveRecords().erase(record) != 0)
        LocalFree(record);
}

void FreeListRecords(HWND list) {
    if (list == nullptr || !IsWindow(list))
        return;
    LRESULT count = SendListMessage(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT data = SendListMessage(list, LB_GETITEMDATA, WPARAM(i), 0);
        // A combo box's CB_ERR has the same value as LB_ERR, so failed reads are skipped for both
        // window kinds.
        if (data != 0 && data != LB_ERR)
            FreeListRecord(reinterpret_cast<DataSourceListRecord*>(data));
    }
    // The list is emptied after the frees, so no row is left pointing at a freed record.
    SendListMessage(list, LB_RESETCONTENT, 0, 0);
}
