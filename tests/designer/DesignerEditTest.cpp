// The editing verbs of the design surface's gestures as commands: move, delete and open
// of another outline, with undo giving back the outline before each, and their errors.
#include <gtest/gtest.h>

#include <windows.h>

#include "DesignerRun.h"

namespace {

class DesignerEdit : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = NewTempFolder("edit");
        m_orders = Fixture("orders.outline");
        ASSERT_FALSE(m_orders.empty());
        WriteText(m_folder + "orders.outline", m_orders);
    }
    void TearDown() override { RemoveTempFolder(m_folder); }
    DesignerResult Script(const std::string& script) {
        WriteText(m_folder + "script.txt", script);
        return RunDesigner(m_folder, {"--strict", "orders.outline", "--script", "script.txt"});
    }
    std::string m_folder;
    std::string m_orders;
};

TEST_F(DesignerEdit, MoveWritesThePlaceInTheOutlinesUnitsAndUndoGivesItBack) {
    DesignerResult run = Script("move pb1 to 1.25,2\n"
                                "save moved.outline\n"
                                "undo\n"
                                "save orders.outline\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, "moved pb1 to 1.25\",2\"")) << run.out;
    // Only the place changes; the size stays.
    EXPECT_TRUE(Contains(ReadText(m_folder + "moved.outline"), "      PushButton pb1\n"
                                                               "        =230 \"1.25\\\"\"\n"
                                                               "        =233 \"2\\\"\"\n"
                                                               "        =235 \"1.2\\\"\"\n"))
        << ReadText(m_folder + "moved.outline");
    EXPECT_EQ(m_orders, ReadText(m_folder + "orders.outline"));
}

// A data source deleted: its whole item goes, and what was wired to it is named, since
// its wiring now points at nothing; undo gives back the outline byte for byte.
TEST_F(DesignerEdit, DeleteTakesTheItemWithEverythingBelowItAndSaysWhatStillNamesIt) {
    DesignerResult run = Script("wire pb1 to tx1 command Commit\n"
                                "save wired.outline\n"
                                "delete tx1\n"
                                "save deleted.outline\n"
                                "undo\n"
                                "save undone.outline\n"
                                "delete df1\n"
                                "save orders.outline\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, "deleted tx1\npb1Commit_tx1 still names tx1 in its SOURCE\n"))
        << run.out;
    std::string deleted = ReadText(m_folder + "deleted.outline");
    EXPECT_FALSE(Contains(deleted, "CustomControl tx1")) << deleted;
    EXPECT_TRUE(Contains(deleted, "CustomControl cics1")) << deleted;
    EXPECT_EQ(ReadText(m_folder + "wired.outline"), ReadText(m_folder + "undone.outline"));
    std::string saved = ReadText(m_folder + "orders.outline");
    EXPECT_FALSE(Contains(saved, "DataField df1")) << saved;
    EXPECT_FALSE(Contains(saved, "=233 \"0.7\\\"\"")) << "df1's properties went with it";
}

// Another outline opened in the session: refused while this one has changes not saved,
// unless they are dropped; the commands then work on the other one.
TEST_F(DesignerEdit, OpenAnotherOutlineKeepsUnsavedChangesUnlessTheyAreDropped) {
    WriteText(m_folder + "second.outline", m_orders);
    DesignerResult refused = Script("place pushbutton pbX in frmOrders\n"
                                    "open second.outline\n");
    EXPECT_EQ(1, refused.exitCode) << refused.out;
    EXPECT_TRUE(Contains(refused.err, "orders.outline has changes that are not saved: 'save "
                                      "orders.outline' first, or 'open --discard second.outline' "
                                      "drops them"))
        << refused.err;
    DesignerResult run = Script("place pushbutton pbX in frmOrders\n"
                                "open --discard second.outline\n"
                                "place pushbutton pbY in frmOrders\n"
                                "save second.outline\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, "opened second.outline")) << run.out;
    std::string second = ReadText(m_folder + "second.outline");
    EXPECT_TRUE(Contains(second, "PushButton pbY")) << second;
    EXPECT_FALSE(Contains(second, "PushButton pbX")) << second;
    EXPECT_EQ(m_orders, ReadText(m_folder + "orders.outline"));
    // The dropped changes took their journal with them.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
              GetFileAttributesA((m_folder + "orders.outline.journal").c_str()));
}

// Each error: its message, and the outline file as it was (the save after it never runs).
TEST_F(DesignerEdit, ErrorsOfMoveDeleteAndOpen) {
    const struct {
        const char* script;
        int exitCode;
        const char* message;
    } cases[] = {
        {"move nosuch to 1,1\n", 1, "script.txt:1: no item named nosuch"},
        {"move frmOrders to 1,1\n", 1,
         "frmOrders is no window on a form: move takes the items of a window's contents"},
        {"move Orders to 1,1\n", 1, "Orders is no window on a form"},
        {"move pb1 to 1;2\n", 2, "script.txt:1: 'to' takes a position X,Y in inches"},
        {"move pb1 to -1,2\n", 2, "'to' takes a position X,Y in inches"},
        {"move pb1 to 1e2,0\n", 2, "'to' takes a position X,Y in inches"},
        {"move pb1 to 0x2,0\n", 2, "'to' takes a position X,Y in inches"},
        {"move pb1 1,2\n", 2, "usage: move NAME to X,Y"},
        {"delete nosuch\n", 1, "script.txt:1: no item named nosuch"},
        {"delete frmOrders\n", 1,
         "frmOrders is a top-level window: the designer does not delete a whole form"},
        {"delete Orders\n", 1, "Orders is the application: the designer does not delete it"},
        {"delete\n", 2, "usage: delete NAME"},
        {"open nosuch.outline\n", 1, "nosuch.outline does not load"},
        {"open --discard frmOther\n", 2, "usage: open WINDOW, or open [--discard] FILE"},
    };
    for (const auto& c : cases) {
        DesignerResult run = Script(std::string(c.script) + "save orders.outline\n");
        EXPECT_EQ(c.exitCode, run.exitCode) << c.script << run.out << run.err;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.script << " gave: " << run.err;
        EXPECT_EQ(m_orders, ReadText(m_folder + "orders.outline")) << c.script;
    }
}

} // namespace
