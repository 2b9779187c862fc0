// One piece of code filling list boxes and combo boxes alike.
#include <gtest/gtest.h>

#include "KListAdapter.h"
#include "SourceModules.h"

namespace {

// A window of a class of our own, registered for the test under the given module.
struct OwnClassWindow {
    OwnClassWindow(const char* className, HINSTANCE instance) : name(className), module(instance) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = module;
        wc.lpszClassName = className;
        RegisterClassA(&wc);
        window = CreateWindowExA(0, className, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, module,
                                 nullptr);
    }
    ~OwnClassWindow() {
        DestroyWindow(window);
        UnregisterClassA(name, module);
    }
    const char* name;
    HINSTANCE module;
    HWND window;
};

TEST(ListAdapter, OnlyTheTwoComboBoxClassNamesCountExactly) {
    ListWindows lists;
    HINSTANCE self = GetModuleHandleA(nullptr);
    // A class whose name differs only in letter case is registered under another module.
    HMODULE other = LoadLibraryA(kRecordingModule);
    ASSERT_NE(nullptr, other);
    {
        OwnClassWindow tree("TVCtrlComboBox", self), upper("tvctrlcombobox", other),
            longer("ComboBoxEx", self);
        ASSERT_NE(nullptr, upper.window);
        const struct {
            HWND window;
            BOOL combo;
        } cases[] = {{lists.combo, 1},
                     {tree.window, 1},
                     {upper.window, 0},
                     {longer.window, 0},
                     {lists.list, 0},
                     {nullptr, 0},
                     {reinterpret_cast<HWND>(0x7ff0), 0}};
        for (const auto& c : cases) {
            char name[64] = {};
            GetClassNameA(c.window, name, sizeof name);
            EXPECT_EQ(c.combo, IsComboBoxWindow(c.window)) << name;
        }
    }
    FreeLibrary(other);
}

TEST(ListAdapter, ListBoxMessagesReachAComboBoxAsItsOwn) {
    ListWindows lists;
    for (HWND box : {lists.list, lists.combo}) {
        EXPECT_EQ(0, SendListMessage(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Beta")));
        EXPECT_EQ(0, SendListMessage(box, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("Alpha")));
        SendListMessage(box, LB_SETITEMDATA, 1, 42);
        EXPECT_EQ(42, SendListMessage(box, LB_GETITEMDATA, 1, 0));
        EXPECT_EQ(1,
                  SendListMessage(box, LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>("Be")));
        SendListMessage(box, LB_SETCURSEL, 1, 0);
        EXPECT_EQ(1, SendListMessage(box, LB_GETCURSEL, 0, 0));
        char text[16] = {};
        SendListMessage(box, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ("Alpha", text);
        SendListMessage(box, LB_DELETESTRING, 0, 0);
        EXPECT_EQ("Beta", Joined(ListTexts(box)));
        SendListMessage(box, LB_RESETCONTENT, 0, 0);
        EXPECT_EQ(0, SendListMessage(box, LB_GETCOUNT, 0, 0));
    }
    // A list-box message without a counterpart in the table goes unchanged:
    // the combo box does not know it.
    SendListMessage(lists.combo, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Gamma"));
    SendListMessage(lists.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Gamma"));
    EXPECT_EQ(5, SendListMessage(lists.list, LB_GETTEXTLEN, 0, 0));
    EXPECT_EQ(0, SendListMessage(lists.combo, LB_GETTEXTLEN, 0, 0));
    EXPECT_EQ(5, SendMessageA(lists.combo, CB_GETLBTEXTLEN, 0, 0));
}

TEST(ListAdapter, RecordsKeepTheirTextInsideTheirTextArea) {
    std::string name(100, 'N');
    DataSourceListRecord* item = NewListRecord(name.c_str(), LIST_ROW_DATA_ITEM, 1);
    DataSourceListRecord* source = NewListRecord(name.c_str(), LIST_ROW_DATA_SOURCE, 0);
    ASSERT_NE(nullptr, item);
    ASSERT_NE(nullptr, source);
    // An item row's 80 characters end at its row kind, 0; a source row's row
    // kind is 1, so its text ends one character earlier.
    EXPECT_EQ(name.substr(0, 80), std::string(item->text));
    EXPECT_EQ(name.substr(0, 79), std::string(source->text));
    EXPECT_EQ(1u, item->first);
    EXPECT_EQ(1u, source->rowKind);
    EXPECT_EQ(0u, source->reserved);
    FreeListRecord(item);
    FreeListRecord(source);

    ListWindows lists;
    EXPECT_EQ(-1, InsertListRecord(lists.list, 5, NewListRecord("x", 0, 0)))
        << "a position past the end is refused and the record freed";
}

// Rows of another owner keep their item data: a number, and a block of its own.
TEST(ListAdapter, FreeingTheRecordsLeavesOtherOwnersItemDataAlone) {
    ListWindows lists;
    HLOCAL theirs = LocalAlloc(LPTR, 24);
    ASSERT_NE(nullptr, theirs);
    for (LPARAM data : {LPARAM(42), reinterpret_cast<LPARAM>(theirs)}) {
        LRESULT row = SendMessageA(lists.list, LB_ADDSTRING, 0, LPARAM("foreign"));
        SendMessageA(lists.list, LB_SETITEMDATA, WPARAM(row), data);
    }
    ASSERT_GE(InsertListRecord(lists.list, 0, NewListRecord("S1", LIST_ROW_DATA_SOURCE, 1)), 0);
    FreeListRecords(lists.list);
    EXPECT_EQ(0, SendMessageA(lists.list, LB_GETCOUNT, 0, 0));
    EXPECT_EQ(24u, LocalSize(theirs)) << "the other owner's block is still allocated";
    EXPECT_EQ(nullptr, LocalFree(theirs));
}

} // namespace
