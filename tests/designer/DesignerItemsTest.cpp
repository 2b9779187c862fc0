// The items command as a developer uses it: a Program Service's data items read from the
// copybook of the program it calls, the fields wired to them set up from the copybook's
// pictures, and undo; what cannot be read is refused with the outline as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include "DesignerRun.h"

namespace {

const char kOrderCopybook[] = "      * the order program's COMMAREA\n"
                              "       01  ORDER-REQUEST.\n"
                              "           05  ORDER-NO      PIC X(8).\n"
                              "           05  QUANTITY      PIC S9(4) COMP-3.\n"
                              "           05  FILLER        PIC X(2).\n"
                              "           05  REPLY-TEXT    PIC X(40).\n";

class DesignerItems : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = NewTempFolder("items");
        std::string orders = Fixture("orders.outline");
        // A fatal assertion in SetUp keeps the test body from running on no outline at all.
        ASSERT_FALSE(orders.empty());
        WriteText(m_folder + "orders.outline", orders);
        ASSERT_TRUE(CreateDirectoryA((m_folder + "copybooks").c_str(), nullptr));
        WriteText(m_folder + "copybooks\\order.cpy", kOrderCopybook);
    }
    void TearDown() override {
        // The copybook goes first because RemoveDirectoryA removes only an empty directory.
        DeleteFileA((m_folder + "copybooks\\order.cpy").c_str());
        RemoveDirectoryA((m_folder + "copybooks").c_str());
        RemoveTempFolder(m_folder);
    }
    // Writes the script beside the outline and runs it with --strict, so a failing command or one
    // that leaves host strings behind fails the run.
    DesignerResult Script(const std::string& script) {
        WriteText(m_folder + "script.txt", script);
        return RunDesigner(m_folder, {"--strict", "orders.outline", "--script", "script.txt"});
    }

    std::string m_folder;
};

TEST_F(DesignerItems, ACopybooksItemsFeedTheWiredFieldsAndUndoPutsThemBack) {
    // Five commands change the outline after before.outline is saved: the items command, two
    // placings and two wirings; the preview and the diffs change nothing, so exactly five undos
    // lead back to before.outline.
    DesignerResult run = Script("save before.outline\n"
                                "items cics1 from copybooks/order.cpy in order-no --preview\n"
                                "diff\n"
                                "items cics1 from copybooks/order.cpy in order-no\n"
                                "diff\n"
                                "place datafield dfOrder in frmOrders\n"
                                "place datafield dfQty in frmOrders\n"
                                "wire dfOrder to cics1 item ORDER_NO\n"
                                "wire dfQty to cics1 item QUANTITY\n"
                                "save wired.outline\n"
                                "undo\n"
                                "undo\n"
                                "undo\n"
                                "undo\n"
                                "undo\n"
                                "save undone.outline\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    // Only ORDER-NO, named by the in clause, is IN; the other named entries are OUT, and FILLER is
    // listed as skipped rather than made an item, so four entries give three items.
    EXPECT_TRUE(Contains(run.out,
                         "items cics1 from copybooks/order.cpy would write 3 data items (nothing "
                         "changed):\n"
                         "  DSITEMS name  IN/OUT  STR/NUM  length  COBOL name (line)\n"
                         "  ORDER_NO      IN      STR           8  ORDER-NO (3)\n"
                         "  QUANTITY      OUT     NUM           5  QUANTITY (4)\n"
                         "  REPLY_TEXT    OUT     STR          40  REPLY-TEXT (6)\n"
                         "skipped:\n"
                         "  FILLER (5): no name of its own\n"))
        << run.out;
    // The preview changed nothing: the diff still shows the save before it, no change.
    EXPECT_TRUE(Contains(run.out, "no change since the outline was opened\n")) << run.out;
    // After the real items command, enumerating cics1's items gives the copybook's three in place
    // of the fixture's CUSTNO, NAME and BALANCE.
    EXPECT_TRUE(Contains(run.out, "DSEnumItems(cics1) = 3: ORDER_NO, QUANTITY, REPLY_TEXT\n"))
        << run.out;
    // The whole DSITEMS string is replaced: a count, then name, direction, kind and length for
    // each item, ending in an escaped null.
    EXPECT_TRUE(Contains(run.out,
                         "-        @\"DSITEMS\" \"3 CUSTNO IN STR 8 NAME OUT STR 30 BALANCE OUT "
                         "NUM 10\\0\"\n"
                         "+        @\"DSITEMS\" \"3 ORDER_NO IN STR 8 QUANTITY OUT NUM 5 "
                         "REPLY_TEXT OUT STR 40\\0\"\n"))
        << run.out;

    std::string wired = ReadText(m_folder + "wired.outline");
    // A string item: 30 character widths, its length as the maximum, an input.
    EXPECT_TRUE(Contains(wired, "        =235 \"2.500000\"\n"
                                "        =229 \"0.25\\\"\"\n"
                                "        =57 \"String\"\n"
                                "        =56 \"8\"\n"
                                "        =71 \"Yes\"\n"
                                "        @\"SOURCE\" \"cics1\\0\"\n"
                                "        @\"ITEM\" \"ORDER_NO\\0\"\n"))
        << wired;
    // A number item: 15 character widths, the maximum length as it was, no input.
    EXPECT_TRUE(Contains(wired, "        =235 \"1.250000\"\n"
                                "        =229 \"0.25\\\"\"\n"
                                "        =57 \"Number\"\n"
                                "        =56 \"Default\"\n"
                                "        =71 \"No\"\n"
                                "        @\"SOURCE\" \"cics1\\0\"\n"
                                "        @\"ITEM\" \"QUANTITY\\0\"\n"))
        << wired;
    // The undos take back the two wirings, the two placings and the items command, newest first.
    EXPECT_EQ(ReadText(m_folder + "before.outline"), ReadText(m_folder + "undone.outline"));
}

TEST_F(DesignerItems, WhatCannotBeReadIsRefusedWithTheOutlineAsItWas) {
    // A copybook whose third line is a statement rather than a data description entry, written
    // outside the copybooks folder.
    WriteText(m_folder + "procedure.cpy", "       01  WORK-AREA.\n"
                                          "           05  COUNTER   PIC 9(3).\n"
                                          "           MOVE 1 TO COUNTER.\n");
    // The commands come from standard input as a prompt session, where a failing command is
    // reported and the session goes on, so the closing save still runs.
    DesignerResult run = RunDesigner(m_folder, {"--strict", "orders.outline"},
                                     "save before.outline\n"
                                     "items tx1 from copybooks/order.cpy\n"
                                     "items cics1 from copybooks/missing.cpy\n"
                                     "items cics1 from procedure.cpy\n"
                                     "items cics1 from copybooks/order.cpy in ORDER-NO,NO-SUCH\n"
                                     "items pb1 from copybooks/order.cpy\n"
                                     "items cics1 from\n"
                                     "save after.outline\n");
    EXPECT_EQ(1, run.exitCode) << run.out << run.err;
    // One refusal for each failing command, in order: a transaction service, a missing file, a
    // statement line, an unknown name in the in clause, an item that is no data source and a
    // command without its file.
    for (const char* refusal :
         {"tx1 is a transaction service: only a program service has data items",
          "cannot read the copybook copybooks/missing.cpy",
          "procedure.cpy:3: 'MOVE' is no data description entry (it has no level number)",
          "copybooks/order.cpy: in 'NO-SUCH': no entry of that name", "pb1 is no data source",
          "items NAME from FILE [in FIELD[,FIELD...]] [--preview]"})
        EXPECT_TRUE(Contains(run.err, refusal)) << refusal << "\n" << run.err;
    EXPECT_FALSE(Contains(run.out, "DSEnumItems")) << run.out;
    std::string before = ReadText(m_folder + "before.outline");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before, ReadText(m_folder + "after.outline"));
}

// Undo reverses each step from what the step recorded: undoing the steps one by one,
// newest first, gives back each earlier outline byte for byte, and the design windows
// of what they made go with them.
TEST_F(DesignerItems, StepsUndoneOneByOneGiveBackEachEarlierOutline) {
    // Nine steps covering placing, dialog answers, wiring, items, a positioned placing and a
    // rename; each must change the outline, or its undo could not be told from doing nothing.
    const char* steps[] = {
        "place transaction-service txNew in frmOrders",
        "properties txNew\n  check 1004\n  ok",
        "place pushbutton pbNew in frmOrders",
        "wire pbNew to txNew command Commit",
        "items cics1 from copybooks/order.cpy in order-no",
        "place datafield dfNew in frmOrders at 3,2",
        "wire dfNew to cics1 item QUANTITY",
        "properties cics1\n  set 1001 ORDERS\n  pick 1007 txNew\n  ok",
        "rename txNew txMain",
    };
    const int count = static_cast<int>(sizeof steps / sizeof steps[0]);
    std::string script = "open frmOrders\nsave s0.outline\n";
    // Step i is followed by saving s(i+1), so s(i+1) is the outline after steps 0 through i.
    for (int i = 0; i < count; ++i)
        script += std::string(steps[i]) + "\nsave s" + std::to_string(i + 1) + ".outline\n";
    // Counts i down from count-1 to 0: the first undo takes back step 8, the rename, and is saved
    // as u8, which must equal s8.
    for (int i = count; i-- > 0;)
        script += "undo\nsave u" + std::to_string(i) + ".outline\n";
    // The undo after windows finds nothing left; it is the only failing command, hence exit code
    // 1.
    DesignerResult run = Script(script + "windows\nundo\n");
    EXPECT_EQ(1, run.exitCode) << run.out << run.err;
    EXPECT_TRUE(Contains(run.err, "nothing to undo")) << run.err;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(steps[i]);
        std::string before = ReadText(m_folder + "s" + std::to_string(i) + ".outline");
        ASSERT_FALSE(before.empty());
        EXPECT_NE(before, ReadText(m_folder + "s" + std::to_string(i + 1) + ".outline"));
        EXPECT_EQ(before, ReadText(m_folder + "u" + std::to_string(i) + ".outline"));
    }
    std::string windows = run.out.substr(run.out.rfind("> windows\n"));
    EXPECT_TRUE(Contains(windows, "pb1")) << windows;
    // No name placed or given by the steps may keep a design window once all are undone.
    for (const char* gone : {"txNew", "txMain", "pbNew", "dfNew"})
        EXPECT_FALSE(Contains(windows, gone)) << gone << "\n" << windows;
}

} // namespace
