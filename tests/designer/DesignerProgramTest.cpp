// designer.exe as a person runs it: scripts, commands and a prompt session on an
// outline file, with the real MERVIK11.DLL and KORVAL11.DLL beside it.  Each test
// works in a folder of its own and reads back the program's output, exit code and
// the files it wrote.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <vector>

#include "DesignerRun.h"
#include "PngDecoding.h"
#include "TestPaths.h"

namespace {

// The reason Windows gives for an error, without its closing period and line end.
std::string SystemText(DWORD code) {
    // Asks Windows for the message text of an error code; the buffer starts zeroed, so a failed
    // lookup yields an empty string.
    char text[512] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                   text, sizeof text, nullptr);
    std::string reason(text);
    // Trims trailing spaces, periods, carriage returns and line feeds, so "Access is denied." with
    // its line break becomes "Access is denied"; if nothing else remains, npos + 1 wraps to 0 and
    // the result is empty.
    return reason.substr(0, reason.find_last_not_of(" .\r\n") + 1);
}

// Each test gets its own temporary folder with a copy of orders.outline; m_orders keeps the
// fixture's text to check that the input file is left as it was and that restored outlines match
// it.
class DesignerProgram : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = NewTempFolder("designer");
        m_orders = Fixture("orders.outline");
        ASSERT_FALSE(m_orders.empty());
        WriteText(m_folder + "orders.outline", m_orders);
    }
    void TearDown() override { RemoveTempFolder(m_folder); }
    // A design session: --strict makes a command that leaves host strings behind fail it.
    DesignerResult Script(const std::string& script, const char* outline = "orders.outline",
                          bool strict = true) {
        WriteText(m_folder + "script.txt", script);
        // Without --strict a leak of host strings is only reported and the command still counts as
        // done.
        if (!strict)
            return RunDesigner(m_folder, {outline, "--script", "script.txt"});
        return RunDesigner(m_folder, {"--strict", outline, "--script", "script.txt"});
    }
    // Reads a file the run saved into the test folder; out.outline is the name most scripts save
    // to.
    std::string Saved(const char* name = "out.outline") { return ReadText(m_folder + name); }

    std::string m_folder;
    std::string m_orders;
};

TEST_F(DesignerProgram, PlacesItemsWithTheirSectionsAndDesignWindows) {
    // txNew and dfNew get explicit positions and cicsNew and pbNew none, so both placing rules are
    // exercised; cicsNew's items clause gives its data items without a copybook.
    DesignerResult run = Script("open frmOrders\n"
                                "place transaction-service txNew in frmOrders at 2,0.1\n"
                                "place program-service cicsNew in frmOrders items 1 ID IN NUM 4\n"
                                "place pushbutton pbNew in frmOrders\n"
                                "place datafield dfNew in frmOrders at 3,1.5\n"
                                "windows\n"
                                "save out.outline\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    // Positions are echoed in inches, and each placed item reports the window class of its design
    // window.
    EXPECT_TRUE(Contains(run.out, "placed transaction-service txNew in frmOrders at 2\",0.1\"; "
                                  "its design window is of class ZCicsDataSource"))
        << run.out;
    // Placing a component notifies the module; the echoed call and its result 1 show that it
    // happened.
    EXPECT_TRUE(Contains(run.out, "NWinPropNotifyItem(txNew, code 1) = 1")) << run.out;
    EXPECT_TRUE(Contains(run.out, "its design window is of class Button")) << run.out;
    EXPECT_TRUE(Contains(run.out, "its design window is of class Edit")) << run.out;
    EXPECT_TRUE(Contains(run.out, "pbNew")) << run.out;
    std::string saved = Saved();
    // A component without a position goes right of the components there (tx1 ends at 1").
    EXPECT_TRUE(Contains(saved, "      CustomControl txNew\n"
                                "        =230 \"2\\\"\"\n"
                                "        =233 \"0.1\\\"\"\n"
                                "        =235 \"0.4\\\"\"\n"
                                "        =229 \"0.4\\\"\"\n"
                                "        =287 \"ZCicsDataSource\"\n"
                                "        =455 \"KORVAL11.DLL\"\n"
                                "        @\"DATASOURCE\" \"YES\\0\"\n"
                                "        @\"TRANSACTION\" \"YES\\0\"\n"
                                "        @\"SYMBOLNAME\" \"txNew\\0\"\n"
                                "        MessageActions\n"))
        << saved;
    // cicsNew has no position, so it goes right of the rightmost component, now txNew: 2 plus its
    // width 0.4 plus a 0.1 gap gives 2.5.
    EXPECT_TRUE(Contains(saved, "      CustomControl cicsNew\n"
                                "        =230 \"2.5\\\"\"\n"))
        << saved;
    // A program service is stored with TRANSACTION NO, and its DSITEMS string holds the items
    // clause exactly as typed.
    EXPECT_TRUE(Contains(saved, "        @\"TRANSACTION\" \"NO\\0\"\n"
                                "        @\"DSITEMS\" \"1 ID IN NUM 4\\0\"\n"))
        << saved;
    // Other items go below the lowest one of theirs (pb1 ends at 3.35").
    EXPECT_TRUE(Contains(saved, "      PushButton pbNew\n"
                                "        =230 \"0.1\\\"\"\n"
                                "        =233 \"3.45\\\"\"\n"
                                "        =235 \"1.2\\\"\"\n"
                                "        =229 \"0.35\\\"\"\n"
                                "        =232 \"pbNew\"\n"
                                "        MessageActions\n"))
        << saved;
    // dfNew keeps the 3,1.5 it was given; its other lines are what a new field gets by default.
    EXPECT_TRUE(Contains(saved, "      DataField dfNew\n"
                                "        =230 \"3\\\"\"\n"
                                "        =233 \"1.5\\\"\"\n"
                                "        =235 \"1.5\\\"\"\n"
                                "        =229 \"0.25\\\"\"\n"
                                "        =57 \"String\"\n"
                                "        =56 \"Default\"\n"
                                "        MessageActions\n"))
        << saved;
    // The input file is left as it was.
    EXPECT_EQ(m_orders, ReadText(m_folder + "orders.outline"));
}

// The lines of one item of a saved outline: its own line, its properties and
// everything below it, up to the next item at its level or above.
std::string ItemBlock(const std::string& saved, const std::string& itemLine) {
    // An absent item line gives an empty block, so the Contains checks on it fail instead of
    // matching text elsewhere.
    std::size_t start = saved.find(itemLine);
    if (start == std::string::npos)
        return std::string();
    // The item line's indent, 6 for "      PushButton pb1Commit_tx1".
    std::size_t indent = itemLine.find_first_not_of(' ');
    std::size_t end = start + itemLine.size();
    // Takes each following line that starts with at least indent + 1 spaces: a property at 8
    // spaces stays in, the next item at 6 ends the block; near the end of the text compare sees
    // fewer characters and stops.
    while (end < saved.size() && saved.compare(end, indent + 1, std::string(indent + 1, ' ')) == 0)
        end = saved.find('\n', end) + 1;
    return saved.substr(start, end - start);
}

// A hand-written outline whose buttons have no title and whose field has no
// length, data type or 71 line: the window holds them all the same, so the
// wiring gives them theirs; read but never written, they are not saved; and
// two buttons wired alike get two names.
TEST_F(DesignerProgram, WiringGivesWhatTheOutlineNeverSpelledOut) {
    // bare.outline is the fixture with pb1's title line removed and pbTwo, holding two property
    // lines and a message-actions section, inserted just before df1.
    std::string bare = m_orders;
    const std::string title = "        =232 \"pb1\"\n";
    // The exact line must exist, or the erase below would be handed npos.
    ASSERT_NE(std::string::npos, bare.find(title));
    bare.erase(bare.find(title), title.size());
    const std::string field = "      DataField df1\n";
    ASSERT_NE(std::string::npos, bare.find(field));
    bare.insert(bare.find(field), "      PushButton pbTwo\n"
                                  "        =230 \"2\\\"\"\n"
                                  "        =233 \"3\\\"\"\n"
                                  "        MessageActions\n");
    WriteText(m_folder + "bare.outline", bare);
    // same.outline is saved before any change; the three wirings then give both buttons titles and
    // df1 its field lines.
    DesignerResult run = Script("open frmOrders\n"
                                "save same.outline\n"
                                "wire pb1 to tx1 command Commit\n"
                                "wire pbTwo to tx1 command Commit\n"
                                "wire df1 to cics1 item NAME\n"
                                "save out.outline\n",
                                "bare.outline");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    EXPECT_EQ(bare, Saved("same.outline")) << "untouched, saved byte for byte";
    std::string saved = Saved();
    // Wiring renames each button after its command and source; both are wired to tx1's Commit, so
    // their new names differ only in the digit.
    for (const char* button : {"pb1Commit_tx1", "pb2Commit_tx1"}) {
        std::string block = ItemBlock(saved, std::string("      PushButton ") + button + "\n");
        EXPECT_TRUE(Contains(block, "        =232 \"Commit tx1\"\n")) << button << "\n" << saved;
    }
    // df1's lines follow cics1's NAME entry, NAME OUT STR 30: 30 on the 56 line, String on the 57
    // line and, as an OUT item, No on the 71 line.
    std::string wired = ItemBlock(saved, "      DataField df1NAME_cics1\n");
    for (const char* line : {"        =56 \"30\"\n", "        =57 \"String\"\n", "        =71 \"No\"\n"})
        EXPECT_TRUE(Contains(wired, line)) << line << saved;
}

TEST_F(DesignerProgram, WiringOffersWhatTheSourceListsAndStoresTheChoice) {
    // A command name of several words is taken from the rest of the line.
    DesignerResult run = Script("wire pb1 to tx1 command Get Reply Wait\n"
                                "wire df1 to cics1 item NAME\n"
                                "save out.outline\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    // Wiring first enumerates what the source offers; the chosen name must be one of the listed
    // five.
    EXPECT_TRUE(Contains(run.out,
                         "DSEnumCommands(tx1) = 5: Commit, Abort, Start, Get Reply, Get Reply Wait"))
        << run.out;
    // The module's format entry is called for the button here and for the field below, each
    // returning 1.
    EXPECT_TRUE(Contains(run.out, "DSFormatCommander(pb1) = 1")) << run.out;
    EXPECT_TRUE(Contains(run.out, "DSEnumItems(cics1) = 3: CUSTNO, NAME, BALANCE")) << run.out;
    EXPECT_TRUE(Contains(run.out, "DSFormatVisualizer(df1) = 1")) << run.out;
    std::string saved = Saved();
    EXPECT_TRUE(Contains(saved, "@\"COMMAND\" \"Get Reply Wait\\0\"")) << saved;
    EXPECT_TRUE(Contains(saved, "@\"SOURCE\" \"tx1\\0\"")) << saved;
    EXPECT_TRUE(Contains(saved, "@\"SOURCE\" \"cics1\\0\"")) << saved;
    EXPECT_TRUE(Contains(saved, "@\"ITEM\" \"NAME\\0\"")) << saved;
}

TEST_F(DesignerProgram, PrintDiffUndoAndSave) {
    // Two changes, the placing and the wiring, are each undone once, so the last save must equal
    // the fixture.
    DesignerResult run = Script("print\n"
                                "diff\n"
                                "place pushbutton pbNew in frmOrders at 2,3\n"
                                "diff\n"
                                "wire pbNew to cics1 command Invoke\n"
                                "undo\n"
                                "save wired_undone.outline\n"
                                "undo\n"
                                "windows\n"
                                "diff\n"
                                "save out.outline\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    // print writes the outline text exactly as loaded, between the echoed commands prefixed with
    // "> ".
    EXPECT_TRUE(Contains(run.out, "> print\n" + m_orders + "> diff\n"
                                  "no change since the outline was opened\n"))
        << run.out;
    // Each diff compares the outline before and after the newest change, labels both sides with
    // that command, and shows three context lines ahead of the inserted item.
    EXPECT_TRUE(Contains(run.out, "--- before: place pushbutton pbNew in frmOrders at 2,3\n"
                                  "+++ after: place pushbutton pbNew in frmOrders at 2,3\n"
                                  "@@ -40,6 +40,13 @@\n"
                                  "         =235 \"1.5\\\"\"\n"
                                  "         =229 \"0.25\\\"\"\n"
                                  "         MessageActions\n"
                                  "+      PushButton pbNew\n"))
        << run.out;
    // Each undo names the command it took back, newest first.
    EXPECT_TRUE(Contains(run.out, "undone: wire pbNew to cics1 command Invoke\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "undone: place pushbutton pbNew in frmOrders at 2,3\n"))
        << run.out;
    // The design windows are rebuilt from the outline as it was.
    std::string windows = run.out.substr(run.out.find("> windows\n"));
    EXPECT_TRUE(Contains(windows, "pb1")) << windows;
    EXPECT_FALSE(Contains(windows, "pbNew")) << windows;
    // Saved between the two undos: the placing is still there, the wiring is not.
    std::string wiredUndone = Saved("wired_undone.outline");
    EXPECT_TRUE(Contains(wiredUndone, "PushButton pbNew")) << wiredUndone;
    EXPECT_FALSE(Contains(wiredUndone, "Invoke")) << wiredUndone;
    // Both undos together restore the fixture's text byte for byte.
    EXPECT_EQ(m_orders, Saved());
}

// Each error: its message, exit code 1 for a command that fails and 2 for a script that
// is malformed, and the outline file as it was: the script's save, after the error, never
// runs, and a command that fails puts back what it had changed.
TEST_F(DesignerProgram, ErrorsAreClearAndChangeNothing) {
    // Each case holds a script, the exit code it must end with and text its error must contain.
    const struct {
        const char* script;
        int exitCode;
        const char* message;
    } cases[] = {
        {"properties nosuch\n", 1, "script.txt:1: no item named nosuch"},
        {"place pushbutton pbX in frmNone\n", 1, "script.txt:1: no item named frmNone"},
        {"open cics1\n", 1, "script.txt:1: cics1 is no top-level window"},
        {"place pushbutton pb1 in frmOrders\n", 1, "an item named pb1 exists already"},
        {"place pushbutton 9lives in frmOrders\n", 1, "'9lives' is no name"},
        {"wire pb1 to cics1 command Commit\n", 1,
         "script.txt:1: cics1 does not offer the command \"Commit\"; it offers Invoke"},
        {"wire df1 to cics1 item ADDRESS\n", 1,
         "cics1 does not offer the data item \"ADDRESS\"; it offers CUSTNO, NAME, BALANCE"},
        {"wire df1 to tx1 command Commit\n", 1, "df1 is no push button"},
        {"wire pb1 to df1 command Commit\n", 1, "df1 is no data source"},
        {"wire pbOther to tx1 command Commit\n", 1, "pbOther and tx1 are not in the same window"},
        {"properties pb1\n", 1, "pb1 is no CICS component"},
        {"rename tx1 cics1\n", 1, "an item named cics1 exists already"},
        {"rename tx1 tx1\n", 1, "tx1 has that name already"},
        {"undo\n", 1, "nothing to undo"},
        {"screenshot Orders shot.png\n", 1, "Orders has no design window"},
        {"probe NOSUCH.DLL\n", 1, "cannot load NOSUCH.DLL"},
        {"place pushbutton pbOk in frmOrders\nwire pbOk to tx1 command Invoke\n", 1,
         "script.txt:2: tx1 does not offer the command \"Invoke\""},
        {"print\n\nplace pushbutton pbX\n", 2,
         "script.txt:3: usage: place program-service|transaction-service|pushbutton|datafield"},
        {"print\nfrobnicate now\n", 2, "script.txt:2: unknown command 'frobnicate'"},
        {"ok\n", 2, "script.txt:1: 'ok' answers a dialog"},
        {"screenshot dialog d.png\n", 2, "'screenshot' answers a dialog"},
        {"properties tx1\ncheck 1004\n", 2, "end without ok or cancel"},
    };
    for (const auto& c : cases) {
        // Every script ends by saving over orders.outline itself, so a save that ran would show up
        // as a changed input file.
        DesignerResult run = Script(std::string(c.script) + "save orders.outline\n");
        EXPECT_EQ(c.exitCode, run.exitCode) << c.script << run.out << run.err;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.script << " gave: " << run.err;
        EXPECT_FALSE(Contains(run.out, "saved to")) << c.script;
        EXPECT_EQ(m_orders, ReadText(m_folder + "orders.outline")) << c.script;
        // A malformed script is refused before its first command: nothing is echoed with "> ", not
        // even a valid print ahead of the bad line.
        if (c.exitCode == 2) {
            EXPECT_FALSE(Contains(run.out, "> ")) << "nothing runs: " << run.out;
        }
    }
}

TEST_F(DesignerProgram, CommandsFromTheCommandLineAndTheOlderOptions) {
    // The older options --open, --call and --save run as the commands of those names, echoed with
    // their arguments quoted.
    DesignerResult run = RunDesigner(m_folder, {"orders.outline", "--open", "frmOrders", "--call",
                                                "DSEnumCommands", "tx1", "--save", "out.outline"});
    EXPECT_EQ(0, run.exitCode) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, "> open \"frmOrders\"\n  frmOrders")) << run.out;
    EXPECT_TRUE(Contains(run.out, "DSEnumCommands(tx1) = 5: Commit, Abort, Start, Get Reply, "
                                  "Get Reply Wait\n> save \"out.outline\"\nsaved to out.outline"))
        << run.out;
    EXPECT_EQ(m_orders, Saved());

    // wire without a source is malformed, so the whole command list is refused with exit code 2
    // before the placing runs, and nothing is printed or saved.
    run = RunDesigner(m_folder, {"orders.outline", "-c", "place pushbutton pbC in frmOrders", "-c",
                                 "wire pbC to tx1 command", "-c", "save orders.outline"});
    EXPECT_EQ(2, run.exitCode);
    // Commands given with -c are numbered by their position, command:2 here.
    EXPECT_TRUE(Contains(run.err, "designer: command:2: usage: wire")) << run.err;
    EXPECT_EQ("", run.out);
    EXPECT_EQ(m_orders, ReadText(m_folder + "orders.outline"));

    // A script and -c commands together are refused as a usage error.
    run = RunDesigner(m_folder, {"orders.outline", "--script", "none.txt", "-c", "print"});
    EXPECT_EQ(2, run.exitCode);
    EXPECT_TRUE(Contains(run.err, "give a script or commands, not both")) << run.err;
}

// --timings adds one line a command on standard error, a failing command's too, and
// leaves what the session prints on standard output as it was.
TEST_F(DesignerProgram, TimingsGiveEachCommandsTimeApartFromTheOutput) {
    // A placing, its undo and a wiring of a button that does not exist, so only the last command
    // fails.
    std::vector<std::string> commands = {"-c", "place pushbutton pbT in frmOrders", "-c", "undo",
                                         "-c", "wire pbNone to tx1 command Commit"};
    // The same outline and commands are run twice, the second time with --timings; the first run
    // saves nothing, so both start from the fixture.
    std::vector<std::string> plain = {"orders.outline"}, timed = {"orders.outline", "--timings"};
    plain.insert(plain.end(), commands.begin(), commands.end());
    timed.insert(timed.end(), commands.begin(), commands.end());
    DesignerResult without = RunDesigner(m_folder, plain);
    DesignerResult with = RunDesigner(m_folder, timed);
    EXPECT_EQ(1, with.exitCode) << with.err;
    // Timing lines go only to standard error, so standard output must be identical.
    EXPECT_EQ(without.out, with.out);
    std::vector<std::string> timedCommands;
    std::size_t at = 0;
    // Parses each "time: milliseconds command" line: for "time: 12.5 undo" strtod reads 12.5 and
    // leaves " undo", giving the command "undo".
    while ((at = with.err.find("time: ", at)) != std::string::npos) {
        std::size_t end = with.err.find('\n', at);
        std::string line = with.err.substr(at + 6, end - at - 6);
        char* rest = nullptr;
        double ms = std::strtod(line.c_str(), &rest);
        EXPECT_TRUE(ms >= 0 && rest != line.c_str() && *rest == ' ') << line;
        // A line that does not parse is kept whole, so the comparison below shows it.
        timedCommands.push_back(rest != nullptr && *rest == ' ' ? rest + 1 : line);
        // If the last line has no line break, end is npos and the next search from npos finds
        // nothing, ending the loop.
        at = end;
    }
    // One timing line for each command in order, the failing wiring included.
    EXPECT_EQ((std::vector<std::string>{"place pushbutton pbT in frmOrders", "undo",
                                        "wire pbNone to tx1 command Commit"}),
              timedCommands)
        << with.err;
    // The failure carries the wiring's position among the -c commands, the third.
    EXPECT_TRUE(Contains(with.err, "designer: command:3: no item named pbNone")) << with.err;
    EXPECT_FALSE(Contains(without.err, "time: ")) << without.err;
}

TEST_F(DesignerProgram, AnOutlineThatDoesNotLoadIsRefusedWithItsLine) {
    // broken.outline fails to load at its third line, so the run stops before the script's save
    // could overwrite it.
    std::string broken = Fixture("broken.outline");
    WriteText(m_folder + "broken.outline", broken);
    DesignerResult run = Script("save broken.outline\n", "broken.outline");
    EXPECT_EQ(1, run.exitCode);
    EXPECT_TRUE(Contains(run.err, "designer: broken.outline does not load (line 3)")) << run.err;
    EXPECT_EQ(broken, ReadText(m_folder + "broken.outline"));

    // A missing outline is refused with the reason the file could not be used.
    run = Script("print\n", "missing.outline");
    EXPECT_EQ(1, run.exitCode);
    EXPECT_TRUE(Contains(run.err, "missing.outline does not load: cannot open the file"))
        << run.err;
}

TEST_F(DesignerProgram, APromptSessionOnStandardInput) {
    // The third argument feeds standard input, which makes this a prompt session rather than a
    // script run.
    DesignerResult run = RunDesigner(m_folder, {"--strict", "orders.outline"},
                                     "help\n"
                                     "place pushbutton pbTyped in frmOrders\n"
                                     "wire pbTyped to cics1 command Commit\n"
                                     "wire pbTyped to\n"
                                     "diff\n"
                                     "save typed.outline\n"
                                     "quit\n"
                                     "print\n");
    // Two commands fail, so the exit code is 1 although the session reaches quit.
    EXPECT_EQ(1, run.exitCode) << run.out << run.err;
    // Each command's output follows the "designer> " prompt printed before it was read.
    EXPECT_TRUE(Contains(run.out, "designer> commands:\n  open WINDOW")) << run.out;
    EXPECT_TRUE(Contains(run.out, "designer> placed pushbutton pbTyped in frmOrders")) << run.out;
    // Errors at the prompt are numbered by input line, line:3 here.
    EXPECT_TRUE(Contains(run.err, "designer: line:3: cics1 does not offer the command \"Commit\""))
        << run.err;
    EXPECT_TRUE(Contains(run.err, "designer: line:4: usage: wire")) << run.err;
    // The failed wiring is no change: the diff is still the placing's.
    EXPECT_TRUE(Contains(run.out, "+++ after: place pushbutton pbTyped in frmOrders\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "saved to typed.outline")) << run.out;
    std::string typed = Saved("typed.outline");
    EXPECT_TRUE(Contains(typed, "PushButton pbTyped")) << typed;
    // The refused wiring stored no command on the button.
    EXPECT_FALSE(Contains(typed, "COMMAND")) << typed;
    // quit ends the session: the print after it is not read.
    EXPECT_FALSE(Contains(run.out, "Application Orders")) << run.out;
}

TEST_F(DesignerProgram, PromptReadsDialogAnswersUntilOkOrCancel) {
    // Without --strict; after properties the prompt becomes "dialog> " and reads answers until ok
    // or cancel.
    DesignerResult run = RunDesigner(m_folder, {"orders.outline"},
                                     "properties cics1\n"
                                     "set 1001 CUSTINQ2\n"
                                     "diff\n"
                                     "ok\n");
    EXPECT_EQ(1, run.exitCode) << run.out << run.err;
    // The dialog prompt is shown before set and again before diff.
    EXPECT_TRUE(Contains(run.out, "dialog> dialog> ")) << run.out;
    // A command that is no dialog answer abandons the pending properties command, so the module's
    // editor is never called.
    EXPECT_TRUE(Contains(run.err, "'diff' answers no dialog")) << run.err;
    EXPECT_TRUE(Contains(run.err, "'properties cics1' was not run")) << run.err;
    EXPECT_FALSE(Contains(run.out, "NWinPropEditorItem")) << run.out;
}

TEST_F(DesignerProgram, RenamePreviewShowsEveryChangeAndFlagsLongerNames) {
    // A fixture in which cics1 occurs in several places, among them inside cics10 and frmcics1.
    WriteText(m_folder + "rename.outline", Fixture("rename.outline"));
    // Three previews and a diff that must succeed, then a fourth preview whose new name is taken.
    DesignerResult run = Script("rename cics1 txMain --preview\n"
                                "rename cics3 cics4 --preview\n"
                                "rename pbCommit pbGo --preview\n"
                                "diff\n"
                                "rename cics1 cics10 --preview\n",
                                "rename.outline");
    EXPECT_EQ(1, run.exitCode) << run.out << run.err;
    // Each change lists the item, the property and the old and new text; where cics1 only sits
    // inside a longer name, as cics10 turning into txMain0, a caret line flags it and the total
    // counts it.
    const char* expected =
        "rename cics1 to txMain would change:\n"
        "  CustomControl cics1            name       \"cics1\" -> \"txMain\"\n"
        "  FormWindow frmcics1            text       \"frmcics1\" -> \"frmtxMain\"\n"
        "                                            ^ cics1 sits inside the longer name frmcics1\n"
        "  CustomControl cics10           JOINTRAN   \"cics1\" -> \"txMain\"\n"
        "  PushButton pbCommit            SOURCE     \"cics1\" -> \"txMain\"\n"
        "  PushButton pbCommit            title      \"Commit cics1\" -> \"Commit txMain\"\n"
        "  Set m_hWndSource = cics1       text       \"m_hWndSource = cics1\" -> "
        "\"m_hWndSource = txMain\"\n"
        "  DataField dfName               SOURCE     \"cics10\" -> \"txMain0\"\n"
        "                                            ^ cics1 sits inside the longer name cics10\n"
        "  CustomControl cics1            SYMBOLNAME \"cics1\" -> \"txMain\"\n"
        "8 changes in frmcics1, 2 of them inside a longer name\n";
    EXPECT_TRUE(Contains(run.out, expected)) << run.out;
    // An item with no SYMBOLNAME changes only its own name.
    EXPECT_TRUE(Contains(run.out, "rename cics3 to cics4 would change:\n"
                                  "  CustomControl cics3            name       \"cics3\" -> \"cics4\"\n"
                                  "(no SYMBOLNAME is recorded: the module carries nothing through "
                                  "the window)\n"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "(pbCommit is no CICS component: only its name changes)\n"))
        << run.out;
    // A preview changes nothing.
    EXPECT_TRUE(Contains(run.out, "> diff\nno change since the outline was opened\n")) << run.out;
    // A preview still checks the new name: a taken name is an error with --preview too.
    EXPECT_TRUE(Contains(run.err, "script.txt:5: an item named cics10 exists already")) << run.err;
}

TEST_F(DesignerProgram, RenameChangesTheNameAndTellsTheModule) {
    DesignerResult run = Script("rename tx1 txOrders\n"
                                "rename pb1 pbGo\n"
                                "save out.outline\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    // Renaming a component notifies the module, with the new name in the echoed call.
    EXPECT_TRUE(Contains(run.out, "renamed tx1 to txOrders\n"
                                  "NWinPropNotifyItem(txOrders, code 4, detail 4) = 1\n"))
        << run.out;
    // A push button is no component of the module: the module is not told.
    EXPECT_TRUE(Contains(run.out, "renamed pb1 to pbGo\n> save")) << run.out;
    std::string saved = Saved();
    EXPECT_TRUE(Contains(saved, "      CustomControl txOrders\n")) << saved;
    EXPECT_TRUE(Contains(saved, "      PushButton pbGo\n")) << saved;
}

TEST_F(DesignerProgram, ProbeListsTheModulesEntriesAndLists) {
    // Probes one module twice, once for the program service cics1 and once for the transaction
    // service tx1.
    DesignerResult run = Script("probe KORVAL11.DLL for cics1\nprobe KORVAL11.DLL for tx1\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    // Each of the nine data-source entries is shown as exported or -, then what the exported
    // enumerations return for the named item.
    EXPECT_TRUE(Contains(run.out, "data-source entries of KORVAL11.DLL:\n"
                                  "  DSEnumItems          exported\n"
                                  "  DSEnumItemsItem      -\n"
                                  "  DSEnumCommands       exported\n"
                                  "  DSEnumCommandsItem   -\n"
                                  "  DSEnumValues         -\n"
                                  "  DSEnumValuesItem     -\n"
                                  "  DSFormatVisualizer   exported\n"
                                  "  DSFormatCommander    exported\n"
                                  "  DSIsValidVisualizer  -\n"
                                  "  4 of 9 exported\n"
                                  "  items (DSEnumItems): 3: CUSTNO, NAME, BALANCE\n"
                                  "  commands (DSEnumCommands): 1: Invoke\n"))
        << run.out;
    // tx1 has no data items but five commands, the reverse of cics1's three items and one command.
    EXPECT_TRUE(Contains(run.out, "  items (DSEnumItems): 0: nothing\n"
                                  "  commands (DSEnumCommands): 5: Commit, Abort, Start, "
                                  "Get Reply, Get Reply Wait\n"))
        << run.out;
}

TEST_F(DesignerProgram, ScreenshotOfADesignWindow) {
    DesignerResult run = Script("screenshot frmOrders form.png\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    DecodedImage image;
    ASSERT_TRUE(DecodePng(m_folder + "form.png", image));
    // The size in the message must match the PNG as decoded.
    EXPECT_TRUE(Contains(run.out, "screenshot of frmOrders (" + std::to_string(image.width) + "x" +
                                      std::to_string(image.height) + ") saved to form.png"))
        << run.out;
    EXPECT_GT(image.width, 300u); // 6" wide
    // The form, its buttons, fields and component icons are not all of one colour.
    std::size_t differing = 0;
    // Counts pixels that differ from the centre pixel; more than 1% must, so more than 2400 of a
    // 600 by 400 picture.
    for (DWORD pixel : image.argb)
        differing += pixel != image.argb[image.argb.size() / 2] ? 1 : 0;
    EXPECT_GT(differing, image.argb.size() / 100);
}

} // namespace

// The answers of a script are played into the module's own dialogs: what OK stores is
// what the services hold afterwards, and Cancel stores nothing.
TEST_F(DesignerProgram, DialogAnswersInAScriptAreWhatTheServicesStore) {
    // Answers name controls by id: set fills a field, check and uncheck set a box, pick chooses
    // from a list; ok stores them and cancel drops them.
    DesignerResult run = Script("properties cics1\n"
                                "  set 1001 CUSTINQ2\n"
                                "  set 1002 CICSB\n"
                                "  set 1003 CIN2\n"
                                "  check 1004\n"
                                "  check 1000\n"
                                "  pick 1007 tx1\n"
                                "  ok\n"
                                "properties tx1\n"
                                "  uncheck 1004\n"
                                "  check 1000\n"
                                "  ok\n"
                                "properties cics1\n"
                                "  set 1001 DISCARDED\n"
                                "  uncheck 1004\n"
                                "  cancel\n"
                                "save out.outline\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    // The module's property editor ran for both dialogs that ended with ok.
    EXPECT_TRUE(Contains(run.out, "NWinPropEditorItem(cics1) = 1")) << run.out;
    EXPECT_TRUE(Contains(run.out, "NWinPropEditorItem(tx1) = 1")) << run.out;
    std::string saved = Saved();
    // cics1's block holds the three set values, the picked tx1 as JOINTRAN and YES for the two
    // checked boxes.
    EXPECT_TRUE(Contains(saved, "        @\"SYMBOLNAME\" \"cics1\\0\"\n"
                                "        @\"PROGRAM\" \"CUSTINQ2\\0\"\n"
                                "        @\"SYSTEM\" \"CICSB\\0\"\n"
                                "        @\"TRANID\" \"CIN2\\0\"\n"
                                "        @\"JOINTRAN\" \"tx1\\0\"\n"
                                "        @\"ASYNC\" \"YES\\0\"\n"
                                "        @\"LOGINREQUIRED\" \"YES\\0\"\n"))
        << saved;
    // tx1's unchecked box is stored as NO, the checked one as YES.
    EXPECT_TRUE(Contains(saved, "        @\"ASYNC\" \"NO\\0\"\n"
                                "        @\"AUTOSTART\" \"YES\\0\"\n"
                                "        @\"SYMBOLNAME\" \"tx1\\0\"\n"))
        << saved;
    // The cancelled third dialog stored nothing.
    EXPECT_FALSE(Contains(saved, "DISCARDED")) << saved;
}

// A session written down as a script: every command that changed the outline, with its
// dialog answers and the undo that took one back, so that replaying it onto the outline as
// it was opened gives the same outline byte for byte; a save midway loses none of it.
TEST_F(DesignerProgram, ASessionSavedAsAScriptReplaysToTheSameOutline) {
    // Only commands that change the outline are recorded: print and save are left out, while the
    // undo goes in as a command of its own.
    DesignerResult run = Script("place pushbutton pbNew in frmOrders at 2,3\n"
                                "print\n"
                                "properties cics1\n"
                                "  set 1001 CUSTINQ2\n"
                                "  ok\n"
                                "save midway.outline\n"
                                "wire pbNew to tx1 command Commit\n"
                                "wire df1 to cics1 item NAME\n"
                                "undo\n"
                                "script session.script\n"
                                "save out.outline\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    // Five commands: the placing, the properties command with its answers, the two wirings and the
    // undo.
    EXPECT_TRUE(Contains(run.out, "script of 5 commands saved to session.script")) << run.out;
    std::string script = ReadText(m_folder + "session.script");
    // Everything after the script's first line; the replay below uses the whole file, first line
    // included.
    std::string commands = script.substr(script.find('\n') + 1);
    EXPECT_EQ("place pushbutton pbNew in frmOrders at 2,3\n"
              "properties cics1\n"
              "  set 1001 CUSTINQ2\n"
              "  ok\n"
              "wire pbNew to tx1 command Commit\n"
              "wire df1 to cics1 item NAME\n"
              "undo\n",
              commands)
        << script;

    // Replays onto the fixture as it was opened and saves; out.outline was saved by the first run
    // after the script was written.
    WriteText(m_folder + "replay.script", script + "save replayed.outline\n");
    DesignerResult replay =
        RunDesigner(m_folder, {"--strict", "orders.outline", "--script", "replay.script"});
    ASSERT_EQ(0, replay.exitCode) << replay.out << replay.err;
    // The replay must give the session's outline, undisturbed by the save midway.
    EXPECT_EQ(Saved(), Saved("replayed.outline"));

    // A script that cannot be written is refused with the system's reason; nothing is left.
    DesignerResult refused = Script("place pushbutton pbNew in frmOrders\n"
                                    "script nofolder/session.script\n");
    // nofolder does not exist, so the script file cannot be created.
    EXPECT_EQ(1, refused.exitCode) << refused.out << refused.err;
    EXPECT_TRUE(Contains(refused.err, "the script is not saved: cannot write nofolder/session.script"))
        << refused.err;
    // No file is left where the script would have gone.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
              GetFileAttributesA((m_folder + "nofolder\\session.script").c_str()));
}

// The shipped demo, run as `tools/run demo` runs it, saves the outline checked in beside
// the tests, prints each step's diff and draws both dialogs and the form.
TEST_F(DesignerProgram, TheShippedDemoSavesTheExpectedOutline) {
    // The samples folder sits beside the test binary; both files are copied into the test folder
    // so the demo writes nothing among the samples.
    const std::string samples = BinaryFolder() + "samples\\";
    for (const char* name : {"orders_form.outline", "demo.script"})
        WriteText(m_folder + name, ReadText(samples + name));
    DesignerResult run =
        RunDesigner(m_folder, {"--strict", "orders_form.outline", "--script", "demo.script"});
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    // An empty standard error: no refusal, warning or leak report during the demo.
    EXPECT_EQ("", run.err);
    const std::string expected = Fixture("demo_saved.outline");
    ASSERT_FALSE(expected.empty());
    // The demo saves to orders_form.saved.outline, which must equal the checked-in fixture.
    EXPECT_EQ(expected, Saved("orders_form.saved.outline"));
    EXPECT_TRUE(Contains(run.out, "+++ after: rename tx1 txOrders\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "+            Set m_hWndJoinTran = tx1\n")) << run.out;
    // Each of the three pictures the demo takes must decode and be wider than 100 pixels.
    for (const char* picture : {"transaction_dialog.png", "program_dialog.png", "form.png"}) {
        DecodedImage image;
        EXPECT_TRUE(DecodePng(m_folder + picture, image)) << picture;
        EXPECT_GT(image.width, 100u) << picture;
    }
}

// A module that forgets a string it made is noticed at the command that called it: the
// count and the command on standard error, and with --strict a failing command.
TEST_F(DesignerProgram, ACommandThatLeavesHostStringsBehindIsReported) {
    // Only the start of the report is compared; the live count that follows is not.
    const char* leak = "'probe DSLEAK.DLL for cics1' left 1 caller-owned host strings behind "
                       "(MERVIK11's live count ";
    // Without --strict the leak is reported, the run succeeds and the save runs.
    DesignerResult run = Script("probe DSLEAK.DLL for cics1\nsave out.outline\n", "orders.outline",
                                false);
    EXPECT_EQ(0, run.exitCode) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, "items (DSEnumItems): 1: CODE")) << run.out;
    EXPECT_TRUE(Contains(run.err, leak)) << run.err;
    EXPECT_TRUE(Contains(run.out, "saved to out.outline")) << run.out;

    // With --strict the same probe fails, so the save after it never runs.
    run = Script("probe DSLEAK.DLL for cics1\nsave out2.outline\n");
    EXPECT_EQ(1, run.exitCode) << run.out << run.err;
    EXPECT_TRUE(Contains(run.err, leak)) << run.err;
    EXPECT_TRUE(Contains(run.err, "--strict makes that a failure")) << run.err;
    EXPECT_FALSE(Contains(run.out, "saved to")) << run.out;

    // The designer's own commands leave nothing behind.
    run = Script("call DSEnumItems cics1\nwire df1 to cics1 item NAME\nundo\nprint\n");
    // Enumerating, wiring, undoing and printing report no leak: standard error stays empty.
    EXPECT_EQ(0, run.exitCode) << run.out << run.err;
    EXPECT_EQ("", run.err);
}

// Where nobody can answer a dialog, a dialog without answers is refused at once, saying
// how to answer it, instead of waiting for a person who is not there.
TEST_F(DesignerProgram, ADialogNobodyCanAnswerIsRefusedAtOnce) {
    const std::string how = "Give the answers after the command, one a line, ended by ok or "
                            "cancel ('help properties' lists the controls), or run 'tools/run "
                            "design' to answer it on your own display";
    // The script gives no answers after properties, so the dialog is refused instead of opened.
    DesignerResult run = Script("properties tx1\nsave orders.outline\n");
    EXPECT_EQ(1, run.exitCode) << run.out << run.err;
    EXPECT_TRUE(Contains(run.err, "script.txt:1: properties tx1 without answers: nobody can "
                                  "answer its dialog here (the commands come from a script)"))
        << run.err;
    EXPECT_TRUE(Contains(run.err, how)) << run.err;
    EXPECT_FALSE(Contains(run.out, "NWinPropEditorItem")) << run.out;

    // The message names where the commands came from, here the -c option.
    run = RunDesigner(m_folder, {"--strict", "orders.outline", "-c", "properties cics1"});
    EXPECT_EQ(1, run.exitCode) << run.out << run.err;
    EXPECT_TRUE(Contains(run.err, "(the commands come from the command line)")) << run.err;

    // At a prompt fed from a pipe an empty answer list leaves the dialog to nobody.
    run = RunDesigner(m_folder, {"--strict", "orders.outline"}, "properties tx1\n\nwindows\n");
    EXPECT_EQ(1, run.exitCode) << run.out << run.err;
    EXPECT_TRUE(Contains(run.err, "line:1: properties tx1 without answers: nobody can answer its "
                                  "dialog here (standard input is no terminal)"))
        << run.err;
    // The windows command after the refusal still runs.
    EXPECT_TRUE(Contains(run.out, "no window is open for design")) << "the session goes on: "
                                                                    << run.out;
    EXPECT_EQ(m_orders, ReadText(m_folder + "orders.outline"));
}

// Every picture of a dialog shows it whole, however soon after it opens it is taken: all
// of them are the same as the last, taken once the dialog has long been drawn.
TEST_F(DesignerProgram, DialogPicturesShowTheWholeDialog) {
    // Six pictures taken one after another from the moment the dialog opens.
    std::string script = "properties cics1\n";
    const int pictures = 6;
    for (int i = 0; i < pictures; ++i)
        script += "  screenshot dialog shot" + std::to_string(i) + ".png\n";
    DesignerResult run = Script(script + "  cancel\nproperties tx1\n  screenshot dialog tx.png\n"
                                         "  cancel\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    DecodedImage complete;
    // The last picture is the reference each earlier one must equal pixel for pixel.
    ASSERT_TRUE(DecodePng(m_folder + "shot" + std::to_string(pictures - 1) + ".png", complete));
    for (int i = 0; i + 1 < pictures; ++i) {
        DecodedImage image;
        ASSERT_TRUE(DecodePng(m_folder + "shot" + std::to_string(i) + ".png", image)) << i;
        EXPECT_EQ(complete.width, image.width) << i;
        EXPECT_TRUE(complete.argb == image.argb) << "picture " << i << " differs from a whole one";
    }
    // A whole dialog is more than its grey: its fields, lists, boxes and captions.
    for (const char* name : {"shot0.png", "tx.png"}) {
        DecodedImage image;
        ASSERT_TRUE(DecodePng(m_folder + name, image)) << name;
        // Counts pixels equal to the centre pixel; fewer than 95% may be, so controls and captions
        // must be drawn.
        std::size_t grey = 0;
        for (DWORD pixel : image.argb)
            grey += pixel == image.argb[image.argb.size() / 2] ? 1 : 0;
        EXPECT_LT(grey, image.argb.size() * 95 / 100) << name;
    }
}

// The shipped sample's components hold what a placed one holds (their message actions,
// where the join code goes); the designer says when the editor or a format entry wrote
// no code, and why when the item has nowhere to hold it.
TEST_F(DesignerProgram, SaysWhenNoCodeWasWritten) {
    // The sample outline comes from the samples folder beside the binary.
    WriteText(m_folder + "cics_form.outline", ReadText(BinaryFolder() + "samples\\cics_form.outline"));
    DesignerResult run = Script("place program-service cicsPlaced in frmOrders\nprint\n",
                                "cics_form.outline");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    // An item's lines: its own and those indented deeper than it, up to its next sibling.
    auto block = [&](const std::string& name) {
        std::size_t at = run.out.find("      CustomControl " + name + "\n");
        if (at == std::string::npos)
            return std::string();
        std::size_t end = run.out.find('\n', at);
        // A line belongs to the block while it starts with seven spaces, one deeper than the item
        // line; the result stops before the block's last line break.
        while (end != std::string::npos && run.out.compare(end + 1, 7, "       ") == 0)
            end = run.out.find('\n', end + 1);
        return run.out.substr(at, end - at);
    };
    // Both sample components and the one placed now carry the module's file name and a
    // message-actions section.
    for (const char* name : {"cicsCustInq", "cicsOrderTran", "cicsPlaced"}) {
        std::string text = block(name);
        EXPECT_TRUE(Contains(text, "=455 \"KORVAL11.DLL\"")) << name << ":\n" << text;
        EXPECT_TRUE(Contains(text, "        MessageActions")) << name << ":\n" << text;
    }

    // On orders.outline cics1 has no message-actions section, while the newly placed cics2 has
    // one, so only cics1's editor has nowhere to write.
    run = Script("properties cics1\n  pick 1007 tx1\n  ok\n"
                 "place program-service cics2 in frmOrders\n"
                 "properties cics2\n  pick 1007 tx1\n  ok\n"
                 "wire df1 to cics1 item NAME\n");
    ASSERT_EQ(0, run.exitCode) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, "NWinPropEditorItem wrote no code: cics1 has no "
                                  "message-actions section to hold it\n"))
        << run.out;
    EXPECT_FALSE(Contains(run.out, "NWinPropEditorItem wrote no code into cics2")) << run.out;
    EXPECT_TRUE(Contains(run.out, "DSFormatVisualizer wrote no code into df1"))
        << run.out;
}

// A message says why: the system's reason for a file or module it could not use, and a
// dialog's controls when an answer names one it does not have.
TEST_F(DesignerProgram, MessagesSayWhy) {
    // A text file with a .DLL name, so loading fails for its format rather than its absence.
    WriteText(m_folder + "NOTADLL.DLL", "this is text, no module");
    // Expected messages are built with SystemText, so they match the system's own wording in
    // whatever language it uses.
    const struct {
        const char* script;
        std::string message;
    } cases[] = {
        {"save nofolder\\out.outline\n",
         "cannot save to nofolder\\out.outline: " + SystemText(ERROR_PATH_NOT_FOUND) + " (error 3)"},
        {"probe NOSUCH.DLL\n", "cannot load NOSUCH.DLL: " + SystemText(ERROR_MOD_NOT_FOUND)},
        {"probe NOTADLL.DLL\n", "cannot load NOTADLL.DLL: " + SystemText(ERROR_BAD_EXE_FORMAT)},
        {"properties tx1\n  check 1999\n  ok\n",
         "the dialog has no control 1999; its controls (id, kind, caption):\n"
         "    1004  check box             \"Asynchronous Service?\"\n"
         "    1000  check box             \"Automatic Transaction Start?\"\n"
         "    1     button                \"OK\"\n"
         "    2     button                \"Cancel\" (the dialog was cancelled)"},
    };
    // Each case fails its one command and exits with 1.
    for (const auto& c : cases) {
        DesignerResult run = Script(c.script);
        EXPECT_EQ(1, run.exitCode) << c.script << run.err;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.script << " gave: " << run.err;
    }
    // The --module option, given without an outline, loads the module and reports the same reason.
    DesignerResult run = RunDesigner(m_folder, {"--module", "NOSUCH.DLL"});
    EXPECT_EQ(1, run.exitCode);
    EXPECT_TRUE(Contains(run.err, "cannot load NOSUCH.DLL: " + SystemText(ERROR_MOD_NOT_FOUND)))
        << run.err;

    // help properties lists both dialogs' controls by id, kind and caption, the ids that set,
    // check and pick refer to.
    run = Script("help properties\n");
    EXPECT_EQ(0, run.exitCode) << run.err;
    for (const char* line : {"dialog \"CICS Program Service Properties\": id, kind, caption\n",
                             "  1001  field                 \"Program Name\"\n",
                             "  1002  field                 \"System Name\"\n",
                             "  1003  field                 \"Transaction ID\"\n",
                             "  1007  typed or picked list  \"Join Transaction\"\n",
                             "  1000  check box             \"Enable Login Dialog?\"\n",
                             "dialog \"CICS Transaction Service Properties\": id, kind, caption\n",
                             "  1000  check box             \"Automatic Transaction Start?\"\n"})
        EXPECT_TRUE(Contains(run.out, line)) << line << "in:\n" << run.out;
}
