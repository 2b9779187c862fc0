// The item base: construction, attachment, reading, properties and navigation.
#include <functional>
#include <string>

#include "KItem.h"
#include "KObjectList.h"
#include "KXDKException.h"
#include "KitFixture.h"
#include "KitOutline.h"
#include "NamedPropertyLengths.h"

namespace {

// A class that, like the window classes, accepts only some kinds.
class CMessageActionOnly : public CKItem {
public:
    using CKItem::CKItem;
    using CKItem::operator=;
    // Refuses every kind but MessageAction, so assignment and Attach refusals can be exercised.
    BOOL IsValidKind(int kind) override { return kind == kind::MessageAction; }
};

class KitItem : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kSampleOutline);
    }
};

TEST_F(KitItem, ConstructionFromHandlesNeverFailsAndKnowsTheKind) {
    // The constructor reads the kind from the host.
    CKItem field(m_outline, Find("dfCustNo"));
    EXPECT_TRUE(field.IsValid());
    EXPECT_EQ(kind::DataField, field.m_nKind);
    // Item handle 0: not valid, kind 0.
    CKItem none(m_outline, 0);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(0, none.m_nKind);
    // A subclass's constructor accepts any kind as well.
    CMessageActionOnly wrong(m_outline, Find("dfCustNo"));
    EXPECT_TRUE(wrong.IsValid());
    EXPECT_EQ(kind::DataField, wrong.m_nKind);
}

TEST_F(KitItem, AssignmentOfARefusedKindRaisesKitError1000AfterCopying) {
    CKItem action(m_outline, Find("DVM_Create"));
    CKItem field(m_outline, Find("dfCustNo"));
    CMessageActionOnly target;
    // A MessageAction is accepted by the subclass.
    target = action; // accepted
    EXPECT_EQ(action.m_hItem, target.m_hItem);
    int error = 0;
    try {
        // Refused, yet handle and kind are already copied when the exception arrives.
        target = field;
    } catch (CException* e) {
        // Assumes the exception is a CKXDKException.
        error = static_cast<CKXDKException*>(e)->m_nError;
        e->Delete();
    }
    EXPECT_EQ(1000, error);
    EXPECT_EQ(field.m_hItem, target.m_hItem) << "the fields stay as copied";
    EXPECT_EQ(kind::DataField, target.m_nKind);
}

TEST_F(KitItem, FailedAttachKeepsWhatWasNotStoredAndMakesTheObjectInvalid) {
    HITEM action = Find("DVM_Create");
    CMessageActionOnly item(m_outline, action);
    ASSERT_TRUE(item.IsValid());

    // A zero outline fails; it is not stored, so the object keeps its old outline but is invalid.
    EXPECT_FALSE(item.Attach(0, Find("DVM_Click")));
    EXPECT_FALSE(item.IsValid());
    EXPECT_EQ(m_outline, item.m_hOutline);

    // A refused kind leaves handle and kind at the old action while making the object invalid.
    EXPECT_FALSE(item.Attach(m_outline, Find("dfCustNo"))) << "refused kind";
    EXPECT_FALSE(item.IsValid());
    EXPECT_EQ(action, item.m_hItem);
    EXPECT_EQ(kind::MessageAction, item.m_nKind);

    // A valid attach makes the object valid again.
    EXPECT_TRUE(item.Attach(m_outline, Find("DVM_Click")));
    EXPECT_TRUE(item.IsValid());
}

TEST_F(KitItem, ReadsTextNameAndKindName) {
    CKItem statement;
    // FindChild matches by name: the statement's name is "nCount" while its text is the whole
    // line.
    ASSERT_TRUE(CKItem(m_outline, Find("DVM_Create")).FindChild("nCount", statement, 0));
    EXPECT_STREQ("nCount = nCount + 1", statement.GetText());
    EXPECT_STREQ("nCount", statement.GetName());
    EXPECT_STREQ("Set", statement.GetKindName(FALSE));
    EXPECT_EQ(statement.m_nKind, statement.GetKind());
    EXPECT_TRUE(CKItem(m_outline, Find("frmOrders")).IsContainerKind());
    EXPECT_FALSE(statement.IsContainerKind());
}

TEST_F(KitItem, NumberedPropertiesOnTheItemLineAndInASubItem) {
    CKItem application(m_outline, Find("Sample"));
    CKItem form(m_outline, Find("frmOrders"));
    CString text("unchanged");
    // The application carries its Description on its own line; the form's Title is held by a
    // sub-item.
    EXPECT_TRUE(application.GetProperty(kind::Description, text));
    EXPECT_STREQ("The sample application", text);
    EXPECT_TRUE(form.GetProperty(kind::Title, text));
    EXPECT_STREQ("Orders of the day", text);
    text = "unchanged";
    // A failed read leaves the caller's string as it was.
    EXPECT_FALSE(form.GetProperty(kind::Description, text));
    EXPECT_STREQ("unchanged", text);

    EXPECT_TRUE(form.SetProperty(kind::Title, "Open orders", TRUE));
    // A two-line value is stored and read back intact.
    EXPECT_TRUE(application.SetProperty(kind::Description, "Two\nlines", FALSE));
    // Setting a property the form lacks fails rather than creating it.
    EXPECT_FALSE(form.SetProperty(kind::Description, "nowhere", FALSE));
    EXPECT_TRUE(form.GetProperty(kind::Title, text));
    EXPECT_STREQ("Open orders", text);
    EXPECT_TRUE(application.GetProperty(kind::Description, text));
    EXPECT_STREQ("Two\nlines", text);
}

TEST_F(KitItem, DescriptionFromThePropertyOrTheFirstCommentLine) {
    EXPECT_STREQ("The sample application", CKItem(m_outline, Find("Sample")).GetDescription());
    // DVM_Create has no description property, so its first comment line is read.
    EXPECT_STREQ("generated code", CKItem(m_outline, Find("DVM_Create")).GetDescription());
    // Neither property nor comment line: empty.
    EXPECT_STREQ("", CKItem(m_outline, Find("pbInvoke")).GetDescription());
}

TEST_F(KitItem, NamedPropertyTextsAreStoredWithTheirZeroUpTo65535Bytes) {
    CKItem field(m_outline, Find("dfCustNo"));
    for (const auto& c : NamedPropertyLengthCases()) {
        // Reset to "before" each round, so a refused write shows as its stored length, 7 bytes:
        // six letters and the zero.
        ASSERT_TRUE(field.SetNamedProperty("FLAG", "before", 0));
        // A non-negative stored length means the text is accepted and stored with that many bytes.
        EXPECT_EQ(c.stored >= 0, field.SetNamedProperty("FLAG", c.text.c_str(), 0) != FALSE)
            << c.text.size();
        EXPECT_EQ(c.stored >= 0 ? c.stored : 7,
                  StoredNamedPropertyLength(m_outline, field.m_hItem, "FLAG"))
            << c.text.size();
    }
}

TEST_F(KitItem, NamedPropertiesStoreTextsWithTheirZero) {
    CKItem field(m_outline, Find("dfCustNo"));
    CString value("unchanged");
    EXPECT_FALSE(field.GetNamedProperty("ITEM", value));
    EXPECT_STREQ("unchanged", value);
    EXPECT_TRUE(field.SetNamedProperty("ITEM", "CUSTNO", 0));
    EXPECT_TRUE(field.GetNamedProperty("ITEM", value));
    EXPECT_STREQ("CUSTNO", value);
    // The saved form shows the zero inside the quotes.
    EXPECT_NE(std::string::npos, Saved().find("@\"ITEM\" \"CUSTNO\\0\"")) << "six letters and the zero";
    EXPECT_TRUE(field.RemoveNamedProperty("ITEM"));
    EXPECT_FALSE(field.GetNamedProperty("ITEM", value));
    // The fixture's form already carries SOURCE.
    EXPECT_TRUE(CKItem(m_outline, Find("frmOrders")).GetNamedProperty("SOURCE", value));
    EXPECT_STREQ("cics1", value);
}

TEST_F(KitItem, NavigationAttachesTheOutObjectOrLeavesItAsDocumented) {
    CKItem contents;
    ASSERT_TRUE(CKItem(m_outline, Find("frmOrders")).FindSubItem(kind::Contents, contents, TRUE));
    CKItem child;
    ASSERT_TRUE(contents.GetFirstChild(child));
    EXPECT_STREQ("dfCustNo", child.GetText());
    CKItem last;
    ASSERT_TRUE(child.GetNextSibling(last));
    EXPECT_STREQ("pbInvoke", last.GetText());

    // Starts as a copy of child, so a failed call can be seen to leave it.
    CKItem out(child);
    EXPECT_FALSE(last.GetNextSibling(out));
    EXPECT_TRUE(out.IsValid());
    EXPECT_EQ(child.m_hItem, out.m_hItem) << "left as it was";

    // Unlike GetNextSibling, GetFirstChild on a leaf makes the out object invalid.
    EXPECT_FALSE(last.GetFirstChild(out));
    EXPECT_FALSE(out.IsValid()) << "a leaf leaves the out object invalid";

    CKItem parent;
    ASSERT_TRUE(last.GetParent(parent));
    EXPECT_EQ(contents.m_hItem, parent.m_hItem);

    CKItem untouched(child);
    // Kind 0 and a kind the section lacks both fail and leave the out object intact.
    EXPECT_FALSE(contents.FindSubItem(0, untouched, TRUE));
    EXPECT_FALSE(contents.FindSubItem(493, untouched, TRUE));
    EXPECT_EQ(child.m_hItem, untouched.m_hItem);
    EXPECT_TRUE(untouched.IsValid());
}

TEST_F(KitItem, NavigationStaysInTheItemsOutlineWhenAnotherIsCurrent) {
    // The second outline becomes current, so every navigation below must use the item's own
    // outline, not the current one.
    HOUTLINE other = MervikOpenOutline("other"); // opened last, so the current one
    ASSERT_NE(0u, other);
    ASSERT_EQ(other, HostGetCurrentOutline());
    CKItem form(m_outline, Find("frmOrders"));
    CKItem contents, field, button, parent, action, statement, cursor(form);
    ASSERT_TRUE(form.FindSubItem(kind::Contents, contents, TRUE));
    ASSERT_TRUE(contents.GetFirstChild(field));
    ASSERT_TRUE(field.GetNextSibling(button));
    ASSERT_TRUE(button.GetParent(parent));
    ASSERT_TRUE(form.FindChild("DVM_Create", action, kind::MessageActions));
    ASSERT_TRUE(form.FindItem("nCount = nCount + 1", statement, TRUE, FALSE, FALSE));
    ASSERT_TRUE(cursor.MoveTo("pbInvoke", TRUE, FALSE, FALSE));
    CKObjectList listed;
    ASSERT_EQ(2, contents.GetChildren(listed, 0, 0));
    const struct {
        const char* what;
        const CKItem& item;
        const char* text;
    } cases[] = {
        {"first child", field, "dfCustNo"},
        {"next sibling", button, "pbInvoke"},
        {"parent", parent, ""},
        {"named child", action, "DVM_Create"},
        {"found by its text", statement, "nCount = nCount + 1"},
        {"moved to", cursor, "pbInvoke"},
        {"listed", *static_cast<CKItem*>(listed.GetTail()), "pbInvoke"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_outline, c.item.m_hOutline) << c.what;
        EXPECT_TRUE(c.item.IsValid()) << c.what;
        EXPECT_STREQ(c.text, c.item.GetText()) << c.what;
    }
    // The button's parent is the Contents section, whose text is empty.
    EXPECT_EQ(contents.m_hItem, parent.m_hItem);
    // Closed again before the fixture's teardown.
    HostCloseOutline(other);
}

TEST_F(KitItem, SetTextPreparesTheTextUnlessVerbatim) {
    CKItem field(m_outline, Find("dfCustNo"));
    // TRUE: stored verbatim, blanks and tab included.
    EXPECT_TRUE(field.SetText("  dfCustomer\tx", TRUE));
    EXPECT_STREQ("  dfCustomer\tx", field.GetText()) << "verbatim: stored as given";
    CString name("  dfOrder  \nsecond line");
    // FALSE: only the first line, trimmed, and written back into the caller's CString.
    EXPECT_TRUE(field.SetText(name, FALSE));
    EXPECT_STREQ("dfOrder", field.GetText()) << "prepared: one line, no blanks around it";
    EXPECT_STREQ("dfOrder", name) << "the caller's string holds the prepared text";
}

TEST_F(KitItem, ATextTheHostRefusesToPrepareIsNotWritten) {
    CKItem field(m_outline, Find("dfCustNo"));
    // One byte more than the library holds in one string (64 MiB with the zero).
    std::string huge(64u << 20, 'x');
    CString text(huge.c_str());
    // Text writes are counted under kind 0.
    int notified = MervikNotificationCount(m_outline, field.m_hItem, 0);
    // Both the CString and the const char* overloads are refused.
    EXPECT_FALSE(field.SetText(text, FALSE));
    EXPECT_FALSE(field.SetText(huge.c_str(), FALSE));
    EXPECT_STREQ("dfCustNo", field.GetText());
    EXPECT_EQ(int(huge.size()), text.GetLength()) << "the caller's text stays";
    // A refused write sends no notification.
    EXPECT_EQ(notified, MervikNotificationCount(m_outline, field.m_hItem, 0));
}

TEST_F(KitItem, WritesNotifyTheHostOfTheKindTheyChanged) {
    CKItem application(m_outline, Find("Sample"));
    CKItem form(m_outline, Find("frmOrders"));
    CKItem field(m_outline, Find("dfCustNo"));
    CKItem title;
    ASSERT_TRUE(form.FindSubItem(kind::Title, title, TRUE));
    const struct {
        const char* what;
        std::function<BOOL()> write;
        BOOL result;
        HITEM item; // where the notification goes
        int kind;
        int count;
    } cases[] = {
        {"text", [&] { return field.WriteText("dfCustomer"); }, TRUE, field.m_hItem, 0, 1},
        {"prepared text", [&] { return field.SetText(" dfClient ", FALSE); }, TRUE, field.m_hItem, 0, 1},
        {"property on the item's line",
         [&] { return application.SetProperty(kind::Description, "Orders", TRUE); }, TRUE,
         application.m_hItem, kind::Description, 1},
        {"property held by a sub-item",
         [&] { return form.SetProperty(kind::Title, "Open orders", TRUE); }, TRUE, form.m_hItem,
         kind::Title, 1},
        {"the sub-item's text", [&] { return form.SetProperty(kind::Title, "All orders", TRUE); },
         TRUE, title.m_hItem, 0, 1},
        {"absent property", [&] { return form.SetProperty(kind::Description, "x", TRUE); }, FALSE,
         form.m_hItem, kind::Description, 1},
        {"without notify", [&] { return application.SetProperty(kind::Description, "x", FALSE); },
         TRUE, application.m_hItem, kind::Description, 0},
    };
    // Text writes count on the item under kind 0, property writes on the item under the property's
    // kind, and a property held by a sub-item also counts a text write on that sub-item; notify
    // FALSE counts nothing.
    for (const auto& c : cases) {
        int before = MervikNotificationCount(m_outline, c.item, c.kind);
        EXPECT_EQ(c.result, c.write() != FALSE) << c.what;
        EXPECT_EQ(before + c.count, MervikNotificationCount(m_outline, c.item, c.kind)) << c.what;
    }
}

TEST_F(KitItem, SetPropertyOnAnInvalidObjectWritesNothing) {
    // Refused by its class, this object is invalid yet still names the action
    // whose first comment line holds a property of the comment kind.
    CMessageActionOnly refused(m_outline, Find("DVM_Create"));
    // The refused attach leaves the object invalid but still naming DVM_Create.
    ASSERT_FALSE(refused.Attach(m_outline, Find("dfCustNo")));
    CKItem noItem(m_outline, 0);
    CKItem deleted(m_outline, Find("DVM_Click"));
    // Delete zeroes the object's handles.
    ASSERT_TRUE(deleted.Delete());
    const struct {
        const char* what;
        CKItem& item;
    } cases[] = {
        {"a refused attach", refused},
        {"no item", noItem},
        {"deleted", deleted},
    };
    std::string before = Saved();
    for (const auto& c : cases) {
        // Counters are read for item 0, under the comment kind and under kind 0; neither may
        // change.
        int notified = MervikNotificationCount(m_outline, 0, kind::Comment);
        int written = MervikNotificationCount(m_outline, 0, 0);
        EXPECT_FALSE(c.item.SetProperty(kind::Comment, "rewritten", TRUE)) << c.what;
        EXPECT_EQ(notified, MervikNotificationCount(m_outline, 0, kind::Comment)) << c.what;
        EXPECT_EQ(written, MervikNotificationCount(m_outline, 0, 0)) << c.what;
    }
    // None of the three calls changed the outline.
    EXPECT_EQ(before, Saved());
}

} // namespace
