// Default names and labels of wired windows.
#include "ImportPatch.h"
#include "KTextMetrics.h"
#include "KWiringObject.h"
#include "KindTable.h"
#include "KitFixture.h"

namespace {

// dfOld has four numbered properties with inch values and the data item CUST_NAME, pbOld has the
// command Invoke, and cmbOld is wired to nothing.
const char kWired[] =
    "Application App\n"
    "  FormWindow frmMain\n"
    "    Contents\n"
    "      DataField dfOld\n"
    "        =230 \"2\\\"\"\n"
    "        =233 \"1\\\"\"\n"
    "        =235 \"1.5\\\"\"\n"
    "        =229 \"0.25\\\"\"\n"
    "        @\"ITEM\" \"CUST_NAME\\0\"\n"
    "      PushButton pbOld\n"
    "        @\"COMMAND\" \"Invoke\\0\"\n"
    "      ComboBox cmbOld\n";

class WiringNames : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kWired);
        // The form's design windows are opened, so positions and label sizes use the form's own
        // text metrics.
        m_form = MervikOpenDesignWindows(m_outline, Find("frmMain"));
        ASSERT_NE(nullptr, m_form);
    }
    CKString Text(CKWiringObject& object) {
        CKString text;
        object.GetText(text);
        return text;
    }
    // The label CreateLabel writes for dfOld, wired to the data item CUST_NAME.
    void ExpectLabelOfDfOld(CKWiringObject& label) {
        // The label is a BackgroundText whose text is the data item in label form: CUST_NAME
        // becomes "Cust Name". Its FIELD property names the field, and its class is cZarvoLabel.
        ASSERT_EQ(kind::BackgroundText, label.GetKind());
        EXPECT_STREQ("Cust Name", Text(label));
        CKString value;
        EXPECT_TRUE(label.GetNamedProperty("FIELD", value));
        EXPECT_STREQ("dfOld", value);
        EXPECT_TRUE(label.GetProperty(kind::ClassName, value));
        EXPECT_STREQ("cZarvoLabel", value);
    }
    HWND m_form = nullptr;
};

// A default name is the kind's prefix and the data item, or the command for a push button:
// dfCUST_NAME, pbInvoke. With no wiring, the host's own numbered name is used, cmb1.
TEST_F(WiringNames, DefaultNamesComeFromTheKindAndWhatTheWindowIsWiredTo) {
    CKWiringObject field(m_outline, Find("dfOld")), button(m_outline, Find("pbOld")),
        combo(m_outline, Find("cmbOld"));
    EXPECT_TRUE(field.MakeDefaultName());
    EXPECT_STREQ("dfCUST_NAME", Text(field));
    EXPECT_TRUE(button.ApplyDefaultName());
    EXPECT_STREQ("pbInvoke", Text(button));
    EXPECT_TRUE(combo.ApplyDefaultName()) << "wired to nothing: the host names it";
    EXPECT_STREQ("cmb1", Text(combo));
}

// Each window is wired both ways: a push button is named from its command,
// every other kind (radio buttons and check boxes too) from its data item.
TEST_F(WiringNames, EachKindHasItsPrefix) {
    const struct {
        int kind;
        const char* name;
    } cases[] = {
        {kind::DataField, "dfItem"},           {kind::MultilineField, "mleItem"},
        {kind::PushButton, "pbCommand"},       {kind::RadioButton, "rbItem"},
        {kind::CheckBox, "chkItem"},           {kind::ListBox, "lbItem"},
        {kind::ComboBox, "cmbItem"},           {kind::Picture, "picItem"},
        {kind::ChildTableWindow, "OstraItem"}, {kind::CustomControl, "visItem"},
    };
    // Each new window has both ITEM and COMMAND set, so every case checks its prefix and which of
    // the two wirings is chosen.
    HITEM contents = HostFindSubItem(m_outline, Find("frmMain"), kind::Contents, 1);
    for (const auto& c : cases) {
        CKWiringObject window(m_outline, MervikAddItem(m_outline, contents, c.kind, "unnamed"));
        ASSERT_TRUE(window.SetNamedProperty("ITEM", "Item")) << c.kind;
        ASSERT_TRUE(window.SetNamedProperty("COMMAND", "Command")) << c.kind;
        EXPECT_TRUE(window.MakeDefaultName()) << c.kind;
        EXPECT_STREQ(c.name, Text(window)) << c.kind;
    }
}

// It answers every text with 0, which the host's callers take as a refusal to prepare it.
HOSTSTR WINAPI RefusePreparing(const char*) {
    return 0;
}

TEST_F(WiringNames, ANameTheHostRefusesToPrepareLeavesTheText) {
    CKWiringObject field(m_outline, Find("dfOld"));
    ImportPatch refusing(reinterpret_cast<const void*>(&HostPrepareItemText),
                         reinterpret_cast<const void*>(&RefusePreparing));
    ASSERT_GT(refusing.Slots(), 0);
    // When preparing the name fails, MakeDefaultName returns false and the old name stays.
    EXPECT_FALSE(field.MakeDefaultName());
    EXPECT_STREQ("dfOld", Text(field));
}

// The label is inserted as the field's previous sibling, at the field's top and one line high. It
// is as wide as its 9 characters plus 3, and it ends half a character before the field. With
// characters 7 pixels wide it is 84 wide, and its left edge is fieldLeft − 87.
TEST_F(WiringNames, ALabelStandsBeforeTheFieldWithItsDataItemInLabelForm) {
    CKWiringObject field(m_outline, Find("dfOld"));
    ASSERT_TRUE(field.CreateLabel());
    CKWiringObject label(HostGetPreviousSibling(m_outline, field.GetItem()));
    ASSERT_NO_FATAL_FAILURE(ExpectLabelOfDfOld(label));

    int charWidth = AverageCharWidth(m_form), lineHeight = LineHeight(m_form);
    ASSERT_GT(charWidth, 0);
    int fieldLeft = 0, fieldTop = 0, left = 0, top = 0, width = 0, height = 0;
    field.GetPosition(kind::Left, &fieldLeft);
    field.GetPosition(kind::Top, &fieldTop);
    label.GetPosition(kind::Left, &left);
    label.GetPosition(kind::Top, &top);
    label.GetPosition(kind::Width, &width);
    label.GetPosition(kind::Height, &height);
    // Pixels go through the layout unit and back: allow a pixel of rounding.
    EXPECT_NEAR((9 + 3) * charWidth, width, 1);
    EXPECT_NEAR(fieldLeft - ((9 + 3) * charWidth + charWidth / 2), left, 1);
    EXPECT_NEAR(fieldTop, top, 1);
    EXPECT_NEAR(lineHeight, height, 1);
    EXPECT_TRUE(IsWindow(label.GetWindow()));
}

// CreateLabel works in the field's own outline; ExpectLabelOfDfOld finds the label there although
// "other" is the current outline.
TEST_F(WiringNames, ALabelIsWrittenInTheFieldsOutlineWhileAnotherIsCurrent) {
    HOUTLINE other = MervikOpenOutline("other"); // opened last, so the current one
    ASSERT_EQ(other, HostGetCurrentOutline());
    CKWiringObject field(m_outline, Find("dfOld"));
    ASSERT_TRUE(field.CreateLabel());
    CKWiringObject label(m_outline, HostGetPreviousSibling(m_outline, field.GetItem()));
    ASSERT_NO_FATAL_FAILURE(ExpectLabelOfDfOld(label));
    HostCloseOutline(other);
}

TEST_F(WiringNames, ButtonsGetNoLabel) {
    std::string before = Saved();
    // A push button gets no label, and its outline stays unchanged.
    EXPECT_FALSE(CKWiringObject(m_outline, Find("pbOld")).CreateLabel());
    EXPECT_EQ(before, Saved());
}

} // namespace
