// The data sources a designed window offers for wiring, and the source a
// wired window names.
#include <functional>

#include "KDataSourceLink.h"
#include "KDesigner.h"
#include "KindTable.h"
#include "KitFixture.h"
#include "SourceModules.h"

namespace {

// Expands to a CustomControl line with its DATASOURCE named property set to YES, indented to sit
// under a top window's Contents; adjacent string literals splice it into the form text.
#define SOURCE(name) "      CustomControl " name "\n        @\"DATASOURCE\" \"YES\\0\"\n"

// frmMain and frmNo each hold S1 and S2 directly and S3 in a nested Container, and differ in their
// =404 value. frmMain also holds notSource, marked NO, and a DataField with no DATASOURCE at all.
// mdiMain has two child forms. frmChild holds CicsOrders, one field naming it in lower case and
// one naming a source that is absent. frmSecond holds only C2.
const char kForms[] =
    "Application App\n"
    "  FormWindow frmMain\n"
    "    =404 \"Yes\"\n"
    "    Contents\n" SOURCE("S1") "      CustomControl notSource\n"
                                  "        @\"DATASOURCE\" \"NO\\0\"\n" SOURCE(
                                      "S2") "      DataField cZarvoValues\n"
                                            "        =287 \"CZARVOVALUESCOMBO\"\n"
                                            "    Container\n"
                                            "      Contents\n"
                                            "        CustomControl S3\n"
                                            "          @\"DATASOURCE\" \"YES\\0\"\n"
                                            "  FormWindow frmNo\n"
                                            "    =404 \"No\"\n"
                                            "    Contents\n" SOURCE("S1") SOURCE(
                                                "S2") "    Container\n"
                                                      "      Contents\n"
                                                      "        CustomControl S3\n"
                                                      "          @\"DATASOURCE\" \"YES\\0\"\n"
                                                      "  MDIWindow mdiMain\n"
                                                      "    MDIContents\n"
                                                      "      FormWindow frmChild\n"
                                                      "        Contents\n"
                                                      "          CustomControl CicsOrders\n"
                                                      "            =455 \"DSRECORD.DLL\"\n"
                                                      "            @\"DATASOURCE\" \"YES\\0\"\n"
                                                      "          DataField dfWired\n"
                                                      "            @\"SOURCE\" \"cicsorders\\0\"\n"
                                                      "          DataField dfAstray\n"
                                                      "            @\"SOURCE\" \"nowhere\\0\"\n"
                                                      "      FormWindow frmSecond\n"
                                                      "        Contents\n"
                                                      "          CustomControl C2\n"
                                                      "            @\"DATASOURCE\" \"YES\\0\"\n";

// Every test reaches a window's designer through On, which reads the item's window from the
// outline, so SetUp must open design windows for all five top items first.
class DataSourceLists : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kForms);
        // A top item whose design window fails to open stops the test here, named in the message,
        // rather than handing On a null window.
        for (const char* top : {"frmMain", "frmNo", "mdiMain", "frmChild", "frmSecond"})
            ASSERT_NE(nullptr, MervikOpenDesignWindows(m_outline, Find(top))) << top;
    }
    CKDesigner On(const char* name) { return CKDesigner(HostGetItemWindow(m_outline, Find(name))); }
    // Holds a list box and a combo box, reached as list and combo, that the tests fill and read
    // back.
    ListWindows m_lists;
};

TEST_F(DataSourceLists, TheNestedContainerIsSearchedWhenTheWindowSaysYes) {
    // notSource is left out because its DATASOURCE is NO, and cZarvoValues because it has no
    // DATASOURCE, so only the three YES controls are listed.
    On("frmMain").ListDataSources(m_lists.list, 0);
    EXPECT_EQ("S1,S2,S3", Joined(ListTexts(m_lists.list)));
    // frmNo holds the same S3 in its container, but its listing stops at the window's own two
    // sources.
    On("frmNo").ListDataSources(m_lists.combo, 0);
    EXPECT_EQ("S1,S2", Joined(ListTexts(m_lists.combo)));

    // Rows go in from the position on: this window's first, then the nested container's.
    SendListMessage(m_lists.list, LB_RESETCONTENT, 0, 0);
    for (const char* row : {"top", "bottom"})
        SendListMessage(m_lists.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    // The three rows go in at position 1, between top and bottom, in search order. The call still
    // answers 0, so the row count cannot be read from the return value.
    EXPECT_EQ(0, On("frmMain").ListDataSources(m_lists.list, 1));
    EXPECT_EQ("top,S1,S2,S3,bottom", Joined(ListTexts(m_lists.list)));
}

// The fixture creates no MDI client for mdiMain, so no active child can be asked for, and the
// search falls back to frmChild.
TEST_F(DataSourceLists, AnMdiWindowWithoutAnActiveChildSearchesItsFirstChildForm) {
    On("mdiMain").ListDataSources(m_lists.list, 0);
    EXPECT_EQ("CicsOrders", Joined(ListTexts(m_lists.list)));
    CKWiringObject found;
    // The name is given as lower-case "cicsorders" and still matches the item CicsOrders, so the
    // match ignores letter case.
    EXPECT_TRUE(On("mdiMain").FindDataSource("cicsorders", found));
    EXPECT_EQ(Find("CicsOrders"), found.GetItem());
    // C2 sits in frmSecond, the second child form, which the fallback never reaches.
    EXPECT_FALSE(On("mdiMain").FindDataSource("C2", found)) << "only the first child form";
    EXPECT_FALSE(On("frmNo").FindDataSource("S3", found)) << "its nested container is not searched";
    // Lower-case "s3" matches S3, which is found even though it sits in frmMain's nested
    // container.
    EXPECT_TRUE(On("frmMain").FindDataSource("s3", found));
    EXPECT_EQ(kind::CustomControl, found.GetKind());
    // A control whose DATASOURCE is NO is not a source, and a null name finds nothing.
    EXPECT_FALSE(On("frmMain").FindDataSource("notSource", found));
    EXPECT_FALSE(On("frmMain").FindDataSource(nullptr, found));

    // A window without items to search lists nothing.
    CKDesigner unbound(HITEM(0x7ff0));
    EXPECT_FALSE(unbound.FindDataSource("S1", found));
    // A return of 0 alone would not prove that no row went in, since the insertion at position 1
    // above also answered 0. The row count is therefore checked separately.
    EXPECT_EQ(0, unbound.ListDataSources(m_lists.combo, 0));
    EXPECT_EQ(0, SendListMessage(m_lists.combo, LB_GETCOUNT, 0, 0));
}

// ListDataSourceRows attaches a DataSourceListRecord to each row as its item data, alongside the
// same texts.
TEST_F(DataSourceLists, RowsCarryTheirRecordsAndComboBoxesGetComboMessages) {
    On("frmMain").ListDataSourceRows(m_lists.list, 0);
    ASSERT_EQ("S1,S2,S3", Joined(ListTexts(m_lists.list)));
    const DWORD firsts[] = {1, 0, 1}; // the first row each searched window wrote
    // S1 opens frmMain's own rows and S3 opens the container's rows, so both carry 1. S2,
    // frmMain's second row, carries 0.
    for (int row = 0; row < 3; ++row) {
        auto* record = reinterpret_cast<const DataSourceListRecord*>(
            SendListMessage(m_lists.list, LB_GETITEMDATA, WPARAM(row), 0));
        ASSERT_NE(nullptr, record);
        EXPECT_EQ(1u, record->rowKind);
        EXPECT_EQ(0u, record->reserved);
        EXPECT_EQ(firsts[row], record->first) << row;
    }
    // The combo variant sends combo-box messages to the combo box and yields the same texts as the
    // list.
    On("frmMain").ListDataSourcesInCombo(m_lists.combo, 0);
    EXPECT_EQ("S1,S2,S3", Joined(ListTexts(m_lists.combo)));
}

TEST_F(DataSourceLists, RowsAppendedAtMinusOneKeepTheirOrder) {
    SendListMessage(m_lists.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("top"));
    // With -1 each row is appended at the end, so S1 to S3 follow "top" in search order rather
    // than reversed.
    On("frmMain").ListDataSourceRows(m_lists.list, -1);
    EXPECT_EQ("top,S1,S2,S3", Joined(ListTexts(m_lists.list)));
}

TEST_F(DataSourceLists, AWiredWindowFindsItsSourceAndLoadsItsModule) {
    // A link that has tried a module before loads the found source's all the same.
    CKDataSourceLink link(Find("C2"));
    ASSERT_TRUE(link.LoadAttempted());
    ASSERT_EQ(nullptr, link.GetModule().Handle());
    // dfWired's SOURCE "cicsorders" leads to CicsOrders. Retargeting the link there loads that
    // item's module, even though a load was already attempted on C2.
    ASSERT_TRUE(CKWiringObject(m_outline, Find("dfWired")).GetWiredSource(link));
    EXPECT_EQ(Find("CicsOrders"), link.GetItem());
    EXPECT_NE(nullptr, link.GetModule().Handle());
    // Filled from the loaded module, the list gains three rows at its end, and the call answers 3.
    EXPECT_EQ(3, link.FillItemList(m_lists.list, -1));

    // dfAstray names "nowhere", which matches no source, so the call fails and leaves the link as
    // the previous step set it.
    EXPECT_FALSE(CKWiringObject(m_outline, Find("dfAstray")).GetWiredSource(link));
    EXPECT_EQ(Find("CicsOrders"), link.GetItem()) << "nothing found: the link stays";
}

// Re-targeted through the wiring object's own attach, the link gives up the
// module it held: S1 and the contents section name none.
TEST_F(DataSourceLists, ALinkReTargetedThroughItsBaseDropsTheModuleItHeld) {
    // Two ways of re-targeting a link through the wiring object's attach. Each runs on a fresh
    // link built on CicsOrders, whose module loads on construction.
    const struct {
        const char* how;
        std::function<BOOL(CKDataSourceLink&)> retarget;
    } ways[] = {
        {"FindDataSource",
         [&](CKDataSourceLink& link) { return On("frmMain").FindDataSource("S1", link); }},
        {"GetParent",
         [&](CKDataSourceLink& link) {
             // dfWired's parent is frmChild's Contents section, which names no module.
             return CKWiringObject(m_outline, Find("dfWired")).GetParent(link);
         }},
    };
    for (const auto& way : ways) {
        CKDataSourceLink link(Find("CicsOrders"));
        ASSERT_NE(nullptr, link.GetModule().Handle()) << way.how;
        ASSERT_TRUE(way.retarget(link)) << way.how;
        // A link without a module fills nothing and answers -1.
        EXPECT_EQ(-1, link.FillItemList(m_lists.list, -1)) << way.how;
        EXPECT_EQ(nullptr, link.GetModule().Handle()) << way.how;
    }
}

// cZarvoValues is recognised from the text it carries in the form. S1 starts with no class and is
// given one class name after another.
TEST_F(DataSourceLists, ValueListControlsAreKnownByTheirClassInAnyLetterCase) {
    EXPECT_TRUE(CKWiringObject(m_outline, Find("cZarvoValues")).IsValueListControl());
    EXPECT_FALSE(CKWiringObject(m_outline, Find("S1")).IsValueListControl()) << "no class";
    HostSetItemClass(m_outline, Find("S1"), "cZarvoValuesListBox");
    // A class that only begins with the recognised name is rejected, so the whole name must match.
    EXPECT_FALSE(CKWiringObject(m_outline, Find("S1")).IsValueListControl());
    HostSetItemClass(m_outline, Find("S1"), "czarvovalueslist");
    // The all-lower-case class is accepted, so the comparison ignores letter case.
    EXPECT_TRUE(CKWiringObject(m_outline, Find("S1")).IsValueListControl());
    // An object with item 0 is never a value-list control.
    EXPECT_FALSE(CKWiringObject(m_outline, 0).IsValueListControl());
}

} // namespace

namespace {

// The host's MDI client as the kit sees it: the MDI window's child with the
// client's identifier, answering which child is active.  The outline
// library's design windows are no MDI children of a system client, so this
// client answers from its window data.
LRESULT CALLBACK MdiClientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Answers the active-child query with whatever window handle the test stored in the window's
    // user data. Every other message gets default handling.
    if (message == WM_MDIGETACTIVE)
        return GetWindowLongPtrA(window, GWLP_USERDATA);
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(DataSourceLists, AnMdiWindowSearchesItsActiveChildForm) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = MdiClientProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "DesignMdiClient";
    RegisterClassA(&wc);
    HWND mdi = HostGetItemWindow(m_outline, Find("mdiMain"));
    // The client is created as a child of mdiMain's design window, with 0x7FF0 as its child-window
    // identifier.
    HWND client = CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD, 0, 0, 300, 200, mdi,
                                  reinterpret_cast<HMENU>(0x7FF0), wc.hInstance, nullptr);
    ASSERT_NE(nullptr, client);
    // Storing frmSecond's window makes the client report frmSecond as the active child.
    SetWindowLongPtrA(client, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(HostGetItemWindow(m_outline, Find("frmSecond"))));
    On("mdiMain").ListDataSources(m_lists.list, 0);
    EXPECT_EQ("C2", Joined(ListTexts(m_lists.list))) << "the active child, not the first";
    CKWiringObject found;
    // CicsOrders sits in frmChild, and the search now covers only the active frmSecond.
    EXPECT_FALSE(On("mdiMain").FindDataSource("CicsOrders", found));

    // An answer that is no window falls back to the first child form.
    SetWindowLongPtrA(client, GWLP_USERDATA, 0x7ff0);
    EXPECT_TRUE(On("mdiMain").FindDataSource("CicsOrders", found));
    // The window is destroyed before its class is unregistered, because Win32 refuses to
    // unregister a class while windows of it still exist.
    DestroyWindow(client);
    UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

} // namespace
