/*
 * Shows a copybook's data items in a modal box built at run time: PickInputs hands a Preview of
 * pointers to RunModalBox, the dialog procedure keeps it in DWLP_USER, Fill lays out and fills the
 * controls on WM_INITDIALOG, and Collect reads the ticks when OK is chosen. Each data item is a
 * check-box row of a list view with its DSITEMS name, STR or NUM, length and COBOL name with line;
 * a list box below lists the entries that gave no item, made only when there are some. The ticked
 * rows' COBOL names end up in the caller's inputs.
 */
#include "CopybookPreview.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "ModalBox.h"

namespace {

// kSkippedId follows at 201; the static labels take -1 since nothing looks them up.
enum { kItemsId = 200, kSkippedId };
constexpr int kMargin = 8;
constexpr int kLabelHeight = 16;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;

// Pointers to the caller's file name, reading and inputs, valid only while PickInputs waits on the
// box.
struct Preview {
    const std::string* file;
    const copybook::Reading* reading;
    std::vector<std::string>* inputs;
};

// The list view and the list box get a sunken client edge; every control takes the default GUI
// font.
HWND Control(HWND dialog, const char* className, const char* text, DWORD style, int x, int y,
             int width, int height, int id) {
    DWORD exStyle =
        std::strcmp(className, WC_LISTVIEWA) == 0 || std::strcmp(className, "LISTBOX") == 0
            ? WS_EX_CLIENTEDGE
            : 0;
    return BoxControl(dialog, className, text, style, exStyle, x, y, width, height, id,
                      static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

void AddColumn(HWND list, int index, const char* title, int width) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<char*>(title);
    column.cx = width;
    SendMessageA(list, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
}

// Column 0 inserts the row and the others set its subitem texts, so a row's column 0 must be set
// before its other columns.
void SetCell(HWND list, int row, int column, const std::string& text) {
    LVITEMA cell = {};
    cell.mask = LVIF_TEXT;
    cell.iItem = row;
    cell.iSubItem = column;
    cell.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, column == 0 ? LVM_INSERTITEMA : LVM_SETITEMTEXTA, row,
                 reinterpret_cast<LPARAM>(&cell));
}

void Fill(HWND dialog, const Preview& preview) {
    const copybook::Reading& reading = *preview.reading;
    SetWindowTextA(dialog, ("Data items from " + *preview.file).c_str());
    RECT client;
    GetClientRect(dialog, &client);
    int width = client.right - 2 * kMargin;
    // The skipped list, its label and gap take room only when some entry gave no item.
    int skippedHeight = reading.skipped.empty() ? 0 : 90;
    int buttonsTop = client.bottom - kMargin - kButtonHeight;
    int listTop = kMargin + kLabelHeight;
    // The list fills from under its label down to the buttons, less the skipped block; with a
    // client 400 high, buttonsTop is 368 and with skipped entries listBottom is 368-8-106 = 254.
    int listBottom = buttonsTop - kMargin - (skippedHeight ? skippedHeight + kLabelHeight : 0);

    Control(dialog, "STATIC", "Tick the items the program takes as inputs; the others are outputs:",
            0, kMargin, kMargin, width, kLabelHeight, -1);
    HWND list = Control(dialog, WC_LISTVIEWA, "",
                        WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, kMargin,
                        listTop, width, listBottom - listTop, kItemsId);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT,
                 LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    AddColumn(list, 0, "DSITEMS name", 170);
    AddColumn(list, 1, "STR/NUM", 70);
    AddColumn(list, 2, "length", 50);
    // The first three columns take 290 pixels; the last takes the width less 310, but never under
    // 100, so a width of 600 gives it 290.
    AddColumn(list, 3, "COBOL name (line)", std::max(100, width - 310));
    for (std::size_t i = 0; i < reading.items.size(); ++i) {
        const copybook::DataItem& item = reading.items[i];
        int row = static_cast<int>(i);
        SetCell(list, row, 0, item.name);
        SetCell(list, row, 1, item.string ? "STR" : "NUM");
        SetCell(list, row, 2, std::to_string(item.length));
        SetCell(list, row, 3, item.cobolName + " (" + std::to_string(item.line) + ")");
    }
    // The first row is focused and selected so that the keys work on the list at once; an empty
    // list has no row to mark.
    if (!reading.items.empty()) {
        LVITEMA state = {};
        state.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
        state.state = LVIS_FOCUSED | LVIS_SELECTED;
        SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    }
    // Placed under the items list at listBottom plus the margin, its label then the list box,
    // which is 90 less the margin high.
    if (skippedHeight != 0) {
        Control(dialog, "STATIC", "Entries that give no data item:", 0, kMargin,
                listBottom + kMargin, width, kLabelHeight, -1);
        HWND skipped = Control(dialog, "LISTBOX", "", WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                               kMargin, listBottom + kMargin + kLabelHeight, width,
                               skippedHeight - kMargin, kSkippedId);
        for (const copybook::SkippedEntry& entry : reading.skipped) {
            std::string line = (entry.cobolName.empty() ? "(unnamed)" : entry.cobolName) + " (" +
                               std::to_string(entry.line) + "): " + entry.reason;
            SendMessageA(skipped, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        }
    }
    Control(dialog, "BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON,
            client.right - 2 * (kMargin + kButtonWidth), buttonsTop, kButtonWidth, kButtonHeight,
            IDOK);
    Control(dialog, "BUTTON", "Cancel", WS_TABSTOP, client.right - kMargin - kButtonWidth,
            buttonsTop, kButtonWidth, kButtonHeight, IDCANCEL);
    SetFocus(list);
}

// Run before EndDialog, while the list and its check boxes can still be read; row i of the list is
// items[i] since Fill inserted them in order.
void Collect(HWND dialog, const Preview& preview) {
    HWND list = GetDlgItem(dialog, kItemsId);
    const std::vector<copybook::DataItem>& items = preview.reading->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The state image: 1 unticked, 2 ticked.
        UINT state = static_cast<UINT>(
            SendMessageA(list, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK));
        // The state image index sits in bits 12 to 15 of the item state, so shifting by 12 gives
        // it.
        if ((state >> 12) != 2)
            continue;
        // The items an OCCURS repeats share their entry: it is named once.
        const std::string& name = items[i].cobolName;
        if (std::find(preview.inputs->begin(), preview.inputs->end(), name) ==
            preview.inputs->end())
            preview.inputs->push_back(name);
    }
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // The Preview pointer comes in as lParam and is kept in the window so that WM_COMMAND can
        // find it.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        Fill(dialog, *reinterpret_cast<Preview*>(lParam));
        // FALSE keeps the dialog manager from moving the focus Fill set.
        return FALSE; // the focus is on the list already
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            Collect(dialog, *reinterpret_cast<Preview*>(GetWindowLongPtrA(dialog, DWLP_USER)));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        // Any other command, such as a click in the list, is left to the default handling.
        return EndOnCancel(dialog, wParam) ? TRUE : FALSE;
    default:
        return FALSE;
    }
}

} // namespace

bool PickInputs(HWND owner, const std::string& file, const copybook::Reading& reading,
                std::vector<std::string>& inputs) {
    // Cleared first, so a cancel leaves it empty.
    inputs.clear();
    Preview preview = {&file, &reading, &inputs};
    // 320 by 220 dialog units; the answer is IDOK or IDCANCEL from the procedure.
    INT_PTR answer = RunModalBox(owner, 320, 220, DialogProc, reinterpret_cast<LPARAM>(&preview));
    return answer == IDOK;
}
