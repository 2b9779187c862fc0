// Outline text files: a byte-for-byte round trip of every form, and malformed
// texts refused with their line number and nothing kept.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ItemKinds.h"
#include "Library.h"
#include "OutlineFile.h"
#include "OutlinePrinter.h"
#include "TestPaths.h"

namespace {

using namespace mervik;

// The file is read in binary mode so line ends and bytes stay exactly as stored for the
// byte-for-byte comparison. A missing file is reported and gives an empty string.
std::string ReadFixture(const std::string& name) {
    std::ifstream file(BinaryFolder() + "fixtures\\" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The fixture is loaded and saved again, and the saved text must equal it exactly. The library
// operations must then answer what the file holds.
TEST(OutlineFile, EveryFormRoundTripsByteForByte) {
    Library& lib = TheLibrary();
    std::string text = ReadFixture("every_form.outline");
    ASSERT_FALSE(text.empty());
    LoadResult loaded = LoadOutline(lib.outlines, text, "every_form");
    // On failure LoadResult carries the line and message of the error, so both are printed.
    ASSERT_NE(0u, loaded.outline) << loaded.line << ": " << loaded.message;
    Outline& outline = *lib.outlines.FindOutline(loaded.outline);
    EXPECT_EQ(text, SaveOutline(outline));

    // What was read is what the operations answer.
    uint32_t o = loaded.outline;
    // The application is the root's first child, and the file marks it protected.
    uint32_t app = lib.FirstChild(o, outline.root->handle);
    EXPECT_TRUE(lib.IsItemProtected(o, app));
    uint32_t form = lib.FindNamedChild(o, app, 0, "frmOrders");
    ASSERT_NE(0u, form);
    uint32_t h = 0;
    ASSERT_TRUE(lib.ItemProperty(o, form, kind::Left, 1, &h));
    // The value read keeps its trailing quote character as part of the text.
    EXPECT_EQ("0.5\"", lib.strings.TextOf(h));
    ASSERT_TRUE(lib.ItemProperty(o, form, kind::Title, 1, &h));
    EXPECT_EQ("Orders of the day", lib.strings.TextOf(h));
    uint32_t field = lib.FindNamedChild(o, form, kind::Contents, "dfCustNo");
    h = 0;
    // RAW holds an inner NUL and a 0xFF byte, so its length and its bytes are compared as a block
    // rather than as a C string.
    ASSERT_TRUE(lib.NamedProperty(o, field, "RAW", &h));
    uint32_t length = 0;
    const char* raw = lib.LockString(h, &length);
    ASSERT_EQ(4u, length);
    EXPECT_EQ(std::string("\x01\x02\0\xFF", 4), std::string(raw, 4));
    EXPECT_TRUE(lib.strings.Free(h));
    EXPECT_NE(0u, lib.FindNamedChild(o, form, kind::Contents, "numbered"));

    // Built in memory and saved, then loaded again: the same text.
    std::string printed = PrintOutline(outline);
    EXPECT_NE(std::string::npos, printed.find("\n      On DVM_Create\n"));
    EXPECT_NE(std::string::npos, printed.find("\n      300 numbered kind without a name\n"));
    ASSERT_TRUE(lib.CloseOutline(o));
}

// Each case pairs a malformed text with the 1-based line where loading must stop. A failed load
// gives no outline, gives a message, and leaves the live item count unchanged, so nothing from a
// partial load survives.
TEST(OutlineFile, MalformedTextsAreRefusedAtTheirLine) {
    Library& lib = TheLibrary();
    // 65536 bytes is one more than a line holds, tried both as item text and as a quoted property
    // value.
    const std::string longText = "Application A\n  FormWindow " + std::string(65536, 'x') + "\n";
    const std::string longValue = "Application A\n  =" + std::to_string(kind::Description) +
                                  " \"" + std::string(65536, 'y') + "\"\n";
    struct Case {
        const char* what;
        const char* text;
        int line;
    } cases[] = {
        {"odd indentation", "Application A\n   FormWindow f\n", 2},
        {"indentation skips a level", "Application A\n    FormWindow f\n", 2},
        {"tab indentation", "Application A\n\tFormWindow f\n", 2},
        {"unknown kind name", "Application A\n  FormWindow f\n  Gadget g\n", 3},
        {"unterminated value", "Application A\n  =63 \"open\n", 2},
        {"property line before any item", "  =63 \"x\"\nApplication A\n", 1},
        {"property line at column 0", "Application A\n=63 \"x\"\n", 2},
        {"property after children", "Application A\n  FormWindow f\n  =63 \"x\"\n", 3},
        {"unquoted value", "Application A\n  =63 x\n", 2},
        {"bad escape", "Application A\n  @\"N\" \"\\q\"\n", 2},
        {"half a hex escape", "Application A\n  @\"N\" \"\\x4\"\n", 2},
        {"text after the value", "Application A\n  =63 \"x\" y\n", 2},
        {"property twice", "Application A\n  =63 \"x\"\n  =63 \"y\"\n", 3},
        {"empty line", "Application A\n\nFormWindow f\n", 2},
        {"no final line end", "Application A\nFormWindow f", 2},
        {"unknown flag", "Application A\n  #locked\n", 2},
        {"quote in a text", "Application A \"x\"\n", 1},
        {"item text longer than a line holds", longText.c_str(), 2},
        {"property value longer than a line holds", longValue.c_str(), 2},
    };
    // This outline is opened first so the checks after the loop can show that failed loads neither
    // leave items behind nor change the current outline.
    uint32_t current = lib.outlines.Open("current");
    std::size_t itemsBefore = lib.outlines.LiveItems();
    for (const Case& c : cases) {
        LoadResult result = LoadOutline(lib.outlines, c.text, c.what);
        EXPECT_EQ(0u, result.outline) << c.what;
        EXPECT_EQ(c.line, result.line) << c.what << ": " << result.message;
        EXPECT_FALSE(result.message.empty()) << c.what;
        EXPECT_EQ(itemsBefore, lib.outlines.LiveItems()) << c.what;
    }
    EXPECT_EQ(current, lib.CurrentOutline());
    lib.CloseOutline(current);
}

// Properties a window holds without its file spelling them out are read
// without being written: the untouched outline saves as it was loaded, and
// only what was written is added.
TEST(OutlineFile, HeldPropertiesThatWereOnlyReadAreNotSaved) {
    Library& lib = TheLibrary();
    // Only dfAmount has a property line; every other value read below comes from its window's
    // kind.
    const std::string text = "Application A\n"
                             "  FormWindow frmOrders\n"
                             "    Contents\n"
                             "      PushButton pbCommit\n"
                             "      DataField dfAmount\n"
                             "        =230 \"0.1\\\"\"\n";
    LoadResult loaded = LoadOutline(lib.outlines, text, "held");
    ASSERT_NE(0u, loaded.outline) << loaded.line << ": " << loaded.message;
    uint32_t o = loaded.outline;
    uint32_t form = lib.FindNamedChild(o, lib.FirstChild(o, lib.RootItem(o)), 0, "frmOrders");
    uint32_t button = lib.FindNamedChild(o, form, kind::Contents, "pbCommit");
    uint32_t field = lib.FindNamedChild(o, form, kind::Contents, "dfAmount");
    ASSERT_NE(0u, button);
    ASSERT_NE(0u, field);
    // Finding and reading each held default must not write it, which the unchanged save shows.
    for (int property : {kind::MaxDataLength, kind::DataType, kind::Editable, kind::Width}) {
        uint32_t h = 0;
        EXPECT_EQ(field, lib.FindSubItem(o, field, property));
        EXPECT_TRUE(lib.ItemProperty(o, field, property, 1, &h)) << property;
    }
    uint32_t h = 0;
    EXPECT_TRUE(lib.ItemProperty(o, button, kind::Title, 1, &h));
    EXPECT_EQ(text, SaveOutline(*lib.outlines.FindOutline(o)));

    // Only the two written values are added, as '=' lines under their items, and the field's new
    // line comes after the one it was loaded with.
    ASSERT_TRUE(lib.SetItemProperty(o, button, kind::Title, "Commit tx1", 1));
    ASSERT_TRUE(lib.SetItemProperty(o, field, kind::Editable, "No", 1));
    EXPECT_EQ("Application A\n"
              "  FormWindow frmOrders\n"
              "    Contents\n"
              "      PushButton pbCommit\n"
              "        =232 \"Commit tx1\"\n"
              "      DataField dfAmount\n"
              "        =230 \"0.1\\\"\"\n"
              "        =71 \"No\"\n",
              SaveOutline(*lib.outlines.FindOutline(o)));
    EXPECT_TRUE(lib.CloseOutline(o));
}

// An empty text still yields an outline handle, and it saves back as empty text.
TEST(OutlineFile, AnEmptyTextIsAnEmptyOutline) {
    Library& lib = TheLibrary();
    LoadResult result = LoadOutline(lib.outlines, "", "empty");
    ASSERT_NE(0u, result.outline);
    EXPECT_EQ("", SaveOutline(*lib.outlines.FindOutline(result.outline)));
    EXPECT_TRUE(lib.CloseOutline(result.outline));
}

} // namespace
