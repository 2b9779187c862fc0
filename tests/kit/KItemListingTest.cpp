// Listings of children and siblings as kit objects, texts and list controls.
#include "AfxAllocation.h"
#include "CComboBox.h"
#include "CException.h"
#include "CListBox.h"
#include "CStringList.h"
#include "KItem.h"
#include "KObjectList.h"
#include "KListControls.h"
#include "KitFixture.h"
#include "KitOutline.h"

namespace {

class KitListing : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kSampleOutline);
    }
};

// Assumes every element is a CKItem; only used on lists that GetChildren filled.
std::vector<std::string> Texts(CObList& list) {
    std::vector<std::string> texts;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        texts.push_back(std::string(static_cast<CKItem*>(list.GetNext(pos))->GetText()));
    return texts;
}

TEST_F(KitListing, ChildrenByKindFilterAndSection) {
    CKItem action(m_outline, Find("DVM_Create"));
    CKObjectList statements, comments, contents, none;
    // Kind 0 matches any kind but skips comment lines; the comment is listed only when
    // kind::Comment is asked for.
    EXPECT_EQ(2, action.GetChildren(statements, 0, 0)) << "comment lines are skipped";
    EXPECT_EQ((std::vector<std::string>{"nCount = nCount + 1", "ShowCount('nCount', 0, 0)"}),
              Texts(statements));
    EXPECT_EQ(1, action.GetChildren(comments, 0, kind::Comment));
    CKItem form(m_outline, Find("frmOrders"));
    // Restricted to the Contents section and the push-button kind, only the button is listed.
    EXPECT_EQ(1, form.GetChildren(contents, kind::Contents, kind::PushButton));
    EXPECT_EQ((std::vector<std::string>{"pbInvoke"}), Texts(contents));
    // An unknown section and an invalid object both return -1 and append nothing.
    EXPECT_EQ(-1, form.GetChildren(none, 999, 0));
    EXPECT_EQ(-1, CKItem().GetChildren(none, 0, 0));
    EXPECT_EQ(0, none.GetCount());
}

TEST_F(KitListing, NoAllocationThatFailsDuringAListingLeavesAnObjectBehind) {
    CKItem action(m_outline, Find("DVM_Create"));
    int failures = 0;
    // For n = 0, 1, 2 and so on, a failure is armed after n allocations; the loop ends at the
    // first run that raises no CMemoryException.
    for (long n = 0;; ++n) {
        // Baseline taken before the list exists, so the list's own allocations count against the
        // run.
        long before = AfxLiveAllocations();
        bool failed = false;
        {
            // Scoped so the list and everything it holds are freed before the live count is
            // compared.
            CKObjectList list; // holds what the listing appended before the failure
            AfxFailAllocationAfter(n);
            try {
                EXPECT_EQ(2, action.GetChildren(list, 0, 0));
            } catch (CException* e) {
                // Any other CException leaves failed false and ends the loop like a run that did
                // not fail.
                failed = e->IsKindOf(RUNTIME_CLASS(CMemoryException));
                e->Delete();
            }
            // Disarmed inside the scope, so the list's destruction and the checks after it run
            // without injected failures.
            AfxFailAllocationAfter(-1);
        }
        // Whether or not the run failed, every allocation it made must be freed again.
        EXPECT_EQ(before, AfxLiveAllocations()) << "allocation " << n << " failed";
        if (!failed)
            break;
        ++failures;
    }
    // Each of them failed once: the factory, an object per statement and the
    // list's block of nodes.
    EXPECT_GE(failures, 4);
}

TEST_F(KitListing, NextSiblingsAndNames) {
    CKObjectList after;
    // DVM_Create has one sibling after it, DVM_Click none.
    EXPECT_EQ(1, CKItem(m_outline, Find("DVM_Create")).GetNextSiblings(after, 0));
    EXPECT_EQ(0, CKItem(m_outline, Find("DVM_Click")).GetNextSiblings(after, 0));

    CStringList names(10);
    // With FALSE, each name is the kind name, a tab and the item's name; the call's entry stops at
    // its first blank, as the expected tail shows.
    EXPECT_EQ(2, CKItem(m_outline, Find("DVM_Create")).GetChildNames(names, 0, 0, FALSE));
    ASSERT_EQ(2, names.GetCount());
    EXPECT_STREQ("Set\tnCount", names.GetHead());
    EXPECT_STREQ("Call\tShowCount('nCount',", names.GetTail());
    CStringList only(10);
    // With TRUE, names come without the kind name.
    EXPECT_EQ(1, CKItem(m_outline, Find("dfCustNo")).GetNextSiblingNames(only, 0, TRUE));
    EXPECT_STREQ("pbInvoke", only.GetHead());
}

// Records the messages a control receives, then lets it handle them.
std::vector<UINT> g_messages;
WNDPROC g_original = nullptr;
// Records only redraw changes (as 1 and 0), resets and added strings, then forwards every message
// to the saved procedure so the list box keeps working.
LRESULT CALLBACK Recorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETREDRAW || message == LB_RESETCONTENT || message == LB_ADDSTRING)
        g_messages.push_back(message == WM_SETREDRAW ? (wParam ? 1u : 0u) : message);
    return CallWindowProcA(g_original, window, message, wParam, lParam);
}

// Real controls, filled through their framework objects.
class KitListControls : public KitListing {
protected:
    void SetUp() override {
        KitListing::SetUp();
        m_list = CreateWindowExA(0, "LISTBOX", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                 nullptr, nullptr);
        m_combo = CreateWindowExA(0, "COMBOBOX", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 100,
                                  nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(m_list && m_combo);
    }
    void TearDown() override {
        DestroyWindow(m_list);
        DestroyWindow(m_combo);
        KitListing::TearDown();
    }
    HWND m_list = nullptr, m_combo = nullptr;
};

TEST_F(KitListControls, FillingHonoursResetAndAnInvalidObjectEmptiesWithReset) {
    // Both controls start with one entry, so a fill without reset shows up as a larger count.
    SendMessageA(m_list, LB_ADDSTRING, 0, LPARAM("old"));
    SendMessageA(m_combo, CB_ADDSTRING, 0, LPARAM("old"));
    CListBox list;
    CComboBox combo;
    list.Attach(m_list);
    combo.Attach(m_combo);
    CKItem action(m_outline, Find("DVM_Create"));

    // Reset FALSE: the two names are appended after "old", giving 3.
    EXPECT_EQ(2, action.FillComboBox(&combo, 0, 0, FALSE));
    EXPECT_EQ(3, SendMessageA(m_combo, CB_GETCOUNT, 0, 0)) << "appended without reset";
    // Reset TRUE: "old" is cleared first, and the first entry is the statement's name, not its
    // whole text.
    EXPECT_EQ(2, action.FillListBox(&list, 0, 0, TRUE, TRUE));
    EXPECT_EQ(2, SendMessageA(m_list, LB_GETCOUNT, 0, 0));
    char text[64] = {};
    SendMessageA(m_list, LB_GETTEXT, 0, LPARAM(text));
    EXPECT_STREQ("nCount", text);

    // An invalid object returns -1, yet the requested reset still empties the list box.
    EXPECT_EQ(-1, CKItem().FillListBox(&list, 0, 0, TRUE, TRUE));
    EXPECT_EQ(0, SendMessageA(m_list, LB_GETCOUNT, 0, 0));
    list.Detach();
    combo.Detach();
}

TEST_F(KitListControls, ANullControlFillsNothingAndElementsThatAreNoItemsAreSkipped) {
    CKItem action(m_outline, Find("DVM_Create"));
    CStringList names(10);
    names.AddTail("nCount");
    // A null control fills nothing and returns 0 for the name and object helpers, while the item
    // fills below still return the listing's count.
    EXPECT_EQ(0, FillListBoxWithNames(nullptr, names, TRUE));
    EXPECT_EQ(0, FillComboBoxWithNames(nullptr, names, TRUE));
    EXPECT_EQ(2, action.FillListBox(nullptr, 0, 0, TRUE, TRUE)) << "the listing still counts";
    EXPECT_EQ(2, action.FillComboBox(nullptr, 0, 0, TRUE));

    CKObjectList mixed;
    // A null element and an object that is not an item are skipped, so only the two items are
    // added.
    mixed.AddTail(static_cast<CObject*>(nullptr));
    mixed.AddTail(new CKItem(m_outline, Find("dfCustNo")));
    mixed.AddTail(new CKObjectList); // an object, but no item
    mixed.AddTail(new CKItem(m_outline, Find("pbInvoke")));
    CListBox list;
    list.Attach(m_list);
    EXPECT_EQ(2, FillListBoxWithObjects(&list, mixed, TRUE, TRUE));
    EXPECT_EQ(0, FillComboBoxWithObjects(nullptr, mixed, TRUE));
    list.Detach();
    EXPECT_EQ(2, SendMessageA(m_list, LB_GETCOUNT, 0, 0));
    char text[64] = {};
    // Index 1 is the second item added, after dfCustNo.
    SendMessageA(m_list, LB_GETTEXT, 1, LPARAM(text));
    EXPECT_STREQ("pbInvoke", text);
}

TEST_F(KitListControls, RedrawIsOffWhileTheStringsGoIn) {
    g_messages.clear();
    // The original procedure is saved so Recorder can forward to it and the test can put it back.
    g_original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Recorder)));
    CListBox list;
    list.Attach(m_list);
    CKItem(m_outline, Find("DVM_Create")).FillListBox(&list, 0, 0, TRUE, TRUE);
    // Second fill without reset: no reset message, but redraw is still switched off and on around
    // the strings.
    CKItem(m_outline, Find("DVM_Create")).FillListBox(&list, 0, 0, TRUE, FALSE);
    list.Detach();
    // Restored before TearDown destroys the window, while the procedure it calls still points at
    // the saved one.
    SetWindowLongPtrA(m_list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_original));
    // 0 and 1 stand for redraw off and on.
    EXPECT_EQ((std::vector<UINT>{0, LB_RESETCONTENT, LB_ADDSTRING, LB_ADDSTRING, 1,
                                 0, LB_ADDSTRING, LB_ADDSTRING, 1}),
              g_messages);
}

} // namespace
