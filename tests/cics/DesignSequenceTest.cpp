// The design sequence of a form with a Transaction Service and a Program
// Service, through the module's entries called by ordinal as the host calls
// them, on the real design windows; the dialogs are played from outside the
// module.  The final outline is compared with design_sequence.outline.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DialogFromOutside.h"
#include "KWindow.h"
#include "KWiringObject.h"
#include "KitFixture.h"
#include "KorvalEntries.h"
#include "resource.h"

namespace {

// tx1 and tx1Mirror are Transaction Services, with DATASOURCE and TRANSACTION both YES. cics1 is a
// Program Service with three DSITEMS. pb1 and df1 are unwired controls. frmOther holds a field
// whose SOURCE names tx1, outside the form that gets renamed. tx1Mirror has no MessageActions
// section.
const char kOrders[] =
    "Application Orders\n"
    "  FormWindow frmOrders\n"
    "    =235 \"6\\\"\"\n"
    "    =229 \"4\\\"\"\n"
    "    Contents\n"
    "      CustomControl tx1\n"
    "        =287 \"ZCicsDataSource\"\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        @\"TRANSACTION\" \"YES\\0\"\n"
    "        MessageActions\n"
    "      CustomControl cics1\n"
    "        =287 \"ZCicsDataSource\"\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        @\"DSITEMS\" \"3 CUSTNO IN STR 8 NAME OUT STR 30 BALANCE OUT NUM 10\\0\"\n"
    "        MessageActions\n"
    "      CustomControl tx1Mirror\n"
    "        =287 \"ZCicsDataSource\"\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        @\"TRANSACTION\" \"YES\\0\"\n"
    "      PushButton pb1\n"
    "        =232 \"pb1\"\n"
    "        =235 \"1\\\"\"\n"
    "        =229 \"0.3\\\"\"\n"
    "        MessageActions\n"
    "      DataField df1\n"
    "        =56 \"Default\"\n"
    "        =57 \"Number\"\n"
    "        =71 \"No\"\n"
    "        =235 \"1\\\"\"\n"
    "        =229 \"0.25\\\"\"\n"
    "        MessageActions\n"
    "  FormWindow frmOther\n"
    "    Contents\n"
    "      DataField dfElsewhere\n"
    "        @\"ITEM\" \"NAME\\0\"\n"
    "        @\"SOURCE\" \"tx1\\0\"\n";

// The module's entries are called by ordinal through m_dll. A visible designer window owns the
// dialogs, and a hidden list box receives the enumerated commands.
class DesignSequence : public KitFixture {
protected:
    void SetUp() override {
        // This is checked before the kit fixture's setup: without the loaded module, no entry
        // could be called.
        ASSERT_NE(nullptr, m_dll.module);
        KitFixture::SetUp();
        Load(kOrders);
        m_form = MervikOpenDesignWindows(m_outline, Find("frmOrders"));
        ASSERT_NE(nullptr, m_form);
        m_designer = CreateWindowExA(0, "STATIC", "Designer", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     40, 40, 600, 400, nullptr, nullptr, nullptr, nullptr);
        m_list = CreateWindowExA(0, "LISTBOX", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    }
    void TearDown() override {
        DestroyWindow(m_list);
        DestroyWindow(m_designer);
        KitFixture::TearDown();
    }
    std::string Named(const char* item, const char* name) {
        CString value;
        CKItem(m_outline, Find(item)).GetNamedProperty(name, value);
        return static_cast<const char*>(value);
    }
    std::string Numbered(const char* item, int kind) {
        CString value;
        CKItem(m_outline, Find(item)).GetProperty(kind, value);
        return static_cast<const char*>(value);
    }
    // Integer division of pixels by the character width, so a window of 15.6 characters reads as
    // 15.
    int WidthInChars(const char* item) {
        CKWindow window(m_outline, Find(item));
        int pixels = 0;
        window.GetDimension(kind::Width, &pixels);
        return pixels / window.GetCharacterWidth();
    }
    HWND Window(const char* item) { return CKWiringObject(m_outline, Find(item)).GetWindow(); }
    // Each line is read into a 64-byte buffer, enough for the command names listed.
    std::vector<std::string> Listed() {
        std::vector<std::string> lines;
        int count = int(SendMessageA(m_list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[64] = {};
            SendMessageA(m_list, LB_GETTEXT, i, LPARAM(text));
            lines.push_back(text);
        }
        return lines;
    }
    // The file is read in binary so its line ends compare byte for byte with Saved().
    static std::string Expected() {
        std::ifstream file(BinaryFolder() + "fixtures\\cics\\design_sequence.outline",
                           std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    KorvalEntries m_dll;
    HWND m_form = nullptr;
    HWND m_designer = nullptr;
    HWND m_list = nullptr;
};

TEST_F(DesignSequence, FromPlacedServicesToARename) {
    // The Transaction Service's properties: Asynchronous ticked, OK.
    {
        // The lambda acts on the dialog once it appears under m_designer; Played tells that it
        // ran, so an entry that answered 1 without showing the dialog is caught.
        DialogFromOutside user(m_designer, [](HWND dialog) {
            DialogFromOutside::Check(dialog, IDC_ASYNC, true);
            DialogFromOutside::Click(dialog, IDOK);
        });
        EXPECT_EQ(1, m_dll.editor(m_designer, m_outline, Find("tx1")));
        EXPECT_TRUE(user.Played());
    }
    EXPECT_EQ("YES", Named("tx1", "ASYNC"));
    EXPECT_EQ("NO", Named("tx1", "AUTOSTART"));

    // Its commands.
    EXPECT_EQ(5, m_dll.enumCommands(Window("tx1"), m_list));
    // These are the Transaction Service's five commands, in the order the entry lists them.
    EXPECT_EQ((std::vector<std::string>{"Commit", "Abort", "Start", "Get Reply", "Get Reply Wait"}),
              Listed());

    // A push button wired to it with Commit, formatted twice.
    CKItem(m_outline, Find("pb1")).SetNamedProperty("COMMAND", "Commit", 0);
    // The first formatCommander renames pb1 to pb1Commit_tx1, which the second call finds. After
    // both calls there is one generated DVM_Create handler, not two.
    CKItem(m_outline, Find("pb1")).SetNamedProperty("SOURCE", "tx1", 0);
    EXPECT_EQ(1, m_dll.formatCommander(m_outline, Find("pb1")));
    EXPECT_EQ(1, m_dll.formatCommander(m_outline, Find("pb1Commit_tx1")));
    EXPECT_EQ("4", Named("pb1Commit_tx1", "CMDID"));
    EXPECT_EQ("Commit tx1", Numbered("pb1Commit_tx1", kind::Title));
    EXPECT_EQ(15, WidthInChars("pb1Commit_tx1"));
    EXPECT_EQ((std::vector<std::string>{
                  "On DVM_Create",
                  "  ! Generated by CICS Wizard - Do Not Modify",
                  "  ! Do not place user code in this message handler, instead use the ZOM_Create "
                  "message",
                  "  Set m_hWndSource = tx1",
                  "  Call DovSendClassMessage(DVM_Create, 0, 0 )",
              }),
              MessageActionLines(m_outline, Find("pb1Commit_tx1")));

    // A field wired to a string item of length 8.
    HOSTSTRARRAY names = HostCreateStringArray(5);
    // cics1's three items are enumerated into the module's table, so that df1 can be wired next to
    // CUSTNO, which DSITEMS declares IN STR 8.
    EXPECT_EQ(3, m_dll.enumItems(Window("cics1"), names));
    HostDestroyStringArray(names);
    CKItem(m_outline, Find("df1")).SetNamedProperty("ITEM", "CUSTNO", 0);
    CKItem(m_outline, Find("df1")).SetNamedProperty("SOURCE", "cics1", 0);
    // Formatting renames df1 to df1CUSTNO_cics1 and sets its width, maximum data length 8, string
    // type and editability.
    EXPECT_EQ(1, m_dll.formatVisualizer(m_outline, Find("df1"), Find("cics1"), 0));
    EXPECT_EQ(30, WidthInChars("df1CUSTNO_cics1"));
    EXPECT_EQ("8", Numbered("df1CUSTNO_cics1", kind::MaxDataLength));
    EXPECT_EQ("String", Numbered("df1CUSTNO_cics1", kind::DataType));
    EXPECT_EQ("Yes", Numbered("df1CUSTNO_cics1", kind::Editable));

    // The Program Service joined to tx1.
    {
        // The program name is typed, and tx1 is chosen from the join list before OK.
        DialogFromOutside user(m_designer, [](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_PROGRAM, "CUSTINQ");
            DialogFromOutside::Choose(dialog, IDC_JOIN_TRAN, "tx1");
            DialogFromOutside::Click(dialog, IDOK);
        });
        EXPECT_EQ(1, m_dll.editor(m_designer, m_outline, Find("cics1")));
        EXPECT_TRUE(user.Played());
    }
    EXPECT_EQ("tx1", Named("cics1", "JOINTRAN"));
    EXPECT_EQ("CUSTINQ", Named("cics1", "PROGRAM"));

    // The name recorded, then the service renamed.
    HITEM tx1 = Find("tx1");
    // Code 1 records the current name in SYMBOLNAME. Code 4 with detail 4, with the text
    // unchanged, answers 0 and leaves both the outline and cics1's modified flags as they were.
    EXPECT_EQ(1, m_dll.notify(m_outline, tx1, 0, 1, 0, 0));
    EXPECT_EQ("tx1", Named("tx1", "SYMBOLNAME"));
    std::string named = Saved();
    EXPECT_EQ(0, m_dll.notify(m_outline, tx1, 0, 4, 4, 0)) << "the same name: no rename";
    EXPECT_EQ(named, Saved());
    EXPECT_EQ(0u, MervikItemModifiedFlags(m_outline, Find("cics1")));
    CKItem(m_outline, tx1).WriteText("txOrders");
    // After the text becomes txOrders, code 4 renames within frmOrders: SYMBOLNAME, pb1's name and
    // title, and cics1's JOINTRAN. dfElsewhere in frmOther keeps tx1, and tx1Mirror keeps its text
    // even though it begins with tx1.
    EXPECT_EQ(1, m_dll.notify(m_outline, tx1, 0, 4, 4, 0));
    EXPECT_EQ(1u, MervikItemModifiedFlags(m_outline, Find("cics1")) & 1) << "its JOINTRAN changed";
    EXPECT_EQ("txOrders", Named("txOrders", "SYMBOLNAME"));
    EXPECT_EQ("Commit txOrders", Numbered("pb1Commit_txOrders", kind::Title));
    EXPECT_EQ("txOrders", Named("cics1", "JOINTRAN"));
    EXPECT_EQ("tx1", Named("dfElsewhere", "SOURCE")) << "outside the form";
    EXPECT_NE(0u, Find("tx1Mirror")) << "a data source keeps its text";

    std::string saved = Saved();
    // On a mismatch, the actual outline is written beside the binaries so it can be compared with
    // the fixture.
    if (saved != Expected())
        std::ofstream(BinaryFolder() + "design_sequence.actual.outline", std::ios::binary) << saved;
    EXPECT_EQ(Expected(), saved);
}

// A dialog that cannot show (its owner is gone) is no OK: nothing is written.
TEST_F(DesignSequence, AnEditorWhoseDialogNeverShowedWritesNothing) {
    // The Program Service already joins tx1, so an OK would have something to write.
    CKItem(m_outline, Find("cics1")).SetNamedProperty("JOINTRAN", "tx1", 0);
    std::string before = Saved();
    HWND gone = CreateWindowExA(0, "STATIC", "Gone", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr,
                                nullptr, nullptr, nullptr);
    // The handle now names no window, so neither dialog can show; both editors still answer 1, and
    // the saved outline is unchanged.
    DestroyWindow(gone);
    EXPECT_EQ(1, m_dll.editor(gone, m_outline, Find("tx1")));
    EXPECT_EQ(1, m_dll.editor(gone, m_outline, Find("cics1")));
    EXPECT_EQ(before, Saved());
}

// With TX1 and tx10 listed, a stored "tx1" is TX1 (exact but for letter case),
// not the first name it begins.
TEST_F(DesignSequence, TheJoinedNameIsFoundExactlyInAnyLetterCase) {
    // Both TX1 and tx10 begin with tx1. The dialog shows TX1, and OK stores TX1 in JOINTRAN.
    CKItem(m_outline, Find("tx1")).WriteText("TX1");
    CKItem(m_outline, Find("tx1Mirror")).WriteText("tx10");
    CKItem(m_outline, Find("cics1")).SetNamedProperty("JOINTRAN", "tx1", 0);
    std::string shown;
    DialogFromOutside user(m_designer, [&shown](HWND dialog) {
        char text[32] = {};
        GetDlgItemTextA(dialog, IDC_JOIN_TRAN, text, sizeof text);
        shown = text;
        DialogFromOutside::Click(dialog, IDOK);
    });
    EXPECT_EQ(1, m_dll.editor(m_designer, m_outline, Find("cics1")));
    EXPECT_TRUE(user.Played());
    EXPECT_EQ("TX1", shown);
    EXPECT_EQ("TX1", Named("cics1", "JOINTRAN"));
}

// Cleared and OK'd, the join goes from the generated code as well.
TEST_F(DesignSequence, UnjoiningRemovesTheGeneratedJoinCode) {
    // Joining to tx1 writes five message-action lines into cics1; clearing the join and pressing
    // OK leaves none.
    for (const char* join : {"tx1", ""}) {
        DialogFromOutside user(m_designer, [join](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_JOIN_TRAN, join);
            DialogFromOutside::Click(dialog, IDOK);
        });
        EXPECT_EQ(1, m_dll.editor(m_designer, m_outline, Find("cics1")));
        EXPECT_TRUE(user.Played());
        EXPECT_EQ(join, Named("cics1", "JOINTRAN"));
        EXPECT_EQ(*join != '\0' ? 5u : 0u, MessageActionLines(m_outline, Find("cics1")).size())
            << join;
    }
}

TEST_F(DesignSequence, EditorFailureInsideIsStillAnsweredWithOne) {
    // A Program Service that joins tx1 but has no message-actions section: the
    // join code cannot be written after Cancel, and the kit's error stays inside.
    HITEM service = Find("tx1Mirror");
    // With TRANSACTION NO, tx1Mirror reads as a Program Service. It joins tx1 and has no
    // MessageActions section.
    CKItem(m_outline, service).SetNamedProperty("TRANSACTION", "NO", 0);
    CKItem(m_outline, service).SetNamedProperty("JOINTRAN", "tx1", 0);
    DialogFromOutside user(m_designer,
                           [](HWND dialog) { DialogFromOutside::Click(dialog, IDCANCEL); });
    EXPECT_EQ(1, m_dll.editor(m_designer, m_outline, service));
    EXPECT_TRUE(user.Played());
    EXPECT_EQ("NO", Named("tx1Mirror", "TRANSACTION")) << "Cancel wrote nothing";
    // With outline 0 and item 0 no dialog is shown, and the answer is still 1.
    EXPECT_EQ(1, m_dll.editor(m_designer, 0, 0)) << "no item: no dialog, still 1";
}

} // namespace
