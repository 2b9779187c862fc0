// Outline files as other editors leave them load and save back the same way;
// bad files are refused whole, with their line and what was wrong in printable
// text, and nothing is written.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "DesignerRun.h"
#include "KindTable.h"
#include "MervikApi.h"

namespace {

// Result of one load: outline stays 0 when the library refuses the file, and line starts at -1, so
// a value the library never set stands apart from the 0 it gives for whole-file faults.
struct Loaded {
    DWORD outline = 0;
    int line = -1;
    std::string message;
};

Loaded LoadFile(const std::string& path) {
    Loaded loaded;
    char message[256];
    // Filled with '#' rather than zeroed, so an empty message cannot pass by accident; the text
    // read back is what the library wrote, up to its terminating zero.
    std::fill(std::begin(message), std::end(message), '#');
    loaded.outline = MervikLoadOutlineFile(path.c_str(), &loaded.line, message, sizeof message);
    loaded.message = message;
    return loaded;
}

// A literal's bytes, NULs included.
template <std::size_t N> std::string Bytes(const char (&literal)[N]) {
    // N - 1 drops only the literal's own terminating zero; the string is built from a length, so
    // NULs inside the literal are kept, where a plain const char* constructor would stop at the
    // first one.
    return std::string(literal, N - 1);
}

// True when every byte lies from 0x20 to 0x7E, so tab, CR, NUL and every byte from 0x80 up fail; a
// message must show such bytes as escapes like \x7F or \0.
bool Printable(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    return true;
}

// Each test gets its own new temporary folder, removed in TearDown whatever the test left in it.
class OutlineFiles : public ::testing::Test {
protected:
    void TearDown() override { RemoveTempFolder(folder_); }
    std::string Path(const char* name) { return folder_ + name; }
    std::string folder_ = NewTempFolder("outline_files_");
};

TEST_F(OutlineFiles, OtherEditorsFormsLoadAndSaveBackTheSame) {
    const std::string plain = "Application A\n  FormWindow frmA\n    =63 \"text\"\n";
    struct Case {
        const char* what;
        // Where a \x escape would be followed by a hex-digit letter, as the byte-order mark is
        // before "Application", the literal is split into adjacent pieces, since a \x escape takes
        // every hex digit after it.
        std::string text;
    } cases[] = {
        {"CR LF line ends", "Application A\r\n  FormWindow frmA\r\n    =63 \"text\"\r\n"},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + plain},
        {"no line end after the last line", plain.substr(0, plain.size() - 1)},
        {"all three", "\xEF\xBB\xBF"
                      "Application A\r\n  FormWindow frmA\r\n    =63 \"text\""},
    };
    // Every case writes the same path, so each load reads only that case's bytes.
    for (const Case& c : cases) {
        const std::string path = Path("form.outline");
        WriteText(path, c.text);
        Loaded loaded = LoadFile(path);
        ASSERT_NE(0u, loaded.outline) << c.what << ": line " << loaded.line << ": "
                                      << loaded.message;
        // The same outline as the plain file holds.
        int printed = MervikPrintOutline(loaded.outline, nullptr, 0);
        // Called with no buffer; only a positive result is checked here, not the printed text.
        EXPECT_GT(printed, 0) << c.what;
        ASSERT_TRUE(MervikSaveOutlineFile(loaded.outline, path.c_str())) << c.what;
        // Saving the outline unchanged must give back the file's exact bytes: the mark, the CR LF
        // ends and a missing last line end all survive.
        EXPECT_EQ(c.text, ReadText(path)) << c.what;
        // An item added is written in the file's own form too.
        DWORD application = MervikFindItemByName(loaded.outline, "A");
        // A new item under the application, whose saved line must follow the file's own
        // conventions.
        ASSERT_NE(0u, MervikAddItem(loaded.outline, application, kind::FormWindow, "frmB"));
        ASSERT_TRUE(MervikSaveOutlineFile(loaded.outline, path.c_str())) << c.what;
        std::string saved = ReadText(path);
        // A single CR anywhere marks the file as CR LF; the checks below need the new item and
        // every line end in that same form.
        bool crlf = c.text.find('\r') != std::string::npos;
        EXPECT_NE(std::string::npos,
                  saved.find(crlf ? "\r\n  FormWindow frmB" : "\n  FormWindow frmB"))
            << c.what;
        EXPECT_EQ(crlf, saved.find("\r\n") != std::string::npos) << c.what;
        // The mark is kept exactly when the original file had one.
        EXPECT_EQ(c.text.compare(0, 3, "\xEF\xBB\xBF") == 0,
                  saved.compare(0, 3, "\xEF\xBB\xBF") == 0)
            << c.what;
        // No case text is empty, so back() is defined; a file that ended without a line end must
        // still end without one after the item is added.
        EXPECT_EQ(c.text.back() == '\n', saved.back() == '\n') << c.what;
    }
}

TEST_F(OutlineFiles, BadFilesAreRefusedWholeWithTheirLineInPrintableText) {
    struct Case {
        const char* what;
        std::string text;
        // The line the library must report: 0 where the fault lies in the file as a whole, such as
        // empty text or too many items.
        int line;
        const char* says;
    } cases[] = {
        {"binary junk", Bytes("\x7F"
                               "ELF\x01\x01\0\0\xFF\xFE junk"), 1,
         "binary data, not outline text: the byte \\x7F at column 1"},
        {"a NUL inside a text", Bytes("Application A\n  FormWindow fr\0mA\n"), 2,
         "binary data, not outline text: the byte \\0 at column 16"},
        {"junk in a kind name", "Application A\n  \xC3\xA9t\xE9\xFF x\n", 2,
         "unknown kind name '\\xC3\\xA9t\\xE9\\xFF'"},
        {"an empty file", "", 0, "the file is empty"},
        {"a byte-order mark alone", "\xEF\xBB\xBF", 0, "the file is empty"},
        {"a line over 64 KiB", "Application A\n  FormWindow " + std::string(65536, 'x') + "\n", 2,
         "item text of 65536 bytes: an item's line holds at most 65535"},
        {"indentation that jumps", "Application A\n  FormWindow f\n      DataField d\n", 3,
         "indentation jumps from level 2 to level 3: an item is at most one level deeper than "
         "the item above it"},
        {"odd indentation", "Application A\n   FormWindow f\n", 2,
         "indentation of 3 blanks: each level is two blanks"},
        {"a lone CR", "Application A\rFormWindow f\n", 1,
         "binary data, not outline text: the byte \\r at column 14"},
        {"ten million lines", "Application A\n" + [] {
             std::string lines;
             // Four bytes for each "  !\n" line times 10000000 lines; with the Application line
             // that makes the 10000001 items of the message.
             lines.reserve(40000000);
             for (int i = 0; i < 10000000; ++i)
                 lines += "  !\n";
             return lines;
         }(),
         0, "the text holds 10000001 items; the library holds at most 4194302 at once"},
    };
    for (const Case& c : cases) {
        const std::string path = Path("bad.outline");
        WriteText(path, c.text);
        Loaded loaded = LoadFile(path);
        EXPECT_EQ(0u, loaded.outline) << c.what;
        EXPECT_EQ(c.line, loaded.line) << c.what << ": " << loaded.message;
        EXPECT_EQ(c.says, loaded.message) << c.what;
        // Checked apart from the exact text, so a message must stay printable even if an expected
        // wording changes.
        EXPECT_TRUE(Printable(loaded.message)) << c.what;
        // A refused file must still hold exactly the bytes written above.
        EXPECT_TRUE(ReadText(path) == c.text) << c.what << ": the file was written";
    }
    // A file that does not exist is refused too; only the words "cannot open" are required, not
    // the rest of the message or any line.
    Loaded missing = LoadFile(Path("missing.outline"));
    EXPECT_EQ(0u, missing.outline);
    EXPECT_NE(std::string::npos, missing.message.find("cannot open")) << missing.message;
}

} // namespace
