// One way to fill a list box or a combo box: list-box messages sent to a
// combo box are turned into their combo-box counterparts.  Also the record
// that the designer's two-level list of data sources and data items holds per
// row: the row's text at its start, so the list shows it, and the same record
// as the row's item data.
#pragma once

#include <windows.h>

// Whether the window's class is exactly "ComboBox" or "TVCtrlComboBox".
BOOL IsComboBoxWindow(HWND window);
// Sends the message, a list-box message as its combo-box counterpart to a combo box.
LRESULT SendListMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A row of the two-level list: 100 bytes, made by the kit, freed by the list's owner.
struct DataSourceListRecord {
    char text[80];   // zero-filled after the text
    DWORD rowKind;   // 1 a data source, 0 a data item
    DWORD reserved;  // 0
    DWORD first;     // 1 for the first row one call writes
    DWORD parentRow; // a data item's: the row of its data source
    DWORD unused;    // 0: the record's size is the owner's
};
static_assert(sizeof(DataSourceListRecord) == 100, "the list's owner reads 100 bytes");

enum { LIST_ROW_DATA_ITEM = 0, LIST_ROW_DATA_SOURCE = 1 };

// A new zero-filled record with the text (at most 80 characters), or null
// when there is no memory.  A data-source row keeps at most 79 characters, so
// that its text ends inside the text area: its row kind is no terminator.
DataSourceListRecord* NewListRecord(const char* text, DWORD rowKind, DWORD first);
// Inserts the record as the row at position (SendListMessage: LB_INSERTSTRING,
// then LB_SETITEMDATA with the index the list answered); the index, or -1
// with the record freed when the list refused it.
int InsertListRecord(HWND list, int position, DataSourceListRecord* record);
// Frees a record that NewListRecord made; anything else is left alone.
void FreeListRecord(DataSourceListRecord* record);
// For the list's owner: frees the record of every row (only records made
// here: another owner's item data stays its owner's) and empties the list.
void FreeListRecords(HWND list);
