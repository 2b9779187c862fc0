// Host strings and string arrays: ownership, the live count and bad input.
#include <gtest/gtest.h>

#include <cstring>

#include "KindTable.h"
#include "Library.h"

namespace {

using namespace mervik;

// Every test must end with as many caller-owned strings alive as it began with, so each string a
// test makes must be freed by the test or by an array that owns it.
class Strings : public ::testing::Test {
protected:
    void SetUp() override { liveAtStart = lib.strings.LiveCallerStrings(); }
    void TearDown() override { EXPECT_EQ(liveAtStart, lib.strings.LiveCallerStrings()); }
    // Starts from handle 0 and returns the handle WriteText leaves, a new caller string holding
    // the text.
    uint32_t Text(const char* text) {
        uint32_t h = 0;
        EXPECT_TRUE(lib.strings.WriteText(&h, text));
        return h;
    }
    Library& lib = TheLibrary();
    std::size_t liveAtStart = 0;
};

TEST_F(Strings, SizeLockAndFreeOnce) {
    uint32_t h = 0;
    // From handle 0 this makes a new caller string of 4 bytes, room for "abc" and its zero.
    ASSERT_TRUE(lib.SetStringSize(&h, 4));
    EXPECT_EQ(liveAtStart + 1, lib.strings.LiveCallerStrings());
    uint32_t length = 0;
    char* text = lib.LockString(h, &length);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(4u, length);
    std::strcpy(text, "abc");
    ASSERT_TRUE(lib.SetStringSize(&h, 10)); // resizing keeps the text
    EXPECT_STREQ("abc", lib.LockString(h, &length));
    EXPECT_EQ(10u, length);
    EXPECT_TRUE(lib.strings.Free(h));
    EXPECT_FALSE(lib.strings.Free(h)); // freed twice
    EXPECT_EQ(nullptr, lib.LockString(h, &length));
    EXPECT_EQ(0u, length);
    EXPECT_FALSE(lib.SetStringSize(&h, 4)); // a stale handle is not revived
    EXPECT_FALSE(lib.SetStringSize(nullptr, 4));
    uint32_t absurd = 0;
    // A size of 0xFFFFFFFF is refused and the handle is left at 0, so no string was made and the
    // live count is unchanged.
    EXPECT_FALSE(lib.SetStringSize(&absurd, 0xFFFFFFFFu));
    EXPECT_EQ(0u, absurd);
}

TEST_F(Strings, LibraryKeptStringsCannotBeFreedByTheCaller) {
    // Each blank-separated word gets a capital first letter: the underscore does not start a word,
    // and the double blank is kept.
    uint32_t source = Text("cust_no  three");
    uint32_t converted = lib.ConvertText(source);
    EXPECT_EQ("Cust_no  Three", lib.strings.TextOf(converted));
    // The converted string is the library's, so the caller may not free it.
    EXPECT_FALSE(lib.strings.Free(converted));
    EXPECT_EQ(0u, lib.ConvertText(0));
    uint32_t returns = lib.StringById(kind::Returns);
    EXPECT_EQ("Returns", lib.strings.TextOf(returns));
    // Asking again gives the same handle, not a new one each call.
    EXPECT_EQ(returns, lib.StringById(kind::Returns));
    EXPECT_EQ(0u, lib.StringById(-5));
    // A data type's name under the number of the kind that declares it.
    for (auto c : {std::make_pair(kind::NumberDeclaration, "Number"),
                   std::make_pair(kind::DateTimeDeclaration, "Date/Time"),
                   std::make_pair(kind::LongStringDeclaration, "Long String")}) {
        EXPECT_EQ(c.second, lib.strings.TextOf(lib.StringById(c.first)));
        // ChildKind maps the type name back to the declaring kind under Returns.
        EXPECT_EQ(c.first, lib.ChildKind(kind::Returns, c.second)) << "and back";
    }
    // A kind with no data-type name has no string under its number.
    EXPECT_EQ(0u, lib.StringById(kind::FormWindow));
    uint32_t name = 0;
    ASSERT_TRUE(lib.KindName(kind::MessageAction, &name));
    // The name is "On", not the word in the constant's name, and like the converted text it is the
    // library's to keep.
    EXPECT_EQ("On", lib.strings.TextOf(name));
    EXPECT_FALSE(lib.strings.Free(name));
    EXPECT_FALSE(lib.KindName(9999, &name));
    // Library-kept strings are left unfreed, so the TearDown balance holds only if they do not
    // count as caller strings; source is the one caller string here to free.
    EXPECT_TRUE(lib.strings.Free(source));

    uint32_t prepared = lib.PrepareItemText("  dfCUSTNO \r\nrest");
    // Leading blanks are dropped and the text stops at the first blank, so the trailing blank, the
    // CR LF and "rest" are all cut off.
    EXPECT_EQ("dfCUSTNO", lib.strings.TextOf(prepared));
    EXPECT_TRUE(lib.strings.Free(prepared)); // prepared texts are the caller's
    EXPECT_EQ(0u, lib.PrepareItemText(nullptr));
}

TEST_F(Strings, ArraysOwnTheirStringsAndRefuseBadIndexes) {
    uint32_t a = lib.strings.CreateArray(5);
    ASSERT_NE(0u, a);
    // The array now has 2 slots, so index 2 below is already out of range.
    ASSERT_TRUE(lib.strings.ResizeArray(a, 0, 2));
    uint32_t first = Text("CUSTNO");
    ASSERT_TRUE(lib.strings.SetArrayString(a, first, 0));
    EXPECT_FALSE(lib.strings.Free(first)); // the array owns it now
    uint32_t spare = Text("spare");
    // -1 lies below the range, 2 one past the end, 1 << 30 far beyond it.
    for (int bad : {-1, 2, 1 << 30})
        EXPECT_FALSE(lib.strings.SetArrayString(a, spare, bad)) << bad;
    EXPECT_TRUE(lib.strings.Free(spare)); // a refused string stays the caller's

    uint32_t h = 0;
    // With h at 0 the array's own handle comes back, not a copy.
    ASSERT_TRUE(lib.strings.GetArrayString(a, &h, 0));
    EXPECT_EQ(first, h);
    uint32_t copy = Text("");
    // With h already holding a string, the slot's text is copied into it, and that copy is the
    // caller's to free.
    ASSERT_TRUE(lib.strings.GetArrayString(a, &copy, 0));
    EXPECT_EQ("CUSTNO", lib.strings.TextOf(copy));
    EXPECT_TRUE(lib.strings.Free(copy));
    h = 0;
    EXPECT_FALSE(lib.strings.GetArrayString(a, &h, 1)); // an empty slot
    EXPECT_FALSE(lib.strings.GetArrayString(a, &h, 2));
    EXPECT_FALSE(lib.strings.GetArrayString(a, nullptr, 0));

    // Neither a negative nor a huge size is accepted, and CreateArray answers 0 to the same sizes.
    EXPECT_FALSE(lib.strings.ResizeArray(a, 0, -1));
    EXPECT_FALSE(lib.strings.ResizeArray(a, 0, 0x7FFFFFFF));
    EXPECT_EQ(0u, lib.strings.CreateArray(0x7FFFFFFF));
    EXPECT_EQ(0u, lib.strings.CreateArray(-1));
    ASSERT_TRUE(lib.strings.ResizeArray(a, 0, 0)); // shrinking frees what falls off
    EXPECT_EQ(nullptr, lib.strings.Find(first));

    // After the first destroy the handle is dead for destroy and resize alike; handle 0 is never
    // an array.
    ASSERT_TRUE(lib.strings.DestroyArray(a));
    EXPECT_FALSE(lib.strings.DestroyArray(a));
    EXPECT_FALSE(lib.strings.ResizeArray(a, 0, 1));
    EXPECT_FALSE(lib.strings.DestroyArray(0));
}

TEST_F(Strings, DestroyingAnArrayFreesItsStrings) {
    // The test never frees these strings itself; the TearDown balance holds only because the array
    // frees them.
    uint32_t a = lib.strings.CreateArray(3);
    uint32_t kept[3];
    for (int i = 0; i < 3; ++i) {
        kept[i] = Text("x");
        ASSERT_TRUE(lib.strings.SetArrayString(a, kept[i], i));
    }
    // Replacing a slot frees the string it held.
    uint32_t replacement = Text("y");
    ASSERT_TRUE(lib.strings.SetArrayString(a, replacement, 1));
    // The replaced string is gone at once, not when the array is destroyed.
    EXPECT_EQ(nullptr, lib.strings.Find(kept[1]));
    ASSERT_TRUE(lib.strings.DestroyArray(a));
    for (uint32_t h : {kept[0], kept[2], replacement})
        EXPECT_EQ(nullptr, lib.strings.Find(h));
}

} // namespace
