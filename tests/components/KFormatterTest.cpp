// Data types, fonts and dialog-unit rectangles of wired windows.
#include "KFormatter.h"
#include "KindTable.h"
#include "KitFixture.h"

namespace {

// dlgMain and dfX each carry four inch values, which the dialog-unit test converts to pixels. mleX
// is the multiline field that the data-type cases compare against dfX, and lnX is a line.
const char kDialog[] = "Application App\n"
                       "  DialogBox dlgMain\n"
                       "    =230 \"0.5\\\"\"\n"
                       "    =233 \"0.5\\\"\"\n"
                       "    =235 \"4\\\"\"\n"
                       "    =229 \"3\\\"\"\n"
                       "    Contents\n"
                       "      DataField dfX\n"
                       "        =230 \"2\\\"\"\n"
                       "        =233 \"1.03\\\"\"\n"
                       "        =235 \"1.5\\\"\"\n"
                       "        =229 \"0.27\\\"\"\n"
                       "      MultilineField mleX\n"
                       "      Line lnX\n";

// A dialog procedure that handles nothing, so the test dialog uses only default handling.
INT_PTR CALLBACK NothingHandled(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

class Formatter : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kDialog);
        m_dialog = MervikOpenDesignWindows(m_outline, Find("dlgMain"));
        ASSERT_NE(nullptr, m_dialog);
    }
    CKString Property(CKFormatter& formatter, int kind) {
        CKString text;
        formatter.GetProperty(kind, text);
        return text;
    }
    HWND m_dialog = nullptr;
};

TEST_F(Formatter, DataTypesFollowTheDescription) {
    const struct {
        const char* window;
        int type, length;
        // Each row gives a type code and a length, then the four property texts expected
        // afterwards. Type 6 with length 0 sets 32700 on either window, but the data type reads
        // String with a Long String multiline type on mleX, and Long String on dfX. Length 254
        // under type 4 gives String, while 255 under type 5 gives Long String. Types 8, 9 and 10
        // give Date, Time and DateTime formats. Types 0 and 11 give String and leave the length
        // unwritten even with length 12.
        const char *dataType, *format, *maxLength, *multilineType; // "Default": never written
    } cases[] = {
        {"dfX", 1, 0, "Number", "Class Default", "Default", ""},
        {"dfX", 7, 0, "Number", "Class Default", "Default", ""},
        {"dfX", 4, 254, "String", "Class Default", "254", ""},
        {"dfX", 5, 255, "Long String", "Class Default", "255", ""},
        {"mleX", 4, 300, "String", "Class Default", "300", "Long String"},
        {"mleX", 6, 0, "String", "Class Default", "32700", "Long String"},
        {"dfX", 6, 0, "Long String", "Class Default", "32700", ""},
        {"dfX", 8, 0, "Date/Time", "Date", "Default", ""},
        {"dfX", 9, 0, "Date/Time", "Time", "Default", ""},
        {"dfX", 10, 0, "Date/Time", "DateTime", "Default", ""},
        {"dfX", 0, 12, "String", "Class Default", "Default", ""},
        {"dfX", 11, 12, "String", "Class Default", "Default", ""},
    };
    for (const auto& c : cases) {
        // Each case reloads the outline so properties written by the previous case cannot pass for
        // this case's "Default".
        HostCloseOutline(m_outline);
        Load(kDialog);
        CKFormatter formatter(m_outline, Find(c.window));
        KDataDescription description = {};
        description.typeCode = c.type;
        description.length = c.length;
        SCOPED_TRACE(testing::Message()
                     << c.window << " type " << c.type << " length " << c.length);
        EXPECT_TRUE(formatter.ApplyDataType(&description));
        EXPECT_STREQ(c.dataType, Property(formatter, kind::DataType));
        EXPECT_STREQ(c.format, Property(formatter, kind::Format));
        EXPECT_STREQ(c.maxLength, Property(formatter, kind::MaxDataLength));
        EXPECT_STREQ(c.multilineType, Property(formatter, kind::MultilineDataType));
    }
    std::string before = Saved();
    // A null description is refused, and the saved text shows that nothing was written.
    EXPECT_FALSE(CKFormatter(m_outline, Find("dfX")).ApplyDataType(nullptr));
    EXPECT_EQ(before, Saved());
}

TEST_F(Formatter, ALineOrdersItsTwoPointsIntoARectangle) {
    CKFormatter line(m_outline, Find("lnX"));
    const struct {
        int in[4], out[4];
    } cases[] = {{{10, 40, 2, 5}, {2, 5, 8, 35}}, {{7, 1, 7, 9}, {7, 1, 1, 8}}};
    for (const auto& c : cases) {
        int rect[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        line.GetDialogRect(rect, 0, m_dialog);
        EXPECT_EQ(std::vector<int>(c.out, c.out + 4), std::vector<int>(rect, rect + 4));
    }
}

// The rectangle in dialog units is the one a real dialog in the system font
// maps back onto the window's pixels: each value is the largest whose mapping
// does not pass the pixel value.
TEST_F(Formatter, DialogUnitsMapBackOntoThePixelsOnARealDialog) {
    struct {
        DLGTEMPLATE head;
        WORD menu, windowClass, title;
    } blank = {{WS_POPUP | WS_CAPTION, 0, 0, 0, 0, 100, 100}, 0, 0, 0};
    HWND real = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &blank.head, nullptr,
                                           NothingHandled, 0);
    ASSERT_NE(nullptr, real);
    // Maps a single point through MapDialogRect by giving the rectangle equal corners.
    auto mapped = [&](int x, int y) {
        RECT r = {x, y, x, y};
        MapDialogRect(real, &r);
        return POINT{r.left, r.top};
    };
    HOSTNUMBER number;
    // Converts an inch string into pixels of the design dialog, across for a vertical flag of 0
    // and down for 1.
    auto px = [&](const char* inches, BOOL vertical) {
        return HostUnitsToPixels(m_dialog, *HostNumberFromDouble(atof(inches), &number), vertical);
    };
    const struct {
        const char* window;
        int expectedPixels[4];
    } cases[] = {
        {"dfX", {px("2", 0), px("1.03", 1), px("1.5", 0), px("0.27", 1)}},
        {"dlgMain",
         {px("0.5", 0), px("0.5", 1), px("4", 0) - 2 * GetSystemMetrics(SM_CXDLGFRAME),
          px("3", 1) - 2 * GetSystemMetrics(SM_CYDLGFRAME) - GetSystemMetrics(SM_CYCAPTION)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        int rect[4] = {};
        CKFormatter(m_outline, Find(c.window)).GetDialogRect(rect, 1, m_dialog);
        for (int i = 0; i < 4; ++i) {
            bool vertical = i % 2 == 1;
            auto along = [&](int units) {
                POINT p = vertical ? mapped(0, units) : mapped(units, 0);
                return vertical ? p.y : p.x;
            };
            EXPECT_GT(rect[i], 0);
            EXPECT_LE(along(rect[i]), c.expectedPixels[i]) << i;
            // Together these checks pin each value as the largest one that does not pass the pixel
            // value. For example, at 2 pixels per unit with a target of 101 pixels, 50 units map
            // to 100 and 51 map to 102, so the value must be 50.
            EXPECT_GT(along(rect[i] + 1), c.expectedPixels[i]) << i;
        }
    }
    DestroyWindow(real);
}

TEST_F(Formatter, FontsAndMeasuresOfTheWindow) {
    CKFormatter field(m_outline, Find("dfX"));
    EXPECT_TRUE(field.SetFont("Courier New", 12));
    CKString name;
    EXPECT_EQ(12, field.GetFont(name));
    EXPECT_STREQ("Courier New", name);
    // Setting the font must notify the change of the font name at least once.
    EXPECT_GT(MervikNotificationCount(m_outline, field.GetItem(), kind::FontName), 0);
    field.SetProperty(kind::FontSize, "large");
    // Once the size property holds text that is not a number, GetFont answers 0.
    EXPECT_EQ(0, field.GetFont(name)) << "a size that is no number";

    // dialog is built from the design window and none from nothing, so none has no window to
    // measure and answers 0 for both.
    CKFormatter dialog(m_dialog), none;
    EXPECT_GT(dialog.GetAverageCharWidth(), 0);
    EXPECT_GT(dialog.GetLineHeight(), dialog.GetAverageCharWidth());
    EXPECT_EQ(0, none.GetAverageCharWidth());
    EXPECT_EQ(0, none.GetLineHeight());
}

} // namespace
