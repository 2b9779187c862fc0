// Placing new and copied child windows on a real design window.
#include "KDesigner.h"
#include "KindTable.h"
#include "KitFixture.h"

namespace {

// dfName carries four named properties. A copy keeps SOURCE and ITEM and clears SYMBOLNAME and
// WIREDITEM. pbLast follows dfName in Contents.
const char kForm[] = "Application App\n"
                     "  FormWindow frmMain\n"
                     "    =235 \"6\\\"\"\n"
                     "    =229 \"4\\\"\"\n"
                     "    Contents\n"
                     "      DataField dfName\n"
                     "        =230 \"1.5\\\"\"\n"
                     "        =233 \"1\\\"\"\n"
                     "        =235 \"1.25\\\"\"\n"
                     "        =229 \"0.25\\\"\"\n"
                     "        @\"SOURCE\" \"cics1\\0\"\n"
                     "        @\"ITEM\" \"NAME\\0\"\n"
                     "        @\"SYMBOLNAME\" \"dfName\\0\"\n"
                     "        @\"WIREDITEM\" \"NAME\\0\"\n"
                     "      PushButton pbLast\n";

// Opens frmMain's design window once per test. Its client area is the frame in which every
// placement is measured.
class Designer : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kForm);
        m_form = MervikOpenDesignWindows(m_outline, Find("frmMain"));
        ASSERT_NE(nullptr, m_form);
    }
    // A window's rectangle in the form's client area.
    RECT InForm(HWND window) {
        RECT r = {};
        GetWindowRect(window, &r);
        // A null source window means the two corners of the rectangle are taken from screen
        // coordinates into the form's client coordinates.
        MapWindowPoints(nullptr, m_form, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    CKString Named(CKWiringObject& object, const char* name) {
        CKString value;
        // The call's result is ignored, so the helper yields whatever text the call leaves behind;
        // the copy tests expect empty text for the cleared names.
        object.GetNamedProperty(name, value);
        return value;
    }
    HWND m_form = nullptr;
};

TEST_F(Designer, ACopyBelowStartsHalfALineUnderTheSourceAndIsUnwired) {
    CKDesigner designer(m_form);
    CKWiringObject source(Find("dfName")), copy;
    RECT original = InForm(source.GetWindow());
    ASSERT_TRUE(designer.CopyBelow(copy, source, 1));
    // The copy is inserted into the outline directly after its source.
    EXPECT_EQ(HostGetNextSibling(m_outline, source.GetItem()), copy.GetItem());
    ASSERT_TRUE(IsWindow(copy.GetWindow()));
    RECT placed = InForm(copy.GetWindow());
    int lineHeight = designer.GetLineHeight();
    ASSERT_GT(lineHeight, 0);
    // Pixels go through the layout unit and back: a pixel of rounding.
    EXPECT_NEAR(original.bottom + lineHeight / 2, placed.top, 1);
    EXPECT_EQ(original.left, placed.left);
    EXPECT_STREQ("cics1", Named(copy, "SOURCE"));
    EXPECT_STREQ("NAME", Named(copy, "ITEM"));
    EXPECT_STREQ("", Named(copy, "SYMBOLNAME"));
    EXPECT_STREQ("", Named(copy, "WIREDITEM"));
}

TEST_F(Designer, ACopyToTheRightStartsOneCharacterWidthAfterTheSource) {
    CKDesigner designer(m_form);
    CKWiringObject source(Find("dfName")), copy;
    RECT original = InForm(source.GetWindow());
    ASSERT_TRUE(designer.CopyToRight(copy, source, 1));
    RECT placed = InForm(copy.GetWindow());
    int charWidth = designer.GetAverageCharWidth();
    ASSERT_GT(charWidth, 0);
    // For example, with an average character width of 7 the copy's left edge lies 7 pixels past
    // the source's right edge. The top edge and the width are unchanged.
    EXPECT_NEAR(original.right + charWidth, placed.left, 1);
    EXPECT_EQ(original.top, placed.top);
    EXPECT_EQ(original.right - original.left, placed.right - placed.left);
}

TEST_F(Designer, NewChildWindowsComeFirstAndRefusedCopiesChangeNothing) {
    CKDesigner designer(m_form);
    CKWiringObject added, contents;
    ASSERT_TRUE(designer.AddChildWindow(kind::PushButton, added));
    designer.GetContentsSection(contents);
    // A newly added child becomes the first item of the Contents section, ahead of dfName.
    EXPECT_EQ(HostGetFirstChild(m_outline, contents.GetItem()), added.GetItem());
    EXPECT_EQ(kind::PushButton, added.GetKind());

    std::string before = Saved();
    // nothing is bound to item 0, which makes both copies fail. out starts on pbLast to show that
    // a refused copy leaves it untouched.
    CKWiringObject nothing(m_outline, 0), out(Find("pbLast"));
    EXPECT_FALSE(designer.CopyBelow(out, nothing, 1));
    EXPECT_FALSE(designer.CopyToRight(out, nothing, 0));
    EXPECT_EQ(Find("pbLast"), out.GetItem()) << "out stays where it was";
    // The saved outline text is compared before and after, so neither refused copy may write
    // anything.
    EXPECT_EQ(before, Saved());
    EXPECT_FALSE(HostIsEditOpen(m_outline)) << "no edit bracket left open";
}

} // namespace
