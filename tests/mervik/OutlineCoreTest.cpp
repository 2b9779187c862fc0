// The outline core in process: tree, properties in both forms, named
// properties, editing, handle validation and the strings the library hands out.
#include <gtest/gtest.h>

#include <cstring>

#include "ItemKinds.h"
#include "Library.h"

namespace {

using namespace mervik;

// Each test gets its own outline, built as root, then Application "Sample", FormWindow "frmMain",
// Contents, and under Contents a DataField and a PushButton. The handles stay in the fields below
// for the test bodies to use.
class OutlineCore : public ::testing::Test {
protected:
    // The items are added in this order because Add appends after the parent's current last child,
    // so field ends up before button under contents. The live caller-string count is taken only
    // after the tree is built, so TearDown judges just what the test body leaves behind.
    void SetUp() override {
        o = lib.outlines.Open("test");
        root = lib.RootItem(o);
        app = Add(root, kind::Application, "Sample");
        form = Add(app, kind::FormWindow, "frmMain");
        contents = Add(form, kind::Contents, "");
        field = Add(contents, kind::DataField, "dfName: comment");
        button = Add(contents, kind::PushButton, "pbOk");
        liveAtStart = lib.strings.LiveCallerStrings();
    }
    // The outline is closed first, then the live caller-string count is compared with the one from
    // SetUp. Any test that hands out a caller-owned string and never frees it fails here.
    void TearDown() override {
        lib.CloseOutline(o);
        EXPECT_EQ(liveAtStart, lib.strings.LiveCallerStrings());
    }
    // LastChild gives the insertion point, so each new child lands at the end; a parent with no
    // children still gets the item as its first child, as contents does with field. The 1 is the
    // number of lines the text must have.
    uint32_t Add(uint32_t parent, int itemKind, const char* text) {
        uint32_t item = lib.InsertItem(o, parent, lib.LastChild(o, parent), itemKind);
        EXPECT_NE(0u, item);
        EXPECT_TRUE(lib.SetItemText(o, item, text, 1));
        return item;
    }
    std::string Text(uint32_t item, int mode = 1) {
        uint32_t h = 0;
        if (!lib.ItemText(o, item, mode, &h))
            return "<none>";
        return lib.strings.TextOf(h);
    }

    // The library is reached by reference rather than built for each test, so every test must
    // close what it opens.
    Library& lib = TheLibrary();
    // 0 is what the library answers for no item or no outline, so each handle starts out as none.
    uint32_t o = 0, root = 0, app = 0, form = 0, contents = 0, field = 0, button = 0;
    std::size_t liveAtStart = 0;
};

// The walk goes down, across and up the fixture tree. A missing neighbour and the root's parent
// both read as 0.
TEST_F(OutlineCore, NavigatesTheTreeBothWays) {
    EXPECT_EQ(app, lib.FirstChild(o, root));
    EXPECT_EQ(field, lib.FirstChild(o, contents));
    EXPECT_EQ(button, lib.LastChild(o, contents));
    EXPECT_EQ(button, lib.NextSibling(o, field));
    EXPECT_EQ(field, lib.PreviousSibling(o, button));
    EXPECT_EQ(0u, lib.NextSibling(o, button));
    EXPECT_EQ(contents, lib.Parent(o, field));
    EXPECT_EQ(0u, lib.Parent(o, root));
    EXPECT_EQ(kind::DataField, lib.ItemKind(o, field));
    EXPECT_TRUE(lib.CheckLinks(o));
}

// With a zero handle the text stays with the library. Mode 0 cuts "dfName: comment" at the colon
// to "dfName", and mode 2 is refused.
TEST_F(OutlineCore, ItemTextAndNameAreLibraryKeptWithoutAHandle) {
    EXPECT_EQ("dfName: comment", Text(field));
    EXPECT_EQ("dfName", Text(field, 0));
    EXPECT_EQ("<none>", Text(field, 2));
    // Into a caller's string: the caller owns and frees it.
    uint32_t h = 0;
    // A zero handle passed to SetStringSize comes back as a string of the caller's own, sized 1.
    // The next ItemText writes into that string rather than handing out one the library keeps.
    ASSERT_TRUE(lib.SetStringSize(&h, 1));
    ASSERT_TRUE(lib.ItemText(o, button, 1, &h));
    uint32_t length = 0;
    EXPECT_STREQ("pbOk", lib.LockString(h, &length));
    // The reported 5 is the four characters of "pbOk" plus the terminating NUL: item text counts
    // its NUL, unlike the named-property blocks further down.
    EXPECT_EQ(5u, length);
    // Free succeeds only because this string belongs to the caller; the flag-1 read below shows
    // the opposite case.
    EXPECT_TRUE(lib.strings.Free(h));
}

// A numbered property is kept either on the item itself (Left written on field) or as a child item
// of that kind (Title added under form). FindSubItem answers whichever item holds it, and 0 when
// neither does.
TEST_F(OutlineCore, NumberedPropertyHeldOnTheItemOrAsSubItem) {
    ASSERT_TRUE(lib.SetItemProperty(o, field, kind::Left, "0.5", 1));
    uint32_t title = Add(form, kind::Title, "Customer");

    EXPECT_EQ(field, lib.FindSubItem(o, field, kind::Left));
    EXPECT_EQ(title, lib.FindSubItem(o, form, kind::Title));
    EXPECT_EQ(0u, lib.FindSubItem(o, contents, kind::Left));

    uint32_t h = 0;
    // Flag 0 hands the caller a string of its own, which must then be freed.
    ASSERT_TRUE(lib.ItemProperty(o, field, kind::Left, 0, &h));
    EXPECT_EQ("0.5", lib.strings.TextOf(h));
    EXPECT_TRUE(lib.strings.Free(h));
    // Flag 1: the library keeps the string; the caller cannot free it.
    h = 0;
    ASSERT_TRUE(lib.ItemProperty(o, form, kind::Title, 1, &h));
    EXPECT_EQ("Customer", lib.strings.TextOf(h));
    EXPECT_FALSE(lib.strings.Free(h));

    // Writing a property held by a sub-item writes the sub-item's text.
    ASSERT_TRUE(lib.SetItemProperty(o, form, kind::Title, "Customers", 1));
    // The write went into the Title child's text. form itself gains no numbered Title, so the
    // sub-item stays the only place the value lives.
    EXPECT_EQ("Customers", Text(title));
    EXPECT_EQ(nullptr, lib.outlines.FindItem(o, form)->FindNumbered(kind::Title));

    // A text comes with its number of lines; a count that disagrees writes nothing.
    EXPECT_FALSE(lib.SetItemProperty(o, form, kind::Title, "Open\norders", 1));
    // A count of 3 for a two-line text is refused, just like the count of 1 just before it, and
    // the earlier text remains. With the matching count of 2 the newline is kept inside the text.
    EXPECT_FALSE(lib.SetItemText(o, title, "Open\norders", 3));
    EXPECT_EQ("Customers", Text(title));
    EXPECT_TRUE(lib.SetItemText(o, title, "Open\norders", 2));
    EXPECT_EQ("Open\norders", Text(title));
}

// What a window of each kind holds before anyone writes it: found on the item,
// read as its value, and stored on the item only once written.
TEST_F(OutlineCore, WindowsHoldTheirKindsPropertiesBeforeTheyAreWritten) {
    // These add kinds whose defaults differ from the data field's, or that hold no window
    // properties at all.
    uint32_t multiline = Add(contents, kind::MultilineField, "mlNotes");
    uint32_t line = Add(contents, kind::Line, "");
    uint32_t function = Add(app, kind::Function, "Compute");
    // Each case names an item, a property number and the default it should read. A null value
    // means that kind does not hold the property.
    struct Case {
        uint32_t item;
        int property;
        const char* value; // null: not held
    } cases[] = {
        {field, kind::MaxDataLength, "Default"}, {field, kind::DataType, "String"},
        {field, kind::Editable, "Yes"},          {field, kind::Width, "0"},
        {field, kind::Title, nullptr},           {multiline, kind::DataType, "Long String"},
        {button, kind::Title, ""},               {button, kind::Height, "0"},
        {button, kind::Editable, nullptr},       {button, kind::DataType, nullptr},
        {form, kind::Title, ""},                 {form, kind::Top, "0"},
        {form, kind::DataType, nullptr},         {line, kind::LineSecondY, "0"},
        {line, kind::Left, nullptr},             {contents, kind::Left, nullptr},
        {function, kind::Title, nullptr},        {app, kind::Width, nullptr},
    };
    // For a held default, FindSubItem answers the item itself and a flag-1 read gives the value,
    // yet FindNumbered still finds nothing stored. For a property the kind does not hold, both the
    // search and the read fail.
    for (const Case& c : cases) {
        // The trace shows the item's kind and the property number, so a failing row can be told
        // apart inside the loop.
        SCOPED_TRACE(std::to_string(lib.ItemKind(o, c.item)) + "/" + std::to_string(c.property));
        uint32_t h = 0;
        if (c.value == nullptr) {
            EXPECT_EQ(0u, lib.FindSubItem(o, c.item, c.property));
            EXPECT_FALSE(lib.ItemProperty(o, c.item, c.property, 1, &h));
            continue;
        }
        EXPECT_EQ(c.item, lib.FindSubItem(o, c.item, c.property));
        ASSERT_TRUE(lib.ItemProperty(o, c.item, c.property, 1, &h));
        EXPECT_EQ(c.value, lib.strings.TextOf(h));
        EXPECT_EQ(nullptr, lib.outlines.FindItem(o, c.item)->FindNumbered(c.property));
    }
    // Once written, the value is the item's own.
    ASSERT_TRUE(lib.SetItemProperty(o, field, kind::Editable, "No", 1));
    // After the write FindNumbered finds a stored entry, and the read gives "No" in place of the
    // default "Yes".
    ASSERT_NE(nullptr, lib.outlines.FindItem(o, field)->FindNumbered(kind::Editable));
    uint32_t h = 0;
    ASSERT_TRUE(lib.ItemProperty(o, field, kind::Editable, 1, &h));
    EXPECT_EQ("No", lib.strings.TextOf(h));
}

// The value is stored as exactly the given number of bytes. The trailing 'x' lies past the 4 bytes
// written and is not kept.
TEST_F(OutlineCore, NamedPropertiesAreByteBlocksOfTheirStoredLength) {
    const char value[] = {'Y', 'E', 'S', '\0', 'x'};
    ASSERT_TRUE(lib.SetNamedProperty(o, field, "DATASOURCE", value, 4));
    uint32_t h = 0;
    ASSERT_TRUE(lib.NamedProperty(o, field, "DATASOURCE", &h));
    uint32_t length = 0;
    const char* text = lib.LockString(h, &length);
    // The length is the 4 bytes stored, with no NUL counted.
    EXPECT_EQ(4u, length);
    EXPECT_EQ(0, std::memcmp(text, value, 4));
    EXPECT_TRUE(lib.strings.Free(h));

    // The block holds a NUL in its middle, so a C-string copy would stop after one byte; a
    // reported length of 3 shows the whole block was kept.
    const char binary[] = {'\x01', '\0', '\xFF'};
    ASSERT_TRUE(lib.SetNamedProperty(o, field, "DATASOURCE", binary, 3));
    h = 0;
    ASSERT_TRUE(lib.NamedProperty(o, field, "DATASOURCE", &h));
    text = lib.LockString(h, &length);
    EXPECT_EQ(3u, length);
    EXPECT_EQ(0, std::memcmp(text, binary, 3));
    EXPECT_EQ('\0', text[3]); // a guard NUL beyond the block
    EXPECT_TRUE(lib.strings.Free(h));

    EXPECT_TRUE(lib.RemoveNamedProperty(o, field, "DATASOURCE"));
    // After the first remove there is nothing left under that name, so the second remove fails.
    EXPECT_FALSE(lib.RemoveNamedProperty(o, field, "DATASOURCE"));
    h = 0;
    EXPECT_FALSE(lib.NamedProperty(o, field, "DATASOURCE", &h));
    // A failed read leaves the handle at 0, so no string is handed out.
    EXPECT_EQ(0u, h);
    // A value that does not fit the 16-bit length is refused, not cut.
    std::string big(0x10000, 'x');
    // 0x10000 is 65536, one more than a 16-bit length can hold.
    EXPECT_FALSE(lib.SetNamedProperty(o, field, "BIG", big.data(), 0x10000));
    // An empty name is refused, and so is a null value given with a nonzero length.
    EXPECT_FALSE(lib.SetNamedProperty(o, field, "", value, 4));
    EXPECT_FALSE(lib.SetNamedProperty(o, field, "NULL", nullptr, 4));
}

// With a nonzero kind, the search goes into the parent's child of that kind and looks among its
// children. The name compared is the text cut before a comment or a colon, so "DVM_Create ! on
// creation" matches "DVM_Create".
TEST_F(OutlineCore, FindsNamedChildrenByTheCutName) {
    uint32_t actions = Add(form, kind::MessageActions, "");
    // This comment item comes first and carries the very text searched for, yet the search answers
    // the message action, not it.
    uint32_t comment = Add(actions, kind::Comment, "DVM_Create");
    uint32_t create = Add(actions, kind::MessageAction, "DVM_Create ! on creation");
    (void)comment;
    EXPECT_EQ(create, lib.FindNamedChild(o, form, kind::MessageActions, "DVM_Create"));
    // With kind 0 the search runs over the parent's own children. The name match is
    // case-sensitive, so "dfname" finds nothing.
    EXPECT_EQ(field, lib.FindNamedChild(o, contents, 0, "dfName"));
    EXPECT_EQ(0u, lib.FindNamedChild(o, contents, 0, "dfname"));
    // form has no child of kind 999, so nothing is found. A null name also gives 0.
    EXPECT_EQ(0u, lib.FindNamedChild(o, form, 999, "dfName"));
    EXPECT_EQ(0u, lib.FindNamedChild(o, form, 0, nullptr));
}

// An include is named by its whole file name, which may hold ':' or blanks.
TEST_F(OutlineCore, FindsIncludesByTheirWholeFileName) {
    uint32_t libraries = Add(app, kind::Libraries, "");
    uint32_t byPath = Add(libraries, kind::LibraryInclude, "C:\\libs\\orders.lib");
    uint32_t withBlank = Add(libraries, kind::DynamicLibraryInclude, "my orders.lib");
    // Under Libraries the whole text is the name: the ':' in a path and the blank in "my
    // orders.lib" do not cut it. That is why the prefixes "C" and "my" find nothing.
    EXPECT_EQ(byPath, lib.FindNamedChild(o, app, kind::Libraries, "C:\\libs\\orders.lib"));
    EXPECT_EQ(withBlank, lib.FindNamedChild(o, app, kind::Libraries, "my orders.lib"));
    EXPECT_EQ(0u, lib.FindNamedChild(o, app, kind::Libraries, "C"));
    EXPECT_EQ(0u, lib.FindNamedChild(o, app, kind::Libraries, "my"));
}

// InsertItem puts the new item after the given child, or first when that child is 0. An after-item
// that is not a child of the parent (form here) gives 0, and so does kind 0.
TEST_F(OutlineCore, InsertsAfterAChildOrFirstAndRefusesAForeignAfter) {
    uint32_t first = lib.InsertItem(o, contents, 0, kind::CheckBox);
    EXPECT_EQ(first, lib.FirstChild(o, contents));
    uint32_t middle = lib.InsertItem(o, contents, field, kind::CheckBox);
    EXPECT_EQ(middle, lib.NextSibling(o, field));
    EXPECT_EQ(button, lib.NextSibling(o, middle));
    EXPECT_EQ(0u, lib.InsertItem(o, contents, form, kind::CheckBox));
    EXPECT_EQ(0u, lib.InsertItem(o, contents, 0, 0));
    EXPECT_TRUE(lib.CheckLinks(o));
}

TEST_F(OutlineCore, CopiesAWholeSubtreeAfterAnItemEvenIntoItself) {
    // The whole subtree of form is copied within o, under app and after form itself, so the copy
    // becomes form's next sibling. Its items get new handles, which is why the copied field
    // differs from field.
    uint32_t copy = lib.CopyItem(o, form, o, app, form);
    ASSERT_NE(0u, copy);
    EXPECT_EQ(copy, lib.NextSibling(o, form));
    uint32_t copiedContents = lib.FirstChild(o, copy);
    EXPECT_EQ(kind::Contents, lib.ItemKind(o, copiedContents));
    EXPECT_EQ("dfName: comment", Text(lib.FirstChild(o, copiedContents)));
    EXPECT_NE(field, lib.FirstChild(o, copiedContents));

    // Into its own subtree: the copy holds the original's children only.
    uint32_t inner = lib.CopyItem(o, contents, o, contents, button);
    ASSERT_NE(0u, inner);
    EXPECT_EQ(inner, lib.LastChild(o, contents));
    EXPECT_EQ(0u, lib.NextSibling(o, lib.NextSibling(o, lib.FirstChild(o, inner))));
    EXPECT_TRUE(lib.CheckLinks(o));
}

// Deleting contents also removes field and button. Every call on the three old handles then fails
// or answers 0.
TEST_F(OutlineCore, DeletedItemsAndTheirSubtreeStayInvalid) {
    ASSERT_TRUE(lib.DeleteItem(o, contents));
    for (uint32_t gone : {contents, field, button}) {
        EXPECT_EQ(0, lib.ItemKind(o, gone));
        EXPECT_EQ(0u, lib.NextSibling(o, gone));
        EXPECT_FALSE(lib.DeleteItem(o, gone));
        uint32_t h = 0;
        EXPECT_FALSE(lib.ItemText(o, gone, 1, &h));
    }
    EXPECT_EQ(0u, lib.FirstChild(o, form));
    // New items reuse the freed slots but never a deleted item's handle.
    for (int i = 0; i < 3; ++i) {
        uint32_t fresh = Add(form, kind::Contents, "");
        for (uint32_t gone : {contents, field, button}) {
            EXPECT_NE(gone, fresh);
            EXPECT_EQ(0, lib.ItemKind(o, gone));
        }
    }
    // The root item cannot be deleted.
    EXPECT_FALSE(lib.DeleteItem(o, root));
    EXPECT_TRUE(lib.CheckLinks(o));
}

// Handles belong to their outline, so field from o is unknown in other. Opening other makes it
// current, and closing it leaves no current outline (0) rather than going back to o. After
// closing, other's root reads 0 and a second close fails.
TEST_F(OutlineCore, ItemsOfAnotherOrClosedOutlineAreRefused) {
    uint32_t other = lib.outlines.Open("other");
    EXPECT_EQ(0, lib.ItemKind(other, field));
    EXPECT_EQ(0u, lib.InsertItem(other, field, 0, kind::DataField));
    EXPECT_EQ(other, lib.CurrentOutline());
    ASSERT_TRUE(lib.CloseOutline(other));
    EXPECT_EQ(0u, lib.CurrentOutline());
    EXPECT_EQ(0u, lib.RootItem(other));
    EXPECT_FALSE(lib.CloseOutline(other));
}

// A default name is the kind's prefix plus the smallest number still free in the top window. df1
// is taken, so second gets df2, then third gets df3. The button has no pb neighbour yet, so it
// gets pb1, and contents gets no default name at all.
TEST_F(OutlineCore, DefaultNamesTakeTheSmallestFreeNumberInTheTopWindow) {
    lib.SetItemText(o, field, "df1", 1);
    uint32_t second = Add(contents, kind::DataField, "");
    uint32_t third = Add(contents, kind::DataField, "");
    ASSERT_TRUE(lib.SetDefaultName(o, second));
    EXPECT_EQ("df2", Text(second));
    ASSERT_TRUE(lib.SetDefaultName(o, third));
    EXPECT_EQ("df3", Text(third));
    ASSERT_TRUE(lib.SetDefaultName(o, button));
    EXPECT_EQ("pb1", Text(button));
    EXPECT_FALSE(lib.SetDefaultName(o, contents));
}

// A number is taken by a name that goes on from it with a non-digit (a wired
// button keeps its number in front of its wiring), not by a longer number.
TEST_F(OutlineCore, DefaultNamesSkipNumbersThatWiredNamesBeginWith) {
    // Each row renames the other button, then names button afresh from what is left free.
    struct Case {
        const char* existing;
        const char* expected;
    } cases[] = {
        {"pb1Commit_tx1", "pb2"}, {"pb1", "pb2"}, {"pb1:note", "pb2"},
        {"pb10", "pb1"},          {"pb01x", "pb1"}, {"pbx1", "pb1"}, {"Pb1x", "pb1"},
    };
    uint32_t other = Add(contents, kind::PushButton, "");
    // "pb1Commit_tx1" and "pb1:note" go on from 1 with a non-digit, so 1 is taken and pb2 results.
    // "pb10" holds 10, "pb01x" begins with 0, "pbx1" has no number after the prefix, and "Pb1x"
    // differs in case, so 1 stays free.
    for (const Case& c : cases) {
        ASSERT_TRUE(lib.SetItemText(o, other, c.existing, 1));
        ASSERT_TRUE(lib.SetDefaultName(o, button));
        EXPECT_EQ(c.expected, Text(button)) << c.existing;
    }
    // Two buttons wired alike, each named when it was wired.
    ASSERT_TRUE(lib.SetItemText(o, other, "", 1));
    // other's number is freed, so button takes pb1 and is then wired to "pb1Commit_tx1". That name
    // still holds 1, so other gets pb2.
    ASSERT_TRUE(lib.SetDefaultName(o, button));
    ASSERT_TRUE(lib.SetItemText(o, button, (Text(button) + "Commit_tx1").c_str(), 1));
    ASSERT_TRUE(lib.SetDefaultName(o, other));
    EXPECT_EQ("pb2", Text(other));
}

// ChildKind maps a parent kind and a type or class name to a child kind, and it takes no outline.
// The current outline is therefore set to o, where clsCustomer is defined. An unknown class, a
// class under a parent that takes none, and empty or null names all give 0.
TEST_F(OutlineCore, ChildKindsOfTypeNamesAndClassNames) {
    uint32_t classes = Add(app, kind::ClassDefinitions, "");
    Add(classes, kind::FormWindowClass, "clsCustomer");
    lib.outlines.current = o;
    struct Case {
        int parent;
        const char* typeName;
        int expected;
    } cases[] = {
        {223, "Number", 172},      {223, "String", 206},
        {223, "Long String", 154}, {223, "Date/Time", 58},
        {138, "Boolean", 37},      {223, "clsCustomer", 261},
        {223, "clsUnknown", 0},    {29, "Form Window", 1},
        {29, "Dialog Box", 66},    {244, "Form Window Class", 246},
        {29, "clsCustomer", 0},    {223, "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, lib.ChildKind(c.parent, c.typeName)) << c.typeName;
    EXPECT_EQ(0, lib.ChildKind(kind::Variables, nullptr));
}

// Protection is read from the item's isProtected flag. With it set, SetOutlineMode refuses true
// and accepts false.
TEST_F(OutlineCore, ProtectionModesAndModificationMarks) {
    EXPECT_FALSE(lib.IsItemProtected(o, form));
    lib.outlines.FindItem(o, form)->isProtected = true;
    EXPECT_TRUE(lib.IsItemProtected(o, form));
    EXPECT_FALSE(lib.SetOutlineMode(o, true));
    EXPECT_TRUE(lib.SetOutlineMode(o, false));
    // The value passed to MarkItemModified lands in modifiedFlags, and SetItemClass keeps the
    // class as a ClassName property held on the item itself.
    EXPECT_TRUE(lib.MarkItemModified(o, field, 1));
    EXPECT_EQ(1u, lib.outlines.FindItem(o, field)->modifiedFlags);
    EXPECT_TRUE(lib.SetItemClass(o, field, "cCustom"));
    EXPECT_EQ(field, lib.FindSubItem(o, field, kind::ClassName));
    EXPECT_FALSE(lib.SetItemClass(o, field, nullptr));
}

TEST_F(OutlineCore, ALineHoldsAtMost65535Bytes) {
    // kMaxItemTextBytes is the longest text one line holds. One byte more is refused for both item
    // text and a property, and the value written before stays.
    std::string longest(kMaxItemTextBytes, 'x'), tooLong(kMaxItemTextBytes + 1, 'y');
    EXPECT_TRUE(lib.SetItemText(o, button, longest.c_str(), 1));
    EXPECT_FALSE(lib.SetItemText(o, button, tooLong.c_str(), 1));
    EXPECT_EQ(longest, Text(button));
    EXPECT_TRUE(lib.SetItemProperty(o, button, kind::Title, longest.c_str(), 1));
    EXPECT_FALSE(lib.SetItemProperty(o, button, kind::Title, tooLong.c_str(), 1));
    // Once written, the button's Title is stored on the item as a numbered entry holding the full
    // text.
    EXPECT_EQ(longest, lib.outlines.FindItem(o, button)->FindNumbered(kind::Title)->text);
}

// Each update answers only for its own kinds: UpdateClassDefinition for a class definition, and
// RefreshLibrary for an include that names a library, which a blank name does not. Each success
// adds exactly one to its counter, as the +1 checks show.
TEST_F(OutlineCore, ClassAndLibraryUpdatesAnswerOnlyForTheirKinds) {
    uint32_t classes = Add(app, kind::ClassDefinitions, "");
    uint32_t definition = Add(classes, kind::FormWindowClass, "clsCustomer");
    uint32_t include = Add(app, kind::LibraryInclude, "orders.lib");
    unsigned updates = lib.classUpdates, refreshes = lib.libraryRefreshes;
    EXPECT_TRUE(lib.UpdateClassDefinition(o, definition));
    EXPECT_FALSE(lib.UpdateClassDefinition(o, include));
    uint32_t unnamed = Add(app, kind::DynamicLibraryInclude, " ");
    EXPECT_TRUE(lib.RefreshLibrary(o, include));
    EXPECT_FALSE(lib.RefreshLibrary(o, definition));
    EXPECT_FALSE(lib.RefreshLibrary(o, unnamed)) << "an include that names no library";
    EXPECT_EQ(updates + 1, lib.classUpdates);
    EXPECT_EQ(refreshes + 1, lib.libraryRefreshes);

    // Notices are counted per item and per kind named. Item 0 cannot be notified, but in a count
    // it reads the total over every item. Outline 0 answers -1.
    int notifications = lib.Notifications(o, field, kind::Title);
    EXPECT_TRUE(lib.NotifyItemChanged(o, field, kind::Title));
    EXPECT_FALSE(lib.NotifyItemChanged(o, 0, kind::Title));
    EXPECT_EQ(notifications + 1, lib.Notifications(o, field, kind::Title));
    EXPECT_EQ(notifications + 1, lib.Notifications(o, 0, kind::Title)) << "any item";
    EXPECT_EQ(0, lib.Notifications(o, field, 0)) << "counted by the kind named";
    EXPECT_EQ(-1, lib.Notifications(0, field, kind::Title));
    // More kinds than an item counts in place, each heard of several times.
    const int kinds[] = {0, kind::Title, kind::Description, 229, 230, 0, 229};
    // Kind 0 is heard twice, giving 2, and Title once more, giving notifications + 2. Description
    // is heard once, and 229 twice. 230 is heard once over all items, and 233 never.
    for (int each : kinds)
        EXPECT_TRUE(lib.NotifyItemChanged(o, field, each));
    EXPECT_EQ(2, lib.Notifications(o, field, 0));
    EXPECT_EQ(notifications + 2, lib.Notifications(o, field, kind::Title));
    EXPECT_EQ(1, lib.Notifications(o, field, kind::Description));
    EXPECT_EQ(2, lib.Notifications(o, field, 229));
    EXPECT_EQ(1, lib.Notifications(o, 0, 230));
    EXPECT_EQ(0, lib.Notifications(o, field, 233));
    // Every notice so far was on field, so removing contents brings the totals over all items back
    // to 0.
    ASSERT_TRUE(lib.DeleteItem(o, contents));
    EXPECT_EQ(0, lib.Notifications(o, 0, kind::Title)) << "gone with the deleted items";
    EXPECT_EQ(0, lib.Notifications(o, 0, 229)) << "gone with the deleted items";
    EXPECT_TRUE(lib.CheckLinks(o));
    EXPECT_TRUE(lib.CheckKinds(o));
    // Both checks fail for outline 0.
    EXPECT_FALSE(lib.CheckLinks(0));
    EXPECT_FALSE(lib.CheckKinds(0));
}

// Only one bracket can be open at a time, and EditMark answers nonzero only while one is. Close
// accepts the mark it handed out, once, and End finishes the bracket once, adding one to
// Completed.
TEST_F(OutlineCore, EditBracketsTellOpenFromClosed) {
    EXPECT_FALSE(lib.IsEditOpen(o));
    EXPECT_EQ(0u, lib.EditMark(field)); // no bracket, no mark
    ASSERT_TRUE(lib.edit.Open());
    EXPECT_FALSE(lib.edit.Open());
    EXPECT_TRUE(lib.IsEditOpen(o));
    EXPECT_FALSE(lib.IsEditOpen(0));
    uint32_t mark = lib.EditMark(field);
    ASSERT_NE(0u, mark);
    EXPECT_EQ(0u, lib.EditMark(0));
    // mark + 1 is not the mark handed out, so it is refused and the real mark can still close the
    // bracket.
    EXPECT_FALSE(lib.edit.Close(mark + 1));
    EXPECT_TRUE(lib.edit.Close(mark));
    EXPECT_FALSE(lib.edit.Close(mark));
    unsigned completed = lib.edit.Completed();
    EXPECT_TRUE(lib.edit.End());
    EXPECT_FALSE(lib.edit.End());
    EXPECT_EQ(completed + 1, lib.edit.Completed());
    EXPECT_FALSE(lib.IsEditOpen(o));
}

// ParseStatement returns a handle to the text after the keyword and sets the statement kind. For
// Set, the text is reduced to single blanks with one blank on each side of '=', while Call keeps
// its argument text as written. A refused line returns 0 and leaves the kind at -1.
TEST_F(OutlineCore, StatementsParseToCanonicalTextAndKind) {
    // The parsed texts are never freed in the loop, so an unchanged count at the end shows they
    // are not caller-owned strings.
    uint32_t before = lib.strings.LiveCallerStrings();
    struct Case {
        const char* line;
        int kind;
        const char* text; // null: refused
    } cases[] = {
        {"Set  nCount=nCount + 1 ", kind::Set, "nCount = nCount + 1"},
        {"set m_hWndSource = hWndForm", kind::Set, "m_hWndSource = hWndForm"},
        {"Call DovSendClassMessage(DVM_Create, 0, 0 )", kind::Call,
         "DovSendClassMessage(DVM_Create, 0, 0 )"},
        {"! generated", kind::Comment, "generated"},
        {"If bOk", kind::If, "bOk"},
        {"Else If nCount > 1", kind::ElseIf, "nCount > 1"},
        {"Else", kind::Else, ""},
        {"Return", kind::Return, ""},
        {"Set = 1", 0, nullptr},
        {"Set x", 0, nullptr},
        {"Call f(1", 0, nullptr},
        {"Call 'x'", 0, nullptr},
        {"If", 0, nullptr},
        {"Frobnicate x", 0, nullptr},
        {"Set s = 'open", 0, nullptr},
        {"Set x = 1\nSet y = 2", 0, nullptr},
        {"", 0, nullptr},
    };
    for (const Case& c : cases) {
        int statementKind = -1;
        uint32_t h = lib.ParseStatement(c.line, o, field, &statementKind);
        if (c.text == nullptr) {
            EXPECT_EQ(0u, h) << c.line;
            EXPECT_EQ(-1, statementKind) << c.line;
        } else {
            ASSERT_NE(0u, h) << c.line;
            EXPECT_EQ(c.text, lib.strings.TextOf(h)) << c.line;
            EXPECT_EQ(c.kind, statementKind) << c.line;
        }
    }
    // With no item (0), a well-formed line is still refused, and the kind pointer may be null
    // here.
    EXPECT_EQ(0u, lib.ParseStatement("Set x = 1", o, 0, nullptr));
    EXPECT_EQ(before, lib.strings.LiveCallerStrings());
}

} // namespace
