// The copybook reading, one fixture a rule: each small copybook of fixtures/ with the
// exact DSITEMS text it gives, or the exact refusal.  Runs natively and in both builds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Copybook.h"

#ifdef _WIN32
#include "TestPaths.h"
#endif

namespace {

// Reads the whole fixture as bytes: on Windows from fixtures\copybook beside the binary, elsewhere
// from the folder COPYBOOK_FIXTURES names; a file that does not open gives "", which the tests
// assert against.
std::string FixtureText(const std::string& name) {
#ifdef _WIN32
    std::string path = BinaryFolder() + "fixtures\\copybook\\" + name;
#else
    std::string path = std::string(COPYBOOK_FIXTURES) + "/" + name;
#endif
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// inputs names the entries whose data items are marked IN; as the first two cases expect, a name
// matches whatever its case and whether it uses a hyphen or an underscore, and a group's name
// marks every item under it.
struct Case {
    const char* fixture;
    std::vector<std::string> inputs;
    // The DSITEMS text is the item count, then for each item its name, IN or OUT, STR or NUM and
    // its length, as in "2 REPLY_FLAG OUT STR 1 REPLY_TEXT OUT STR 12".
    const char* dsitems; // or, when refused, the message
    bool refused = false;
};

// As the expected texts show, each OCCURS copy gets its number as a suffix and nested ones get one
// suffix per level: RATE_STEP_1_2 is the second step of the first rate.
const Case kCases[] = {
    {"groups.cpy", {"cust_name", "Cust-Id"},
     "5 CUST_ID IN STR 8 FIRST_NAME IN STR 15 LAST_NAME IN STR 20 BALANCE OUT NUM 11 "
     "STATUS_CODE OUT NUM 2"},
    {"groups.cpy", {"customer-rec"},
     "5 CUST_ID IN STR 8 FIRST_NAME IN STR 15 LAST_NAME IN STR 20 BALANCE IN NUM 11 "
     "STATUS_CODE OUT NUM 2"},
    {"occurs_depending.cpy", {"ITEM-CODE"},
     "7 LINE_COUNT OUT NUM 2 ITEM_CODE_1 IN STR 6 QUANTITY_1 OUT NUM 5 ITEM_CODE_2 IN STR 6 "
     "QUANTITY_2 OUT NUM 5 ITEM_CODE_3 IN STR 6 QUANTITY_3 OUT NUM 5"},
    {"redefines_in_occurs.cpy", {},
     "11 RATE_ZONE_1 OUT STR 2 RATE_VALUE_1 OUT NUM 6 RATE_STEP_1_1 OUT NUM 1 RATE_STEP_1_2 OUT "
     "NUM 1 RATE_STEP_1_3 OUT NUM 1 RATE_ZONE_2 OUT STR 2 RATE_VALUE_2 OUT NUM 6 RATE_STEP_2_1 "
     "OUT NUM 1 RATE_STEP_2_2 OUT NUM 1 RATE_STEP_2_3 OUT NUM 1 RATE_NOTE OUT STR 10"},
    {"conditions.cpy", {}, "2 REPLY_FLAG OUT STR 1 REPLY_TEXT OUT STR 12"},
    {"sign_separate.cpy", {}, "4 AMOUNT OUT NUM 9 DELTA OUT NUM 4 RATIO OUT NUM 6 SCALED OUT NUM 5"},
    {"edited.cpy", {},
     "8 PRICE_SHOWN OUT STR 10 CREDIT_SHOWN OUT STR 10 DEBIT_SHOWN OUT STR 5 DATE_SHOWN OUT STR "
     "10 STARS OUT STR 4 MINUS_SHOWN OUT STR 6 SPACED OUT STR 5 LABEL_TEXT OUT STR 6"},
    {"packed.cpy", {"counts"},
     "7 NET_TOTAL OUT NUM 11 TAX_TOTAL OUT NUM 11 ORDERS IN NUM 4 RETURNS IN NUM 4 RATE_SHORT OUT "
     "NUM 15 RATE_LONG OUT NUM 25 BIG_COUNT OUT NUM 18"},
    {"pointer.cpy", {}, "1 LINK_NAME OUT STR 10"},
    {"filler.cpy", {}, "2 HEAD_TEXT OUT STR 4 TAIL_TEXT OUT STR 5"},
    {"duplicates.cpy", {"SUPPLIER"},
     "6 CUSTOMER_NAME OUT STR 20 CUSTOMER_CITY OUT STR 15 SUPPLIER_NAME IN STR 30 "
     "SUPPLIER_CITY_1 IN STR 15 SUPPLIER_CITY_2 IN STR 15 REMARK OUT STR 40"},
    {"level77.cpy", {}, "4 RUN_DATE OUT NUM 8 TITLE OUT STR 10 RUN_TIME OUT NUM 6 AFTER OUT STR 1"},
    {"sequence_numbers.cpy", {},
     "3 PAY_REF OUT STR 12 PAY_AMOUNT OUT NUM 9 PAY_DATE OUT NUM 8"},
    {"comments.cpy", {}, "3 NOTE_KIND OUT STR 3 NOTE_BODY OUT STR 60 NOTE_END OUT STR 1"},
    // Refused, each with the file, the line and what was not understood.
    {"duplicates_unresolved.cpy", {},
     "duplicates_unresolved.cpy:3: PART and PART at line 2 would both be the data item PAIR_PART",
     true},
    {"exec_sql_only.cpy", {}, "exec_sql_only.cpy: no data items", true},
    {"procedure_code.cpy", {},
     "procedure_code.cpy:3: 'PROCEDURE' is no data description entry (it has no level number)",
     true},
    {"copy_statement.cpy", {},
     "copy_statement.cpy:2: COPY: nothing is included here; give the included copybook's "
     "entries in this file instead",
     true},
    {"bad_indicator.cpy", {},
     "bad_indicator.cpy:2: column 7 holds 'X': only blank, '*', '/', 'D' or '-' mean something "
     "there",
     true},
    {"unknown_clause.cpy", {},
     "unknown_clause.cpy:2: 'COMPRESSED' is not understood in a data description entry", true},
    {"no_picture.cpy", {},
     "no_picture.cpy:2: NOTHING-HERE is an elementary item without a PICTURE", true},
    {"unclosed_literal.cpy", {}, "unclosed_literal.cpy:1: a literal is not closed", true},
    {"no_period.cpy", {}, "no_period.cpy:2: the entry is not ended by a period", true},
    {"too_large.cpy", {},
     "too_large.cpy:1: the data items would not fit in a DSITEMS text of 65,535 bytes", true},
    {"groups.cpy", {"CUST-ID", "NO-SUCH-FIELD"},
     "groups.cpy: in 'NO-SUCH-FIELD': no entry of that name", true},
    {"conditions.cpy", {"reply-done"},
     "conditions.cpy:4: in 'reply-done': that entry gives no data item (a condition name, "
     "level 88)",
     true},
    {"redefines_in_occurs.cpy", {"RATE-WHOLE"},
     "redefines_in_occurs.cpy:6: in 'RATE-WHOLE': that entry gives no data item (under "
     "RATE-TEXT, which redefines RATE-VALUE)",
     true},
};

// An empty fixture text means the file did not load, and the ASSERT stops the whole test rather
// than reporting every later case against nothing.
TEST(CopybookReading, EachFixtureGivesItsDataItemsOrItsRefusal) {
    for (const Case& c : kCases) {
        std::string text = FixtureText(c.fixture);
        ASSERT_FALSE(text.empty()) << c.fixture;
        copybook::Reading reading = copybook::ReadCopybook(text, c.fixture, c.inputs);
        if (c.refused) {
            // A refusal is checked three ways: not ok, the exact message, and no items or DSITEMS
            // text left behind; an unexpected success prints the text it gave.
            EXPECT_FALSE(reading.ok) << c.fixture << " gave " << reading.dsitems;
            EXPECT_EQ(c.dsitems, reading.error) << c.fixture;
            EXPECT_TRUE(reading.items.empty() && reading.dsitems.empty()) << c.fixture;
        } else {
            EXPECT_TRUE(reading.ok) << c.fixture << ": " << reading.error;
            EXPECT_EQ(c.dsitems, reading.dsitems) << c.fixture;
        }
    }
}

// The preview: where each item came from and every entry that gave none, with why.
TEST(CopybookReading, PreviewNamesTheEntriesBehindItemsAndSkips) {
    // The name passed is the one the reading uses in its messages, not the file's own name.
    copybook::Reading reading =
        copybook::ReadCopybook(FixtureText("redefines_in_occurs.cpy"), "rates.cpy", {});
    ASSERT_TRUE(reading.ok) << reading.error;
    ASSERT_EQ(11u, reading.items.size());
    // Index 3 follows zone 1, value 1 and step 1 of rate 1; the item keeps its COBOL name with the
    // hyphen, the line it came from and its length.
    const copybook::DataItem& step = reading.items[3];
    EXPECT_EQ("RATE_STEP_1_2", step.name);
    EXPECT_EQ("RATE-STEP", step.cobolName);
    EXPECT_EQ(8, step.line);
    EXPECT_FALSE(step.string);
    EXPECT_EQ(1, step.length);
    std::string skipped;
    for (const copybook::SkippedEntry& entry : reading.skipped)
        skipped += std::to_string(entry.line) + " " + entry.cobolName + ": " + entry.reason + "\n";
    // Skips come in file order; the REDEFINES entry is skipped, and so is every entry under it,
    // each with the reason naming what it sits under.
    EXPECT_EQ("5 RATE-TEXT: REDEFINES RATE-VALUE: the first description of the storage stands\n"
              "6 RATE-WHOLE: under RATE-TEXT, which redefines RATE-VALUE\n"
              "7 RATE-CENTS: under RATE-TEXT, which redefines RATE-VALUE\n",
              skipped);

    // The three fixtures are read as one text, so the skips' line numbers count through the joined
    // text rather than each file.
    reading = copybook::ReadCopybook(FixtureText("pointer.cpy") + FixtureText("filler.cpy") +
                                         FixtureText("conditions.cpy"),
                                     "joined.cpy", {});
    ASSERT_TRUE(reading.ok) << reading.error;
    skipped.clear();
    for (const copybook::SkippedEntry& entry : reading.skipped)
        skipped += std::to_string(entry.line) + " " + entry.cobolName + ": " + entry.reason + "\n";
    EXPECT_EQ("3 NEXT-LINK: a POINTER item\n"
              "4 ROW-IX: an INDEX item\n"
              "8 FILLER: no name of its own\n"
              "9 : no name of its own\n"
              "14 REPLY-EMPTY: a condition name, level 88\n"
              "15 REPLY-DONE: a condition name, level 88\n"
              "17 REPLY-ALL: RENAMES, level 66\n",
              skipped);
}

// Bad input anywhere is a refusal that says where, never a crash: every prefix of a
// fixture either reads or is refused with a message.
TEST(CopybookReading, EveryCutOfAFixtureReadsOrIsRefusedWithAReason) {
    // Every prefix is tried, from the empty text up to the whole text, so cuts land inside
    // entries, literals and comments.
    std::string text = FixtureText("comments.cpy") + FixtureText("redefines_in_occurs.cpy");
    for (std::size_t size = 0; size <= text.size(); ++size) {
        copybook::Reading reading = copybook::ReadCopybook(text.substr(0, size), "cut.cpy", {});
        if (!reading.ok) {
            // rfind with position 0 is a starts-with test: each refusal must begin with the name
            // given; a prefix that reads passes unchecked.
            EXPECT_EQ(0u, reading.error.rfind("cut.cpy", 0)) << size << ": " << reading.error;
        }
    }
}

} // namespace
