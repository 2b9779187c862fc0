// The wiring object on outlines built in MERVIK11.
#include <clocale>
#include <string>

#include "KWiringObject.h"
#include "KindTable.h"
#include "KitFixture.h"
#include "NamedPropertyLengths.h"

namespace {

// A form whose contents hold a nested container, and which has a nested
// container section of its own after its contents.
const char kForm[] =
    "Application App\n"
    "  FormWindow frmMain\n"
    "    Contents\n"
    "      DataField dfName\n"
    "        =235 \"1.5\\\"\"\n"
    "        @\"SYMBOLNAME\" \"dfName\\0\"\n"
    "        @\"WIREDITEM\" \"NAME\\0\"\n"
    "        @\"WIREDSOURCE\" \"cics1\\0\"\n"
    "        @\"WIREDNAME\" \"dfName\\0\"\n"
    "        @\"SOURCE\" \"cics1\\0\"\n"
    "        @\"ITEM\" \"NAME\\0\"\n"
    "      Container ctrBox\n"
    "        Contents\n"
    "          PushButton pbInBox\n"
    "      PushButton pbLast\n"
    "    Container\n"
    "      Contents\n"
    "        PushButton pbDeep\n"
    "  FormWindow frmOther\n";

class WiringObject : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kForm);
    }
    CKWiringObject On(const char* name) { return CKWiringObject(m_outline, Find(name)); }
};

// A window bound by item alone takes the current outline, and an unbound object is valid through
// that outline too. A handle that is not a window leaves item 0 and no window. AttachWindow with
// it returns 0 and keeps the old binding.
TEST_F(WiringObject, BindingByItemAndByHandlesAndUnbound) {
    CKWiringObject byItem(Find("dfName"));
    EXPECT_EQ(m_outline, byItem.GetOutline()) << "the current outline";
    EXPECT_EQ(Find("dfName"), byItem.GetItem());
    CKWiringObject none;
    EXPECT_TRUE(none.IsValid()) << "the current outline alone makes it valid";
    CKWiringObject notAWindow(reinterpret_cast<HWND>(0x7ff0));
    EXPECT_EQ(0u, notAWindow.GetItem());
    EXPECT_EQ(nullptr, notAWindow.GetWindow());
    EXPECT_EQ(-1, CKWiringObject(m_outline, 0).GetKind());
    EXPECT_EQ(0u, byItem.AttachWindow(reinterpret_cast<HWND>(0x7ff0)));
    EXPECT_EQ(Find("dfName"), byItem.GetItem()) << "a non-window changes nothing";
}

// Bound to item 0, every call fails without touching its output string, and GetKind gives -1.
TEST_F(WiringObject, UnboundObjectsCallNothingAndLeaveStringsAlone) {
    CKWiringObject unbound(m_outline, 0);
    CKString text("kept");
    EXPECT_FALSE(unbound.GetName(text));
    EXPECT_FALSE(unbound.GetNamedProperty("SOURCE", text));
    EXPECT_STREQ("kept", text);
    EXPECT_EQ(-1, unbound.GetKind());
    EXPECT_FALSE(unbound.SetText("x"));
    EXPECT_FALSE(unbound.Delete());
}

TEST_F(WiringObject, TextsAndNamedProperties) {
    CKWiringObject field = On("dfName");
    CKString text;
    EXPECT_TRUE(field.GetName(text));
    EXPECT_STREQ("dfName", text);
    EXPECT_TRUE(field.GetKindName(text));
    EXPECT_STREQ("DataField", text);
    EXPECT_TRUE(field.GetNamedProperty("SOURCE", text));
    EXPECT_STREQ("cics1", text);
    EXPECT_FALSE(field.GetNamedProperty("ABSENT", text));
    EXPECT_STREQ("", text) << "an absent property empties the string";
    // DATASOURCE is compared with its case, so "Yes" does not make a data source and "YES" does.
    EXPECT_TRUE(field.SetNamedProperty("DATASOURCE", "Yes"));
    EXPECT_FALSE(field.IsDataSource());
    EXPECT_TRUE(field.SetNamedProperty("DATASOURCE", "YES"));
    EXPECT_TRUE(field.IsDataSource());
    // The host refuses a line count that disagrees with the text: two lines here.
    EXPECT_TRUE(field.SetText("line one\nline two"));
    EXPECT_TRUE(field.GetText(text));
    EXPECT_STREQ("line one\nline two", text);
    EXPECT_FALSE(field.SetClass(nullptr));
}

TEST_F(WiringObject, NamedPropertyTextsAreStoredWithTheirZeroUpTo65535Bytes) {
    CKWiringObject field = On("dfName");
    for (const auto& c : NamedPropertyLengthCases()) {
        // Each case first stores "before", 6 characters plus the zero, so a refused text leaves 7
        // stored bytes behind.
        ASSERT_TRUE(field.SetNamedProperty("ASYNC", "before"));
        EXPECT_EQ(c.stored >= 0, field.SetNamedProperty("ASYNC", c.text.c_str()) != FALSE)
            << c.text.size();
        EXPECT_EQ(c.stored >= 0 ? c.stored : 7,
                  StoredNamedPropertyLength(m_outline, field.GetItem(), "ASYNC"))
            << c.text.size();
    }
}

// Pixels per inch of the screen, across or down.
int ScreenPerInch(bool vertical) {
    // The screen's device context is released right after it is read, so no call holds it.
    HDC screen = GetDC(nullptr);
    int perInch = GetDeviceCaps(screen, vertical ? LOGPIXELSY : LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return perInch;
}

// With no design window open, pixels are converted with the screen's pixels per inch and stored as
// inches with six decimals and no inch mark. At 96 per inch, 48 pixels across are stored as
// "0.500000" and read back as 48.
TEST_F(WiringObject, WithNoDesignWindowOpenPositionsFollowTheScreen) {
    CKWiringObject field = On("dfName");
    ASSERT_EQ(nullptr, field.GetWindow());
    const int across = ScreenPerInch(false), down = ScreenPerInch(true);
    ASSERT_GT(across, 0);
    const struct {
        int kind;
        int pixels;
        const char* stored;
    } cases[] = {
        {kind::Left, 2 * across, "2.000000"},
        {kind::Width, across / 2, "0.500000"},
        {kind::Top, down, "1.000000"},
        {kind::Height, down / 4, "0.250000"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(field.SetPosition(c.kind, c.pixels)) << c.kind;
        CKString text;
        EXPECT_TRUE(field.GetProperty(c.kind, text)) << c.kind;
        EXPECT_STREQ(c.stored, text) << c.kind;
        int pixels = -1;
        EXPECT_TRUE(field.GetPosition(c.kind, &pixels)) << c.kind;
        EXPECT_EQ(c.pixels, pixels) << c.kind;
    }
}

// A position is read only from a plain decimal: digits with at most one point, then an optional
// inch mark, with spaces around it allowed. Hex, inf, nan, exponents, commas, units, doubled
// signs, a lone mark or two points are all refused, and the output stays at -7.
TEST_F(WiringObject, OnlyPlainDecimalsArePositions) {
    ASSERT_NE(nullptr, MervikOpenDesignWindows(m_outline, Find("frmMain")));
    CKWiringObject field = On("dfName");
    CKWiringObject container;
    ASSERT_TRUE(field.GetContainer(container));
    const struct {
        const char* stored;
        double inches; // < 0: no position
    } cases[] = {
        {"1.5\"", 1.5}, {"2", 2}, {"0.25", 0.25}, {".5", 0.5}, {"3.", 3}, {"  1.25\" ", 1.25},
        {"0x2", -1}, {"inf", -1}, {"nan", -1}, {"", -1}, {"1e1", -1}, {"1,5", -1},
        {"1.5 cm", -1}, {"--1", -1}, {"\"", -1}, {"1.2.3", -1},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(field.SetProperty(kind::Width, c.stored)) << c.stored;
        int pixels = -7;
        EXPECT_EQ(c.inches >= 0, field.GetPosition(kind::Width, &pixels) != FALSE) << c.stored;
        HOSTNUMBER number;
        // With the design window open, the expected pixels come from the container's window and
        // not from the screen.
        int expected = c.inches >= 0 ? HostUnitsToPixels(container.GetWindow(),
                                                         *HostNumberFromDouble(c.inches, &number), FALSE)
                                     : -7;
        EXPECT_EQ(expected, pixels) << c.stored;
    }
}

// Switches the C library's number formats to a locale whose decimal separator
// is a comma for as long as it lives.
class CommaLocale {
public:
    CommaLocale() {
        // Platforms spell the locale differently, so each name is tried until one is accepted;
        // Active tells whether any of them took effect.
        for (const char* name : {"German", "de-DE", "German_Germany.1252", "de_DE"})
            if (std::setlocale(LC_NUMERIC, name) != nullptr)
                break;
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }
    bool Active() const { return std::localeconv()->decimal_point[0] == ','; }
};

// Under a comma locale, "1.5\"" is still read as 1.5 inches, and a position is still written with
// a point, "1.500000".
TEST_F(WiringObject, PositionsAreReadAndWrittenAlikeWhateverTheLocale) {
    ASSERT_NE(nullptr, MervikOpenDesignWindows(m_outline, Find("frmMain")));
    CKWiringObject field = On("dfName");
    CKWiringObject container;
    ASSERT_TRUE(field.GetContainer(container));
    HOSTNUMBER number;
    int oneAndAHalf =
        HostUnitsToPixels(container.GetWindow(), *HostNumberFromDouble(1.5, &number), FALSE);
    CommaLocale comma;
    ASSERT_TRUE(comma.Active());
    int pixels = -1;
    EXPECT_TRUE(field.GetPosition(kind::Width, &pixels)) << "stored as 1.5\"";
    EXPECT_EQ(oneAndAHalf, pixels);
    EXPECT_TRUE(field.SetPosition(kind::Left, oneAndAHalf));
    CKString text;
    field.GetProperty(kind::Left, text);
    EXPECT_STREQ("1.500000", text);
}

// With no edit bracket open, Delete opens and closes one of its own and then unbinds the object.
// With the caller's bracket open, it leaves that bracket open, and the test closes it afterwards.
TEST_F(WiringObject, DeleteOpensAndClosesAnEditBracketOnlyWhenNoneIsOpen) {
    CKWiringObject field = On("dfName");
    ASSERT_FALSE(HostIsEditOpen(m_outline));
    EXPECT_TRUE(field.Delete());
    EXPECT_FALSE(HostIsEditOpen(m_outline));
    EXPECT_EQ(0u, field.GetItem());
    EXPECT_EQ(0u, field.GetOutline());

    HostOpenEdit();
    ASSERT_TRUE(HostIsEditOpen(m_outline));
    EXPECT_TRUE(On("pbLast").Delete());
    EXPECT_TRUE(HostIsEditOpen(m_outline)) << "the caller's bracket stays open";
    HostCloseEdit(HostEditMark(Find("frmMain")));
    HostEndEdit(1);
}

// The copy is placed directly after the original. It loses SYMBOLNAME and the three WIRED records
// but keeps SOURCE and ITEM, while the original keeps all of its wiring.
TEST_F(WiringObject, DuplicateUnwiresTheCopyRightAfterTheOriginal) {
    CKWiringObject field = On("dfName");
    CKWiringObject copy;
    ASSERT_TRUE(field.Duplicate(copy));
    CKWiringObject next;
    ASSERT_TRUE(field.GetNextSibling(next));
    EXPECT_EQ(copy.GetItem(), next.GetItem());
    CKString value;
    for (const char* gone : {"SYMBOLNAME", "WIREDITEM", "WIREDSOURCE", "WIREDNAME"})
        EXPECT_FALSE(copy.GetNamedProperty(gone, value)) << gone;
    EXPECT_TRUE(copy.GetNamedProperty("SOURCE", value));
    EXPECT_STREQ("cics1", value);
    EXPECT_TRUE(copy.GetNamedProperty("ITEM", value));
    EXPECT_TRUE(field.GetNamedProperty("SYMBOLNAME", value)) << "the original keeps its wiring";
}

} // namespace
