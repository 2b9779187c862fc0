// Visualizers and commanders on outlines built in MERVIK11: the wiring they
// read, the names they generate, the sources they follow.
#include "KWiredWindows.h"
#include "KWiringObject.h"
#include "KitFixture.h"

namespace {

// cics1 is a data source. dfCust is wired to cics1 and CUSTNO and also carries a SYMBOLNAME of
// "old". pbGo is wired to cics1 with a command. pbUpper names "CICS1" as its source and "cics1" as
// its MASTER TABLE. pbSoft's source has one more byte after cics1. dfBare has no wiring, and
// dfDeep sits in the form's nested container. Each value ends with its stored zero.
const char kWired[] =
    "Application App\n"
    "  FormWindow frmMain\n"
    "    Contents\n"
    "      CustomControl cics1\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "      DataField dfCust\n"
    "        @\"SOURCE\" \"cics1\\0\"\n"
    "        @\"ITEM\" \"CUSTNO\\0\"\n"
    "        @\"SYMBOLNAME\" \"old\\0\"\n"
    "      DataField df1\n"
    "      PushButton pbGo\n"
    "        @\"SOURCE\" \"cics1\\0\"\n"
    "        @\"COMMAND\" \"Invoke\\0\"\n"
    "      PushButton pbUpper\n"
    "        @\"SOURCE\" \"CICS1\\0\"\n"
    "        @\"MASTER TABLE\" \"cics1\\0\"\n"
    "      DataField dfBare\n"
    "      PushButton pbSoft\n"
    "        @\"SOURCE\" \"cics1\\xAD\\0\"\n"
    "    Container\n"
    "      Contents\n"
    "        DataField dfDeep\n"
    "          @\"SOURCE\" \"cics1\\0\"\n"
    "          @\"ITEM\" \"NAME\\0\"\n";

class WiredWindows : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kWired);
    }
    // Property reads through a fresh CKItem each time, so it shows what the outline stores and not
    // what a window object holds. It is empty when the property is absent.
    CString Property(const char* item, const char* name) {
        CString value;
        CKItem(m_outline, Find(item)).GetNamedProperty(name, value);
        return value;
    }
    bool Has(const char* item, const char* name) {
        CString value;
        return CKItem(m_outline, Find(item)).GetNamedProperty(name, value) != 0;
    }
};

// Each window reads its wiring when it is constructed; SetSource writes the property and updates
// the value GetSource returns. A window bound to item 0 refuses SetSource and keeps an empty
// source.
TEST_F(WiredWindows, ReadTheirWiringOnceAndFollowSetSource) {
    CKVisualizerWindow bare(m_outline, Find("dfBare"));
    EXPECT_TRUE(bare.m_strItem.IsEmpty());
    EXPECT_TRUE(bare.GetSource().IsEmpty());
    CKVisualizerWindow field(m_outline, Find("dfCust"));
    EXPECT_STREQ("CUSTNO", field.m_strItem);
    EXPECT_STREQ("cics1", field.GetSource());
    EXPECT_TRUE(field.SetSource("cics9"));
    EXPECT_STREQ("cics9", field.GetSource());
    EXPECT_STREQ("cics9", Property("dfCust", "SOURCE"));
    CKCommanderWindow button(m_outline, Find("pbGo"));
    EXPECT_STREQ("Invoke", button.m_strCommand);
    EXPECT_STREQ("cics1", button.GetSource());
    CKCommanderWindow gone(m_outline, 0);
    EXPECT_FALSE(gone.SetSource("cics2"));
    EXPECT_TRUE(gone.GetSource().IsEmpty()) << "a refused property leaves the cache";

    // A name longer than a named property's 16-bit length is refused, not stored cut:
    // 65,535 characters or more do not fit with the zero (65,536 once wrapped to one
    // byte), 65,534 do.
    EXPECT_FALSE(field.SetSource(CString('x', 65536)));
    EXPECT_FALSE(button.SetSource(CString('x', 65535)));
    // After both refusals, the stored properties and the cached source are still the earlier
    // values.
    EXPECT_STREQ("cics9", Property("dfCust", "SOURCE"));
    EXPECT_STREQ("cics1", Property("pbGo", "SOURCE"));
    EXPECT_STREQ("cics1", button.GetSource());
    // 65,534 characters plus the zero make 65,535 bytes, which is the most that fits.
    EXPECT_TRUE(field.SetSource(CString('y', 65534)));
    EXPECT_EQ(65534, Property("dfCust", "SOURCE").GetLength());
}

// Empty or null text makes a generated name: the host's default name, then the data item or
// command, an underscore and the source. dfCust becomes "df2" + "CUSTNO" + "_" + "cics1". A
// visualizer also writes the name as its SYMBOLNAME, so Find is called with the new name.
TEST_F(WiredWindows, EmptyTextGivesTheGeneratedName) {
    HITEM field = Find("dfCust");
    EXPECT_TRUE(CKVisualizerWindow(m_outline, field).SetText("", 0));
    // df1 is taken in the form: the host's default name is df2.
    EXPECT_STREQ("df2CUSTNO_cics1", CKItem(m_outline, field).GetText());
    EXPECT_STREQ("df2CUSTNO_cics1", Property("df2CUSTNO_cics1", "SYMBOLNAME"));

    HITEM button = Find("pbGo");
    EXPECT_TRUE(CKCommanderWindow(m_outline, button).SetText(nullptr, 0));
    EXPECT_STREQ("pb1Invoke_cics1", CKItem(m_outline, button).GetText());
    EXPECT_FALSE(Has("pb1Invoke_cics1", "SYMBOLNAME")) << "a commander records no name";

    HITEM bare = Find("dfBare");
    EXPECT_TRUE(CKVisualizerWindow(m_outline, bare).SetText("", 0));
    // df2 stays taken: the first field is now named df2CUSTNO_cics1.
    EXPECT_STREQ("df3_", CKItem(m_outline, bare).GetText()) << "unwired: the parts are empty";
}

// With 0 as the last argument the host prepares the text, so surrounding spaces and everything
// from the line break on are dropped: "  dfMine \r\nrest" becomes "dfMine". With 1 the text is
// kept as given.
TEST_F(WiredWindows, GivenTextIsPreparedByTheHostAndRecorded) {
    HITEM field = Find("dfCust");
    EXPECT_TRUE(CKVisualizerWindow(m_outline, field).SetText("  dfMine \r\nrest", 0));
    EXPECT_STREQ("dfMine", CKItem(m_outline, field).GetText());
    EXPECT_STREQ("dfMine", Property("dfMine", "SYMBOLNAME"));
    HITEM button = Find("pbGo");
    EXPECT_TRUE(CKCommanderWindow(m_outline, button).SetText(" pbKept ", 1));
    EXPECT_STREQ(" pbKept ", CKItem(m_outline, button).GetText()) << "verbatim";
}

// ClearWiring removes SYMBOLNAME and the three WIRED records but keeps SOURCE and ITEM, and it
// also succeeds on a window that has none of them.
TEST_F(WiredWindows, ClearWiringForgetsTheRecordAndKeepsTheWiring) {
    HOUTLINE o = m_outline;
    CKItem field(o, Find("dfCust"));
    for (const char* record : {"WIREDITEM", "WIREDSOURCE", "WIREDNAME"})
        field.SetNamedProperty(record, "x", 0);
    EXPECT_TRUE(CKVisualizerWindow(o, field.m_hItem).ClearWiring());
    for (const char* gone : {"SYMBOLNAME", "WIREDITEM", "WIREDSOURCE", "WIREDNAME"})
        EXPECT_FALSE(Has("dfCust", gone)) << gone;
    EXPECT_STREQ("cics1", Property("dfCust", "SOURCE"));
    EXPECT_STREQ("CUSTNO", Property("dfCust", "ITEM"));
    EXPECT_TRUE(CKVisualizerWindow(o, Find("dfBare")).ClearWiring()) << "nothing to clear";
}

// Only values equal to the old name byte for byte are rewritten, in SOURCE and in MASTER TABLE
// alike, down into the nested container. A rename that matches nothing, "x", still returns true.
TEST_F(WiredWindows, RenameSourceReferencesFollowsExactNamesIntoTheNestedContainer) {
    CKWiringObject form(m_outline, Find("frmMain"));
    EXPECT_TRUE(form.RenameSourceReferences("cics1", "cics7"));
    EXPECT_STREQ("cics7", Property("dfCust", "SOURCE"));
    EXPECT_STREQ("cics7", Property("pbGo", "SOURCE"));
    EXPECT_STREQ("cics7", Property("dfDeep", "SOURCE")) << "the nested container's windows";
    EXPECT_STREQ("CICS1", Property("pbUpper", "SOURCE")) << "letter case matters";
    EXPECT_STREQ("cics1\xAD", Property("pbSoft", "SOURCE")) << "so does a soft hyphen";
    EXPECT_STREQ("cics7", Property("pbUpper", "MASTER TABLE"));
    EXPECT_FALSE(Has("dfBare", "SOURCE")) << "nothing written where nothing was";
    EXPECT_TRUE(CKWiringObject(m_outline, Find("frmMain")).RenameSourceReferences("x", "y"));
}

TEST_F(WiredWindows, AnEmptyOldNameRewiresNoUnwiredWindow) {
    std::string before = Saved();
    // An empty old name must not match the absent SOURCE of an unwired window; the saved outline
    // is unchanged byte for byte.
    EXPECT_TRUE(CKWiringObject(m_outline, Find("frmMain")).RenameSourceReferences("", "cics7"));
    EXPECT_EQ(before, Saved());
}

// An empty Contents section directly before the nested container must not end the walk early.
TEST_F(WiredWindows, RenameReachesTheNestedContainerPastAnEmptyContentsSection) {
    Load("Application App\n"
         "  FormWindow frmEmpty\n"
         "    Contents\n"
         "    Container\n"
         "      Contents\n"
         "        DataField dfDeep\n"
         "          @\"SOURCE\" \"cics1\\0\"\n");
    EXPECT_TRUE(
        CKWiringObject(m_outline, Find("frmEmpty")).RenameSourceReferences("cics1", "cics7"));
    EXPECT_STREQ("cics7", Property("dfDeep", "SOURCE"));
}

// The search by name walks what the rewiring walks, and descends into child
// containers: letter case ignored, later siblings still searched after a child
// container was searched in vain, and the form's nested container last.
TEST_F(WiredWindows, FindChildWindowByNameSearchesChildContainersAndTheNestedOne) {
    Load("Application App\n"
         "  FormWindow frmMain\n"
         "    Contents\n"
         "      DataField dfFirst\n"
         "      Container grpInner\n"
         "        Contents\n"
         "          DataField dfInner\n"
         "      PushButton pbAfter\n"
         "    Container\n"
         "      Contents\n"
         "        DataField dfDeep\n");
    const struct {
        const char* name;
        const char* found; // null: nothing found
    } cases[] = {
        {"DFFIRST", "dfFirst"}, {"dfinner", "dfInner"}, {"pbAfter", "pbAfter"},
        {"dfDeep", "dfDeep"},   {"grpInner", "grpInner"}, {"dfNone", nullptr},
    };
    CKWiringObject form(m_outline, Find("frmMain"));
    for (const auto& c : cases) {
        // out starts on dfFirst each time, so a miss that leaves it unchanged can be told apart
        // from a hit on dfFirst.
        CKWiringObject out(m_outline, Find("dfFirst"));
        BOOL found = form.FindChildWindowByName(c.name, out);
        EXPECT_EQ(c.found != nullptr, found != 0) << c.name;
        if (c.found != nullptr)
            EXPECT_EQ(Find(c.found), out.GetItem()) << c.name;
        else
            EXPECT_EQ(Find("dfFirst"), out.GetItem()) << c.name << ": out left as it was";
    }
    CKWiringObject out;
    // A null name finds nothing and returns false.
    EXPECT_FALSE(form.FindChildWindowByName(nullptr, out));
}

} // namespace
