// The designer's own units: reading commands and scripts, the help, the unified diff, the PNG
// encoder (read back by the system's decoder) and the longer-name flag of a rename.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Command.h"
#include "DesignerRun.h"
#include "MervikBinding.h"
#include "PngDecoding.h"
#include "PngWriter.h"
#include "RenamePreview.h"
#include "TestPaths.h"
#include "UnifiedDiff.h"

namespace {

// Each row gives the five fields one line should fill, with "" for a field the line leaves empty.
// Quoting keeps inner and edge blanks ("  two  blanks "). A bare word is trimmed ("  diff  "). A
// quoted "dialog" is read as a window name, not as the dialog kind a bare dialog is.
TEST(DesignerCommand, ReadsEachFormIntoItsParts) {
    struct Case {
        const char* line;
        const char* verb;
        const char* kind;
        const char* name;
        const char* target;
        const char* value;
    };
    const Case cases[] = {
        {"open frmOrders", "open", "", "frmOrders", "", ""},
        {"place transaction-service tx1 in frmOrders", "place", "transaction-service", "tx1",
         "frmOrders", ""},
        {"place program-service cics1 in frmOrders items 1 CUSTNO IN STR 8", "place",
         "program-service", "cics1", "frmOrders", "1 CUSTNO IN STR 8"},
        {"wire pb1 to tx1 command Get Reply Wait", "wire", "command", "pb1", "tx1",
         "Get Reply Wait"},
        {"wire df1 to cics1 item CUSTNO", "wire", "item", "df1", "cics1", "CUSTNO"},
        {"rename tx1 txOrders", "rename", "", "tx1", "txOrders", ""},
        {"save \"my form.outline\"", "save", "", "", "", "my form.outline"},
        {"screenshot frmOrders form.png", "screenshot", "", "frmOrders", "", "form.png"},
        {"screenshot dialog d.png", "screenshot", "dialog", "", "", "d.png"},
        {"screenshot \"dialog\" d.png", "screenshot", "", "dialog", "", "d.png"},
        {"probe KORVAL11.DLL for cics1", "probe", "", "KORVAL11.DLL", "cics1", ""},
        {"set 1001 \"  two  blanks \"", "set", "", "", "", "  two  blanks "},
        {"pick 1007 tx1", "pick", "", "", "", "tx1"},
        {"  diff  ", "diff", "", "", "", ""},
    };
    // ASSERT stops the test at the first line that fails to parse, reporting the parser's own
    // reason next to the line.
    for (const Case& c : cases) {
        Command command;
        std::string error;
        ASSERT_TRUE(ParseCommand(c.line, command, error)) << c.line << ": " << error;
        EXPECT_EQ(c.verb, command.verb) << c.line;
        EXPECT_EQ(c.kind, command.kind) << c.line;
        EXPECT_EQ(c.name, command.name) << c.line;
        EXPECT_EQ(c.target, command.target) << c.line;
        EXPECT_EQ(c.value, command.value) << c.line;
    }
    // One Command is reused for three parses, and each check looks only at the field its own line
    // sets.
    Command placed;
    std::string error;
    // "at 0.5,1.25" yields x = 0.5 and y = 1.25, which the help gives in inches.
    ASSERT_TRUE(ParseCommand("place pushbutton pb1 in frm at 0.5,1.25", placed, error));
    EXPECT_TRUE(placed.hasPosition);
    EXPECT_DOUBLE_EQ(0.5, placed.x);
    EXPECT_DOUBLE_EQ(1.25, placed.y);
    ASSERT_TRUE(ParseCommand("rename a b --preview", placed, error));
    EXPECT_TRUE(placed.preview);
    ASSERT_TRUE(ParseCommand("check 1004", placed, error));
    EXPECT_EQ(1004, placed.control);
    // The quoted path keeps its blank and slash. The field list is split at commas with or without
    // a blank after them, so "ORDER-NO, Qty,NAME" gives three names with their case unchanged.
    Command items;
    ASSERT_TRUE(ParseCommand("items cics1 from \"my copybooks/order.cpy\" in ORDER-NO, Qty,NAME "
                             "--preview",
                             items, error))
        << error;
    EXPECT_EQ("cics1", items.name);
    EXPECT_EQ("my copybooks/order.cpy", items.value);
    EXPECT_EQ((std::vector<std::string>{"ORDER-NO", "Qty", "NAME"}), items.names);
    EXPECT_TRUE(items.preview);
}

// A case passes when the error only contains its fragment, so a reason may carry more text. The
// 'at' cases show that a position needs both numbers, and that a minus sign, hex, exponents and a
// value of 1000 are each refused.
TEST(DesignerCommand, RefusesMalformedLinesWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"frobnicate", "unknown command 'frobnicate'"},
        {"place pushbutton pb1", "usage: place"},
        {"place widget w1 in frm", "usage: place"},
        {"place pushbutton pb1 in frm at 1", "'at' takes a position"},
        {"place pushbutton pb1 in frm at -1,2", "'at' takes a position"},
        {"place pushbutton pb1 in frm at 0x10,2", "'at' takes a position"},
        {"place pushbutton pb1 in frm at 1,1e1", "'at' takes a position"},
        {"place pushbutton pb1 in frm at 1000,2", "'at' takes a position"},
        {"place pushbutton pb1 in frm items 1 X IN STR 1", "only a program service"},
        {"wire pb1 tx1 command Commit", "usage: wire"},
        {"wire pb1 to tx1 signal Commit", "usage: wire"},
        {"wire pb1 to tx1 command", "usage: wire"},
        {"items cics1 order.cpy", "usage: items"},
        {"items cics1 from", "usage: items"},
        {"items cics1 from order.cpy in", "'in' takes the fields"},
        {"items cics1 from order.cpy in ,", "'in' takes the fields"},
        {"items cics1 from order.cpy with A", "usage: items"},
        {"rename tx1", "usage: rename"},
        {"rename tx1 tx2 --now", "usage: rename"},
        {"set 1001", "usage: set"},
        {"set 70000 x", "usage: set"},
        {"check box", "usage: check"},
        {"print now", "'print' takes no arguments"},
        {"save \"unclosed", "a quote is not closed"},
    };
    // EXPECT rather than ASSERT, so every malformed line is reported, not only the first.
    for (const auto& c : cases) {
        Command command;
        std::string error;
        EXPECT_FALSE(ParseCommand(c.first, command, error)) << c.first;
        EXPECT_NE(std::string::npos, error.find(c.second)) << c.first << " gave: " << error;
    }
}

TEST(DesignerCommand, GathersDialogAnswersUnderTheirPropertiesCommand) {
    std::vector<Command> commands;
    int line = 0;
    std::string error;
    ASSERT_TRUE(
        ReadCommands({"# a comment", "properties cics1", "  set 1001 CUSTINQ2", "  check 1004",
                      "  screenshot dialog p.png", "  ok", "", "properties tx1", "diff"},
                     commands, line, error))
        << error;
    ASSERT_EQ(3u, commands.size());
    EXPECT_EQ(2, commands[0].line);
    ASSERT_EQ(4u, commands[0].answers.size());
    EXPECT_EQ("screenshot", commands[0].answers[2].verb);
    EXPECT_EQ("ok", commands[0].answers[3].verb);
    EXPECT_TRUE(commands[1].answers.empty()); // left to the person at the display
    EXPECT_EQ("diff", commands[2].verb);

    const struct {
        std::vector<std::string> lines;
        int line;
        const char* reason;
    } wrong[] = {
        {{"print", "ok"}, 2, "'ok' answers a dialog"},
        {{"properties cics1", "ok", "cancel"}, 3, "'cancel' answers a dialog"},
        {{"properties cics1", "set 1001 X", "diff"}, 3, "end without ok or cancel"},
        {{"properties cics1", "check 1004"}, 2, "end without ok or cancel"},
        {{"print", "", "place pushbutton"}, 3, "usage: place"},
    };
    // commands, line and error are reused from the good read above, so each case relies on
    // ReadCommands filling line and error itself.
    for (const auto& c : wrong) {
        EXPECT_FALSE(ReadCommands(c.lines, commands, line, error));
        EXPECT_EQ(c.line, line) << c.reason;
        EXPECT_NE(std::string::npos, error.find(c.reason)) << error;
    }
}

// What a command does to the outline and to a dialog decides whether its outline is
// kept for undo and put back on failure, and where a script's answers go.
TEST(DesignerCommand, EachCommandCarriesWhatItDoesToTheOutlineAndTheDialog) {
    // The four flags per line are Changes, OpensDialog, IsAnswer and EndsDialog. --preview turns a
    // changing rename or items into a non-changing one. A screenshot of "dialog" is an answer,
    // while one of a window is not. "call" counts as changing, and "properties" both changes and
    // opens a dialog.
    const struct {
        const char* line;
        bool changes, opens, answers, ends;
    } cases[] = {
        {"place pushbutton pb1 in frm", true, false, false, false},
        {"properties cics1", true, true, false, false},
        {"wire pb1 to tx1 command Commit", true, false, false, false},
        {"call DSEnumItems cics1", true, false, false, false},
        {"rename tx1 tx2", true, false, false, false},
        {"rename tx1 tx2 --preview", false, false, false, false},
        {"items cics1 from order.cpy in A", true, false, false, false},
        {"items cics1 from order.cpy --preview", false, false, false, false},
        {"screenshot frmOrders f.png", false, false, false, false},
        {"screenshot dialog d.png", false, false, true, false},
        {"set 1001 X", false, false, true, false},
        {"ok", false, false, true, true},
        {"cancel", false, false, true, true},
        {"undo", false, false, false, false},
        {"print", false, false, false, false},
    };
    // ASSERT on the parse, so a line that fails to read never has its flags compared with a
    // default Command.
    for (const auto& c : cases) {
        Command command;
        std::string error;
        ASSERT_TRUE(ParseCommand(c.line, command, error)) << c.line << ": " << error;
        EXPECT_EQ(c.changes, command.Changes()) << c.line;
        EXPECT_EQ(c.opens, command.OpensDialog()) << c.line;
        EXPECT_EQ(c.answers, command.IsAnswer()) << c.line;
        EXPECT_EQ(c.ends, command.EndsDialog()) << c.line;
    }
}

// The help is laid out from the verb table: each form with what it does in one column,
// the dialog's answers under the command that opens it, verbs alone on one line.
TEST(DesignerCommand, TheHelpListsEveryFormInItsColumn) {
    // The text must match exactly, so any change to the verb table's wording or layout is mirrored
    // here. Descriptions start 34 characters in. A form too long for that column puts its
    // description on the next line, indented to it, as the first "place" form does.
    EXPECT_EQ(
        "commands:\n"
        "  open WINDOW                     open the design windows of a top-level window\n"
        "  open FILE                       work on another outline file instead; refused while\n"
        "                                  this one has changes not saved\n"
        "  open --discard FILE             the same, dropping those changes\n"
        "  windows                         list the open design windows\n"
        "  place program-service|transaction-service NAME in WINDOW [at X,Y] [items DSITEMS]\n"
        "                                  place a CICS component (X,Y in inches)\n"
        "  place pushbutton|datafield NAME in WINDOW [at X,Y]\n"
        "  properties NAME                 edit a component in the module's dialog; answers\n"
        "                                  may follow, one a line, ended by ok or cancel:\n"
        "      set ID TEXT | check ID | uncheck ID | pick ID TEXT | screenshot dialog FILE.png\n"
        "  wire BUTTON to SOURCE command COMMAND\n"
        "  wire FIELD to SOURCE item ITEM\n"
        "  items NAME from FILE [in FIELD[,FIELD...]] [--preview]\n"
        "                                  a program service's data items from a COBOL\n"
        "                                  copybook; the fields named are inputs (--preview:\n"
        "                                  show the items, change nothing)\n"
        "  rename NAME NEWNAME [--preview] rename an item (--preview: show what would change)\n"
        "  move NAME to X,Y                move a window on its form (X,Y in inches)\n"
        "  delete NAME                     delete an item with everything below it (not a form\n"
        "                                  or the application)\n"
        "  print                           the outline with its properties\n"
        "  diff                            what the last changing command changed\n"
        "  undo                            the outline as before the last changing command\n"
        "  save FILE                       save the outline; refused when FILE changed on\n"
        "                                  disk since this session loaded or saved it\n"
        "  save --force FILE               save it even so\n"
        "  script FILE                     the commands that changed the outline since it was\n"
        "                                  opened, with their dialog answers, as a script that\n"
        "                                  --script replays onto the outline as opened\n"
        "  recover                         replay the journal left by a session that did\n"
        "                                  not end, then show the diff\n"
        "  screenshot WINDOW FILE.png      a design window as a PNG image\n"
        "  screenshot designer FILE.png    the designer's own window (the design surface)\n"
        "  probe MODULE [for COMPONENT]    the data-source entries a module exports and its\n"
        "                                  lists for a component\n"
        "  call ENTRY ITEM                 call DSEnumItems, DSEnumCommands, DSFormatCommander\n"
        "                                  or DSFormatVisualizer on an item\n"
        "  help [COMMAND]                  the commands, or one of them (help properties: the\n"
        "                                  controls of the module's dialogs, by id)\n"
        "  quit\n"
        "Texts with blanks may be quoted: save \"my form.outline\".\n",
        CommandHelp());
}

TEST(DesignerDiff, ShowsChangedLinesWithContextInHunks) {
    // Equal texts give an empty diff with no header lines.
    EXPECT_EQ("", UnifiedDiff("a\nb\n", "a\nb\n", "x", "y"));
    // One inserted line with up to three context lines on each side: three old lines become four,
    // so the header reads -1,3 +1,4.
    EXPECT_EQ("--- x\n+++ y\n@@ -1,3 +1,4 @@\n a\n b\n+new\n c\n",
              UnifiedDiff("a\nb\nc\n", "a\nb\nnew\nc\n", "x", "y"));
    // A count of 1 is written without ",1" (-1). An empty side is written as start 0, count 0
    // (+0,0).
    EXPECT_EQ("--- x\n+++ y\n@@ -1 +0,0 @@\n-a\n", UnifiedDiff("a\n", "", "x", "y"));
    // Changes far apart make two hunks; the lines between are not repeated.
    std::string before, after;
    for (int i = 1; i <= 20; ++i) {
        before += "line" + std::to_string(i) + "\n";
        after += (i == 2 ? "LINE2" : i == 18 ? "LINE18" : "line" + std::to_string(i)) + "\n";
    }
    EXPECT_EQ("--- x\n+++ y\n"
              "@@ -1,5 +1,5 @@\n line1\n-line2\n+LINE2\n line3\n line4\n line5\n"
              "@@ -15,6 +15,6 @@\n line15\n line16\n line17\n-line18\n+LINE18\n line19\n line20\n",
              UnifiedDiff(before, after, "x", "y"));
}

TEST(DesignerPng, TheSystemDecoderReadsOurImagesPixelForPixel) {
    std::string folder = NewTempFolder("png");
    // 300 x 100 pixels of gradients: data deflate cannot shrink to a few runs.
    RgbImage image;
    // Red is x cut to a byte, so it wraps past 255 for x ≥ 256. Green is 2y, at most 198. Blue is
    // (x + y) & 0xFF.
    image.width = 300;
    image.height = 100;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            image.pixels.push_back(static_cast<unsigned char>(x));
            image.pixels.push_back(static_cast<unsigned char>(y * 2));
            image.pixels.push_back(static_cast<unsigned char>((x + y) & 0xFF));
        }
    WriteText(folder + "test.png", EncodePng(image));
    DecodedImage decoded;
    ASSERT_TRUE(DecodePng(folder + "test.png", decoded));
    ASSERT_EQ(300u, decoded.width);
    ASSERT_EQ(100u, decoded.height);
    // Every 7th row and 13th column is checked, not every pixel.
    for (int y = 0; y < image.height; y += 7)
        for (int x = 0; x < image.width; x += 13) {
            // The decoder adds an opaque alpha to our RGB. For example, x = 13, y = 7 gives
            // 0xFF0D0E14. x & 0xFF matches the byte cast used when filling red.
            DWORD expected =
                0xFF000000u | (DWORD(x & 0xFF) << 16) | (DWORD(y * 2) << 8) | DWORD((x + y) & 0xFF);
            ASSERT_EQ(expected, decoded.argb[y * 300 + x]) << x << "," << y;
        }
    // A form's flat colours are compressed: a grey form picture of 576 x 384 pixels
    // (648 KiB of pixels) takes a few KiB and still reads back.
    RgbImage form{576, 384, std::vector<unsigned char>(576 * 384 * 3, 0xC0)};
    std::string png = EncodePng(form);
    EXPECT_LT(png.size(), 8u * 1024);
    WriteText(folder + "form.png", png);
    ASSERT_TRUE(DecodePng(folder + "form.png", decoded));
    EXPECT_EQ(576u, decoded.width);
    // Index 383 × 576 + 575 is the last pixel, so the whole image was read back.
    EXPECT_EQ(0xFFC0C0C0u, decoded.argb[383 * 576 + 575]);
    RemoveTempFolder(folder);
    // An empty image, and pixels whose count is not width × height × 3 (5 against 12), both encode
    // to an empty string. These write no file, so they may run after the folder is removed.
    EXPECT_EQ("", EncodePng(RgbImage{}));
    RgbImage wrongSize{2, 2, std::vector<unsigned char>(5)};
    EXPECT_EQ("", EncodePng(wrongSize));
}

// LongerName(text, position, length) returns the name around a hit of that length when the hit is
// part of a longer name, and "" otherwise. "cics10" continues after the hit and "frmcics1" starts
// before it. A hit ending at '!' or at the end of the text stands alone.
TEST(DesignerRename, FlagsAHitInsideALongerName) {
    EXPECT_EQ("cics10", LongerName("cics10", 0, 5));
    EXPECT_EQ("frmcics1", LongerName("frmcics1", 3, 5));
    EXPECT_EQ("", LongerName("cics1", 0, 5));
    EXPECT_EQ("", LongerName("Set m_hWndSource = cics1", 19, 5));
    EXPECT_EQ("", LongerName("Invoke cics1!", 7, 5));
}

// The designer is the IDE here: a command a module has the library run (the
// test run of the designed application) is started, not only recorded.
TEST(DesignerMervik, TheLibraryTheDesignerLoadsStartsCommandsForReal) {
    MervikBinding mervik;
    ASSERT_TRUE(mervik.Load((BinaryFolder() + "MERVIK11.DLL").c_str()));
    auto execute = HOST_OPERATION_OF(mervik, HostExecute);
    ASSERT_NE(nullptr, execute);
    std::string output = BinaryFolder() + "designer_run_probe.txt";
    // Removing any earlier output first means an old file cannot satisfy the poll below.
    DeleteFileA(output.c_str());
    // The probe is given the output path and three arguments, and the test expects it to write its
    // whole command line to that file.
    std::string command = BinaryFolder() + "run_probe.exe " + output + " 5 1234 66";
    DWORD result = 0;
    // The second argument and the result pointer are passed as given here. Only the boolean
    // outcome is checked.
    EXPECT_TRUE(execute(command.c_str(), 1, &result));

    std::string written;
    // Polls up to 100 times, 50 ms apart (about 5 s), until the probe has written something.
    // Reading once right after the call could find no file yet.
    for (int wait = 0; wait < 100 && written.empty(); ++wait) {
        Sleep(50);
        std::ifstream in(output, std::ios::binary);
        written.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(command, written);
    DeleteFileA(output.c_str());
    std::string missing = BinaryFolder() + "no_such_program.exe";
    // A program that does not exist makes the call return false.
    EXPECT_FALSE(execute(missing.c_str(), 1, &result));
    mervik.setExecuteStarts(FALSE);
    FreeLibrary(mervik.module);
}

} // namespace
