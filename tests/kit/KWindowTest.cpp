// The window base on real design windows: font measurements, geometry in
// outline units and pixels, data type, maximum data length, title and the
// enclosing container.
#include <clocale>
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

#include "GappedFont.h"
#include "ImportPatch.h"
#include "KWindow.h"
#include "KXDKException.h"
#include "KitFixture.h"
#include "OutlineLines.h"

namespace {

// A field for each case of the maximum data length, besides the layout ones.
std::string LayoutOutline() {
    // frmLayout carries a title and fields that each cover a geometry, data type or maximum data
    // length case. dfAmount's width has a trailing double quote and its data type is in small
    // letters, and ctDetail nests dfInner one level down. frmClosed is never opened for design, so
    // its field has no window.
    std::string text = "Application Layout\n"
                       "  FormWindow frmLayout\n" +
                       PropertyLine(2, kind::Width, "6") + PropertyLine(2, kind::Height, "4") +
                       "    Title Layout of the day\n"
                       "    Contents\n"
                       "      DataField dfName\n" +
                       PropertyLine(4, kind::Left, "0.5") + PropertyLine(4, kind::Top, "0.25") +
                       PropertyLine(4, kind::Width, "1.5") + PropertyLine(4, kind::Height, "0.25") +
                       PropertyLine(4, kind::DataType, "String") +
                       PropertyLine(4, kind::Title, "Name") +
                       "      DataField dfAmount\n" +
                       PropertyLine(4, kind::Width, "2.25\"") +
                       PropertyLine(4, kind::DataType, "number") +
                       // A window of a kind known only by its number holds nothing unwritten.
                       "      9 dfNoLength\n" + PropertyLine(4, kind::Width, "1") +
                       "      PushButton pbSave\n" + PropertyLine(4, kind::Width, "1");
    // Each pair is a field name and its MaxDataLength text. GetMaxDataLength is expected to read
    // "Default" as -2, "Class Default" as -3, "100" as 100, "many" as 0 and "12 chars" as 12.
    const char* lengths[][2] = {{"dfDefault", "Default"},      {"dfClassDefault", "Class Default"},
                                {"dfHundred", "100"},          {"dfZero", "0"},
                                {"dfWords", "many"},           {"dfTwelveChars", "12 chars"}};
    for (auto& field : lengths)
        text += std::string("      DataField ") + field[0] + "\n" +
                PropertyLine(4, kind::Width, "1") + PropertyLine(4, kind::MaxDataLength, field[1]);
    // ctDetail is read back as a NestedContainer kind.
    text += "    Container ctDetail\n"
            "      Contents\n"
            "        DataField dfInner\n" +
            PropertyLine(5, kind::Width, "1") +
            "    MessageActions\n"
            "  FormWindow frmClosed\n"
            "    Contents\n"
            "      DataField dfClosed\n" +
            PropertyLine(4, kind::Width, "1");
    return text;
}

// What a window's own font predicts: measured on a memory device context
// holding the font the window draws with (the one it reports, else the
// default font of its own device context).
struct FontMeasures {
    // Average character width in pixels.
    int charWidth;
    // tmHeight plus tmExternalLeading.
    int lineHeight;
};
FontMeasures MeasureFont(HWND window) {
    // The window's DC supplies the default font when the window reports none through WM_GETFONT,
    // and it is the model for the memory DC.
    HDC windowDC = GetDC(window);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    if (font == nullptr)
        font = static_cast<HFONT>(GetCurrentObject(windowDC, OBJ_FONT));
    // The font is measured on a separate memory DC so the window's own DC is left as it was.
    HDC dc = CreateCompatibleDC(windowDC);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    FontMeasures measures = {metrics.tmAveCharWidth, metrics.tmHeight + metrics.tmExternalLeading};
    if (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) { // set for a variable-pitch font
        SIZE size = {};
        // The total advance of the 52 letters is divided by 52 with integer division; an extent of
        // 546 gives 10.
        GetTextExtentPoint32A(dc, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", 52, &size);
        measures.charWidth = size.cx / 52;
    }
    // The previous font is selected back before the DC is deleted, and the window DC is released
    // last.
    SelectObject(dc, previous);
    DeleteDC(dc);
    ReleaseDC(window, windowDC);
    return measures;
}

int PixelsPerInch(HWND window, bool vertical) {
    HDC dc = GetDC(window);
    // Logical pixels per inch across or down the window's display, as GetDeviceCaps reports them.
    int perInch = GetDeviceCaps(dc, vertical ? LOGPIXELSY : LOGPIXELSX);
    ReleaseDC(window, dc);
    return perInch;
}

// Takes any item, so that the walk up to the top-level window can be seen
// through containers that the window base refuses.
class CAnyWindow : public CKWindow {
public:
    // Accepting every kind lets this object hold a nested container, or the form above it, while
    // the container walk goes on.
    BOOL IsValidKind(int) override { return TRUE; }
};

class KitWindow : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(LayoutOutline().c_str());
        // Only frmLayout's design windows are opened; frmClosed stays without windows.
        m_form = MervikOpenDesignWindows(m_outline, Find("frmLayout"));
        ASSERT_NE(nullptr, m_form);
    }
    std::string Property(const char* name, int propertyKind) {
        CString value;
        // The stored text is read as is. A missing property leaves value empty, which the tests
        // compare with "".
        CKItem(m_outline, Find(name)).GetProperty(propertyKind, value);
        return std::string(value);
    }
    int Pixels(CKWindow& window, int propertyKind) {
        // A failed read returns -1, on top of the failed expectation.
        int pixels = -1;
        EXPECT_TRUE(window.GetDimension(propertyKind, &pixels));
        return pixels;
    }
    HWND m_form = nullptr;
};

TEST_F(KitWindow, SizeToCharsGivesWhatTheWindowsOwnFontPredicts) {
    CKWindow field(m_outline, Find("dfName"));
    ASSERT_TRUE(IsWindow(field.GetWindowHandle()));
    FontMeasures font = MeasureFont(field.GetWindowHandle());
    ASSERT_GT(font.charWidth, 0);
    // The window base must measure the same font as MeasureFont, so both values are compared
    // exactly.
    EXPECT_EQ(font.charWidth, field.GetCharacterWidth());
    EXPECT_EQ(font.lineHeight, field.GetLineHeight());

    struct Case {
        int characters, extra, expectedCharacters;
    };
    // The first two cases add the extra characters to the count, so 10 + 5 gives 15; for 3 and 2
    // the width is expected at 7 characters.
    for (Case c : {Case{10, 5, 15}, Case{25, 5, 30}, Case{3, 2, 7}}) {
        ASSERT_TRUE(field.SizeToChars(c.characters, c.extra));
        // The width is compared in whole pixels, as the character count times the measured width.
        EXPECT_EQ(c.expectedCharacters * font.charWidth, Pixels(field, kind::Width))
            << c.characters << " + " << c.extra;
    }

    // A field given a font of its own is measured in that font.
    HFONT large = CreateFontA(-28, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                              VARIABLE_PITCH | FF_SWISS, "Tahoma");
    ASSERT_NE(nullptr, large);
    // FALSE in lParam changes the font without redrawing the field.
    SendMessageA(field.GetWindowHandle(), WM_SETFONT, WPARAM(large), FALSE);
    FontMeasures largeFont = MeasureFont(field.GetWindowHandle());
    // If the large font measured the same as the default one, the checks below could not show
    // which font was used.
    EXPECT_NE(font.charWidth, largeFont.charWidth) << "the two fonts must tell themselves apart";
    EXPECT_EQ(largeFont.charWidth, field.GetCharacterWidth());
    EXPECT_EQ(largeFont.lineHeight, field.GetLineHeight());
    ASSERT_TRUE(field.SizeToChars(10, 5));
    EXPECT_EQ(15 * largeFont.charWidth, Pixels(field, kind::Width));
    // The field gets the default font back before the large one is deleted, so it never holds a
    // deleted font handle.
    SendMessageA(field.GetWindowHandle(), WM_SETFONT, 0, FALSE);
    DeleteObject(large);
}

TEST_F(KitWindow, WithoutAWindowTheMeasurementsAreElevenAndSixteen) {
    // Three ways to have no usable window: a form not opened for design, an unbound object, and a
    // window destroyed below.
    CKWindow closed(m_outline, Find("dfClosed")), empty, gone(m_outline, Find("pbSave"));
    ASSERT_TRUE(IsWindow(gone.GetWindowHandle()));
    DestroyWindow(gone.GetWindowHandle());
    EXPECT_EQ(nullptr, closed.GetWindowHandle()) << "its form is not open for design";
    // Each case falls back to a width of 11 and a height of 16.
    for (CKWindow* window : {&closed, &empty, &gone}) {
        EXPECT_EQ(11, window->GetCharacterWidth());
        EXPECT_EQ(16, window->GetLineHeight());
    }
}

// The window base's measures checked apart from its helper: a variable-pitch
// font's width as its 52 letters' advance widths add up, one letter at a time,
// and the line height with the font's external leading, which is not 0 here.
TEST_F(KitWindow, AVariablePitchFontIsMeasuredByItsLettersAndItsLineGap) {
    // A font family is added for this test under a new face name; Added must be true before
    // anything relies on it.
    GappedFont gapped("DejaVu Sans", "GapsVu Sans", 400);
    ASSERT_TRUE(gapped.Added());
    CKWindow field(m_outline, Find("dfName"));
    HFONT font = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                             VARIABLE_PITCH, "GapsVu Sans");
    ASSERT_NE(nullptr, font);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    char face[64] = {};
    // The face read back confirms that no other family was substituted for the new one.
    GetTextFaceA(dc, sizeof face, face);
    EXPECT_STREQ("GapsVu Sans", face);
    TEXTMETRICA metrics = {};
    ASSERT_TRUE(GetTextMetricsA(dc, &metrics));
    int letters = 0;
    // Each letter's advance width is summed one at a time, 26 small and 26 capital letters.
    for (const char* range : {"az", "AZ"})
        for (char c = range[0]; c <= range[1]; ++c) {
            INT width = 0;
            ASSERT_TRUE(GetCharWidth32A(dc, BYTE(c), BYTE(c), &width));
            letters += width;
        }
    SelectObject(dc, previous);
    DeleteDC(dc);
    // The letter average must differ from tmAveCharWidth and the external leading must be
    // positive, so each expectation below shows which value the window base used.
    ASSERT_NE(metrics.tmAveCharWidth, letters / 52) << "the two widths must tell themselves apart";
    ASSERT_GT(metrics.tmExternalLeading, 0);

    SendMessageA(field.GetWindowHandle(), WM_SETFONT, WPARAM(font), FALSE);
    // Integer division, the same as in MeasureFont.
    EXPECT_EQ(letters / 52, field.GetCharacterWidth());
    EXPECT_EQ(metrics.tmHeight + metrics.tmExternalLeading, field.GetLineHeight());
    SendMessageA(field.GetWindowHandle(), WM_SETFONT, 0, FALSE);
    DeleteObject(font);
}

// Answers every call with no device context.
HDC WINAPI NoDeviceContext(HWND) {
    return nullptr;
}

// What the host does when the display cannot be measured: nothing is converted.
HOSTNUMBER* WINAPI UnmeasuredDisplay(HOSTNUMBER* number, HWND, int, BOOL) {
    // The number comes back unchanged, as if no conversion happened.
    return number;
}

TEST_F(KitWindow, AWindowThatCannotBeMeasuredIsSizedAsNoWindowAndNothingUnconvertedIsStored) {
    CKWindow field(m_outline, Find("dfName"));
    ASSERT_TRUE(IsWindow(field.GetWindowHandle()));
    {
        // While noDC is in scope GetDC is routed to NoDeviceContext; Slots must be positive for
        // the expectations inside to mean anything.
        ImportPatch noDC(reinterpret_cast<const void*>(&GetDC),
                         reinterpret_cast<const void*>(&NoDeviceContext));
        ASSERT_GT(noDC.Slots(), 0);
        // With no device context the measurements fall back to the defaults, the same as with no
        // window.
        EXPECT_EQ(DEFAULT_CHARACTER_WIDTH, field.GetCharacterWidth());
        EXPECT_EQ(DEFAULT_LINE_HEIGHT, field.GetLineHeight());
        ASSERT_TRUE(field.SizeToChars(10, 5));
    }
    // Read after the patch ends: SizeToChars stored 15 default widths, 10 characters plus 5 extra.
    EXPECT_EQ(15 * DEFAULT_CHARACTER_WIDTH, Pixels(field, kind::Width));

    std::string before = Saved();
    // Pixel-to-unit conversion now hands back its input unchanged. Both writes must then fail
    // rather than store an unconverted value, leaving the outline as saved.
    ImportPatch unmeasured(reinterpret_cast<const void*>(&HostPixelsToUnits),
                           reinterpret_cast<const void*>(&UnmeasuredDisplay));
    ASSERT_GT(unmeasured.Slots(), 0);
    EXPECT_FALSE(field.SetDimension(kind::Left, 40, TRUE));
    EXPECT_FALSE(field.SizeToChars(10, 5));
    EXPECT_EQ(before, Saved());
}

// Sets the C runtime of the test process (MERVIK11's as well) to a locale
// whose decimal separator is a comma, and back to "C" at the end.
class CommaDecimalLocale {
public:
    // m_set records whether setlocale accepted the locale name; the test asserts it before relying
    // on commas.
    CommaDecimalLocale() : m_set(std::setlocale(LC_ALL, "German_Germany.1252") != nullptr) {}
    // The destructor puts "C" back even when an assertion ends the test early.
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, "C"); }
    bool IsSet() const { return m_set; }

private:
    bool m_set;
};

TEST_F(KitWindow, StoredNumbersUseAPointWhateverTheUsersLocale) {
    CommaDecimalLocale locale;
    ASSERT_TRUE(locale.IsSet());
    char written[16];
    // A printed 2.25 shows a comma only if the locale took hold.
    std::snprintf(written, sizeof written, "%.2f", 2.25);
    ASSERT_STREQ("2,25", written) << "the locale's decimal separator is in force";

    // The design windows, made anew under that locale, read the outline as it is.
    HWND form = HostRebuildItemWindow(m_outline, Find("frmLayout"));
    ASSERT_NE(nullptr, form);
    CKWindow name(m_outline, Find("dfName")), amount(m_outline, Find("dfAmount"));
    int perInch = PixelsPerInch(form, false);
    int perInchDown = PixelsPerInch(form, true);
    // Inches to pixels, rounded to nearest: 1.5 inches at 96 per inch is 144.
    auto pixels = [](double inches, int perInch) { return int(inches * perInch + 0.5); };
    RECT bounds = {};
    GetWindowRect(name.GetWindowHandle(), &bounds);
    // The real window's width agrees with what GetDimension reports below.
    EXPECT_EQ(pixels(1.5, perInch), bounds.right - bounds.left);

    EXPECT_EQ(pixels(1.5, perInch), Pixels(name, kind::Width));
    EXPECT_EQ(pixels(0.5, perInch), Pixels(name, kind::Left));
    EXPECT_EQ(pixels(0.25, perInchDown), Pixels(name, kind::Top));
    // The stored text is 2.25 followed by a double quote; the expected pixels show that the quote
    // is not read as part of the number.
    EXPECT_EQ(pixels(2.25, perInch), Pixels(amount, kind::Width)) << "2.25 and a double quote";

    // An even count makes perInch * 3 / 2 exactly 1.5 inches; 96 gives 144.
    ASSERT_EQ(0, perInch % 2);
    ASSERT_TRUE(amount.SetDimension(kind::Width, perInch * 3 / 2, TRUE));
    // Stored with six decimals and a point, despite the comma locale.
    EXPECT_EQ("1.500000", Property("dfAmount", kind::Width));
    ASSERT_TRUE(amount.SetDimension(kind::Width, perInch / 3, TRUE));
    char expected[32];
    // perInch / 3 is truncated, so the expected inches are computed the same way: 96 gives 32
    // pixels and "0.333333". Because this prints under the comma locale, the separator is turned
    // into a point next.
    std::snprintf(expected, sizeof expected, "%.6f", double(perInch / 3) / perInch);
    for (char* c = expected; *c != '\0'; ++c)
        if (*c == ',')
            *c = '.';
    EXPECT_EQ(expected, Property("dfAmount", kind::Width));
}

TEST_F(KitWindow, SetRectWritesLeftTopWidthAndHeight) {
    CKWindow field(m_outline, Find("dfName"));
    // A RECT holds left, top, right and bottom, so the stored width and height are the
    // differences: 110 - 10 = 100 and 70 - 20 = 50.
    RECT rect = {10, 20, 110, 70};
    EXPECT_TRUE(field.SetRect(rect));
    EXPECT_EQ(10, Pixels(field, kind::Left));
    EXPECT_EQ(20, Pixels(field, kind::Top));
    EXPECT_EQ(100, Pixels(field, kind::Width));
    EXPECT_EQ(50, Pixels(field, kind::Height));

    // dfNoLength has only a Width property.
    CKWindow bare(m_outline, Find("dfNoLength"));
    int untouched = 7;
    // A missing property makes GetDimension fail and leaves the out value at 7.
    EXPECT_FALSE(bare.GetDimension(kind::Height, &untouched)) << "no height property";
    EXPECT_EQ(7, untouched);
    // SetDimension does not add a missing property: nothing is written.
    EXPECT_FALSE(bare.SetDimension(kind::Height, 30, TRUE));
    EXPECT_EQ("", Property("dfNoLength", kind::Height));
}

// SetRect writes quietly (the host moves the window itself); every other
// window write tells the host what changed.
TEST_F(KitWindow, WindowWritesNotifyTheHostExceptSetRect) {
    CKWindow field(m_outline, Find("dfName"));
    HITEM item = field.m_hItem;
    const int geometry[] = {kind::Left, kind::Top, kind::Width, kind::Height};
    int before[4];
    // Counts for each geometry kind are taken before SetRect, so its four writes can be shown to
    // add no notification.
    for (int i = 0; i < 4; ++i)
        before[i] = MervikNotificationCount(m_outline, item, geometry[i]);
    RECT rect = {10, 20, 110, 70};
    ASSERT_TRUE(field.SetRect(rect));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(before[i], MervikNotificationCount(m_outline, item, geometry[i])) << geometry[i];

    struct Case {
        const char* what;
        int kind;
        std::function<BOOL()> write;
    } cases[] = {
        {"SetTitle", kind::Title, [&] { return field.SetTitle("Name"); }},
        {"SetDataType", kind::DataType, [&] { return field.SetDataType(kind::NumberDeclaration); }},
        {"SetMaxDataLength", kind::MaxDataLength, [&] { return field.SetMaxDataLength(8); }},
        {"SizeToChars", kind::Width, [&] { return field.SizeToChars(10, 5); }},
        {"SetDimension", kind::Left, [&] { return field.SetDimension(kind::Left, 12, TRUE); }},
    };
    // Each of the other writes raises the count for its own property kind by exactly one.
    for (const Case& c : cases) {
        int notified = MervikNotificationCount(m_outline, item, c.kind);
        EXPECT_TRUE(c.write()) << c.what;
        EXPECT_EQ(notified + 1, MervikNotificationCount(m_outline, item, c.kind)) << c.what;
    }
}

TEST_F(KitWindow, SizeToDataLengthKeepsTheCountBetweenItsBounds) {
    struct Case {
        const char* field;
        int expectedCharacters; // 0: nothing written
    };
    // Minimum 2, maximum 40, fallback 10, one extra character.
    for (Case c : {Case{"dfDefault", 11}, Case{"dfClassDefault", 11}, Case{"dfHundred", 40},
                   Case{"dfZero", 2}, Case{"dfTwelveChars", 13}, Case{"dfNoLength", 0}}) {
        CKWindow field(m_outline, Find(c.field));
        // Widths are read before the call so the refused case can be shown to write nothing.
        std::string before = Property(c.field, kind::Width);
        // Default and Class Default take the fallback, 10 + 1 = 11; 100 + 1 is cut to 40; 0 + 1 is
        // raised to 2; 12 + 1 stays 13. dfNoLength has no maximum data length and is refused.
        BOOL result = field.SizeToDataLength(2, 40, 10, 1);
        if (c.expectedCharacters == 0) {
            EXPECT_FALSE(result) << c.field;
            EXPECT_EQ(before, Property(c.field, kind::Width)) << c.field;
            continue;
        }
        EXPECT_TRUE(result) << c.field;
        EXPECT_EQ(c.expectedCharacters * MeasureFont(field.GetWindowHandle()).charWidth,
                  Pixels(field, kind::Width))
            << c.field;
    }
    CKWindow hundred(m_outline, Find("dfHundred"));
    // With maximum 0 the count is not capped: 100 + 1 gives 101 characters.
    EXPECT_TRUE(hundred.SizeToDataLength(2, 0, 10, 1)) << "maximum 0: no upper bound";
    EXPECT_EQ(101 * hundred.GetCharacterWidth(), Pixels(hundred, kind::Width));
    EXPECT_FALSE(hundred.SizeToChars(0x7FFFFFFF, 5)) << "a width no window can have";
}

TEST_F(KitWindow, DataTypeAndMaximumDataLength) {
    struct LengthCase {
        const char* field;
        int expected;
    };
    // The two default words map to -2 and -3, a missing property to -1, text without a leading
    // number to 0, and "12 chars" to its leading 12.
    for (LengthCase c : {LengthCase{"dfDefault", -2}, LengthCase{"dfClassDefault", -3},
                         LengthCase{"dfNoLength", -1}, LengthCase{"dfWords", 0},
                         LengthCase{"dfTwelveChars", 12}, LengthCase{"dfHundred", 100}})
        EXPECT_EQ(c.expected, CKWindow(m_outline, Find(c.field)).GetMaxDataLength()) << c.field;

    CKWindow name(m_outline, Find("dfName")), amount(m_outline, Find("dfAmount")),
        noType(m_outline, Find("dfNoLength"));
    EXPECT_EQ(kind::StringDeclaration, name.GetDataType());
    // Data type names must match in case, so "number" gives 0, the same as a missing property.
    EXPECT_EQ(0, amount.GetDataType()) << "\"number\" in small letters is no data type";
    EXPECT_EQ(0, noType.GetDataType());

    struct TypeCase {
        int code;
        const char* stored;
    };
    // Each known code is stored by its name and read back as the same code.
    for (TypeCase c : {TypeCase{kind::DateTimeDeclaration, "Date/Time"},
                       TypeCase{kind::LongStringDeclaration, "Long String"},
                       TypeCase{kind::NumberDeclaration, "Number"},
                       TypeCase{kind::StringDeclaration, "String"}}) {
        EXPECT_TRUE(amount.SetDataType(c.code));
        EXPECT_EQ(c.stored, Property("dfAmount", kind::DataType));
        EXPECT_EQ(c.code, amount.GetDataType());
    }
    // A code outside these four is refused, and the previous "String" stays.
    EXPECT_FALSE(amount.SetDataType(kind::BooleanDeclaration));
    EXPECT_EQ("String", Property("dfAmount", kind::DataType)) << "an unknown code writes nothing";
    // A name is stored as given, even one that GetDataType does not know.
    EXPECT_TRUE(amount.SetDataTypeName("Whatever"));
    EXPECT_EQ("Whatever", Property("dfAmount", kind::DataType));
    // Copies name's stored type, "String", onto dfAmount.
    EXPECT_TRUE(amount.CopyDataType(name));
    EXPECT_EQ("String", Property("dfAmount", kind::DataType));

    CKWindow field(m_outline, Find("dfWords"));
    for (auto c : {std::make_pair(-3, "Class Default"), std::make_pair(-2, "Default"),
                   std::make_pair(255, "255"), std::make_pair(-7, "-7")}) {
        // -3 and -2 are stored as their words; every other number is stored in digits, -7
        // included.
        EXPECT_TRUE(field.SetMaxDataLength(c.first));
        EXPECT_EQ(c.second, Property("dfWords", kind::MaxDataLength));
    }
}

TEST_F(KitWindow, TitleIsThePropertyOfItsOwn) {
    CKWindow form(m_outline, Find("frmLayout")), name(m_outline, Find("dfName"));
    CString title("unchanged");
    // The title is read from the Title property; for the form that is "Layout of the day".
    EXPECT_TRUE(form.GetTitle(title));
    EXPECT_STREQ("Layout of the day", title);
    EXPECT_TRUE(name.SetTitle("Customer name"));
    EXPECT_TRUE(name.GetTitle(title));
    EXPECT_STREQ("Customer name", title);
    CKWindow amount(m_outline, Find("dfAmount"));
    title = "unchanged";
    // dfAmount has no Title property, so GetTitle fails and leaves title unchanged.
    EXPECT_FALSE(amount.GetTitle(title));
    EXPECT_STREQ("unchanged", title);
    EXPECT_TRUE(form.CanChange(0));
}

TEST_F(KitWindow, TheEnclosingContainerAndTheTopLevelWindow) {
    CKWindow name(m_outline, Find("dfName")), out;
    // With FALSE the walk stops at the nearest container. For dfName that is the form, and out
    // takes the form's window handle with it.
    ASSERT_TRUE(name.GetContainerWindow(out, FALSE));
    EXPECT_EQ(Find("frmLayout"), out.m_hItem);
    EXPECT_EQ(m_form, out.GetWindowHandle()) << "the window taken with the item";
    EXPECT_TRUE(out.IsTopLevel());
    EXPECT_FALSE(name.IsTopLevel());

    CKWindow inner(m_outline, Find("dfInner"));
    CAnyWindow any;
    // From dfInner the nearest container is ctDetail, a nested container, which only CAnyWindow
    // accepts.
    ASSERT_TRUE(inner.GetContainerWindow(any, FALSE));
    EXPECT_EQ(kind::NestedContainer, any.GetKind());
    // With TRUE the walk goes past the nested container up to the form.
    ASSERT_TRUE(inner.GetContainerWindow(any, TRUE));
    EXPECT_EQ(Find("frmLayout"), any.m_hItem) << "through the nested container to the form";

    CKWindow refusing;
    try {
        // A plain CKWindow as out throws on reaching ctDetail, but by then out already holds
        // ctDetail's item.
        inner.GetContainerWindow(refusing, TRUE);
        ADD_FAILURE() << "the window base refuses a nested container";
    } catch (CKXDKException* e) {
        EXPECT_EQ(KIT_ERROR_KIND_REFUSED, e->m_nError);
        e->Delete();
    }
    EXPECT_EQ(Find("ctDetail"), refusing.m_hItem) << "assigned before the check";

    // Above a nested container the walk goes on in a container object, which
    // refuses the newer form-window kind.
    HITEM application = HostGetParent(m_outline, Find("frmLayout"));
    // A newer form kind holding a nested container, built to see where the walk stops above it.
    HITEM newerForm = MervikAddItem(m_outline, application, kind::FormWindow2, "frmNewer");
    HITEM nested = MervikAddItem(m_outline, newerForm, kind::NestedContainer, "ctNewer");
    HITEM contents = MervikAddItem(m_outline, nested, kind::Contents, "");
    CKWindow newerField(m_outline, MervikAddItem(m_outline, contents, kind::DataField, "dfNewer"));
    try {
        newerField.GetContainerWindow(any, TRUE);
        ADD_FAILURE() << "a container object refuses the newer form window";
    } catch (CKXDKException* e) {
        EXPECT_EQ(KIT_ERROR_KIND_REFUSED, e->m_nError);
        e->Delete();
    }
    // The throw comes when the form kind is reached, and out still holds the nested container.
    EXPECT_EQ(nested, any.m_hItem) << "out holds the nested container it reached";

    CKWindow form(m_outline, Find("frmLayout")), untouched(m_outline, Find("dfName"));
    // A form has no enclosing container, so the call fails and out keeps dfName; an unbound window
    // fails too.
    EXPECT_FALSE(form.GetContainerWindow(untouched, TRUE)) << "nothing encloses a form";
    EXPECT_EQ(Find("dfName"), untouched.m_hItem);
    EXPECT_FALSE(CKWindow().GetContainerWindow(untouched, FALSE));
}

TEST_F(KitWindow, BindingTakesTheWindowAndTheKindCheckIsTheWindows) {
    CKWindow field(m_outline, Find("dfName"));
    HWND fieldWindow = field.GetWindowHandle();
    ASSERT_TRUE(IsWindow(fieldWindow));
    // A copy keeps the window handle.
    CKWindow copy(field);
    EXPECT_EQ(fieldWindow, copy.GetWindowHandle());

    CKWindow other;
    // Assigning a plain item makes the window base ask the host for that item's window.
    other = CKItem(m_outline, Find("pbSave")); // a plain item: its window is asked for
    EXPECT_EQ(HostGetItemWindow(m_outline, Find("pbSave")), other.GetWindowHandle());
    EXPECT_TRUE(other.Attach(m_outline, Find("dfName")));
    EXPECT_EQ(fieldWindow, other.GetWindowHandle());
    // ctDetail is refused. The window handle from dfName stays, but the object is no longer valid.
    EXPECT_FALSE(other.Attach(m_outline, Find("ctDetail")));
    EXPECT_EQ(fieldWindow, other.GetWindowHandle()) << "a refused attach keeps the window";
    EXPECT_FALSE(other.IsValid());

    struct Case {
        int kind;
        BOOL accepted;
    };
    // Window kinds are accepted, while a nested container, the newer form kind, message actions,
    // functions and 0 are refused.
    for (Case c : {Case{kind::FormWindow, TRUE}, Case{kind::DataField, TRUE},
                   Case{kind::GroupBox, TRUE}, Case{kind::CustomControl, TRUE},
                   Case{kind::DialogBox, TRUE}, Case{kind::MDIWindow, TRUE},
                   Case{kind::NestedContainer, FALSE}, Case{kind::FormWindow2, FALSE},
                   Case{kind::MessageAction, FALSE}, Case{kind::Function, FALSE}, Case{0, FALSE}})
        EXPECT_EQ(c.accepted, CKWindow().IsValidKind(c.kind)) << c.kind;
    // Assignment checks the kind too, and throws the refused kit error for a nested container.
    try {
        other = CKItem(m_outline, Find("ctDetail"));
        ADD_FAILURE() << "assigning a nested container to the window base";
    } catch (CKXDKException* e) {
        EXPECT_EQ(KIT_ERROR_KIND_REFUSED, e->m_nError);
        e->Delete();
    }
}

} // namespace
