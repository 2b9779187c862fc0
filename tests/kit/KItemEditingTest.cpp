// Changing the tree through the item base.
#include "KItem.h"
#include "KitFixture.h"
#include "KitOutline.h"

namespace {

class KitEditing : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kSampleOutline);
    }
};

TEST_F(KitEditing, AProtectedParentRefusesNewChildrenAndTheOutlineStaysAsItWas) {
    CKItem lockedForm(m_outline, Find("frmLocked"));
    CKItem sharedForm(m_outline, Find("frmShared"));
    // Filled by FindSubItem below with the form's Contents section.
    CKItem lockedSection; // the form itself is open, its contents are not
    ASSERT_TRUE(sharedForm.FindSubItem(kind::Contents, lockedSection, TRUE));
    ASSERT_FALSE(sharedForm.IsProtected());
    // Each case pairs the object that receives the add calls with the item that is protected: for
    // the locked form they are the same; for the shared form the form is open but its Contents
    // section is locked.
    const struct {
        const char* what;
        CKItem& form;
        int section;
        CKItem& locked; // the protected item, the form or its section
    } parents[] = {
        {"protected form", lockedForm, 0, lockedForm},
        {"protected section", sharedForm, kind::Contents, lockedSection},
    };
    // One snapshot taken before any refused call; comparing after each case shows a partial write
    // by any of the four calls.
    std::string before = Saved();
    for (const auto& p : parents) {
        SCOPED_TRACE(p.what);
        CKItem out;
        EXPECT_TRUE(p.locked.IsProtected());
        // AddChild and CreateChild are given the case's section, 0 for the form itself.
        EXPECT_FALSE(p.form.AddChild(p.section, kind::DataField, out));
        EXPECT_FALSE(p.form.CreateChild(kind::DataField, "dfNew", nullptr, p.section));
        EXPECT_FALSE(p.locked.AddComment("a note"));
        // Without a description property, SetDescription would append a comment line, which the
        // protected item refuses.
        EXPECT_FALSE(p.locked.SetDescription("a note")) << "no description property: a comment line";
        EXPECT_EQ(before, Saved());
    }
    EXPECT_FALSE(CKItem().IsProtected()) << "an invalid object is not protected";
}

TEST_F(KitEditing, CreateChildAppendsInTheSectionWithTextAndDescription) {
    CKItem form(m_outline, Find("frmOrders"));
    CKItem created;
    // Arguments are kind, text, out object, description and section; the section here is Contents.
    ASSERT_TRUE(form.CreateChild(kind::PushButton, "pbClose", created, "closes the form", kind::Contents));
    EXPECT_STREQ("pbClose", created.GetText());
    EXPECT_EQ(kind::PushButton, created.GetKind());
    EXPECT_STREQ("closes the form", created.GetDescription());
    CKItem parent;
    ASSERT_TRUE(created.GetParent(parent));
    EXPECT_EQ(kind::Contents, parent.GetKind());
    CKItem after;
    // No sibling follows, so the new button went to the end of the section.
    EXPECT_FALSE(created.GetNextSibling(after)) << "appended as the last child";

    CKItem bare;
    // An empty text is accepted and stored empty; a null description writes none.
    EXPECT_TRUE(form.CreateChild(kind::DataField, "", bare, nullptr, kind::Contents));
    EXPECT_STREQ("", bare.GetText());
    EXPECT_FALSE(form.CreateChild(kind::DataField, "x", nullptr, 999)) << "a section the item does not have";
}

TEST_F(KitEditing, SetDescriptionWithoutThePropertyAppendsACommentLine) {
    CKItem button(m_outline, Find("pbInvoke"));
    // The button has no description property, so the text becomes a first child comment line,
    // which GetDescription then reads back.
    EXPECT_TRUE(button.SetDescription("sends the command"));
    CKItem comment;
    ASSERT_TRUE(button.GetFirstChild(comment));
    EXPECT_EQ(kind::Comment, comment.GetKind());
    EXPECT_STREQ("sends the command", comment.GetText());
    EXPECT_STREQ("sends the command", button.GetDescription());

    CKItem application(m_outline, Find("Sample"));
    // The application has a description property, so the value goes there instead of into a
    // comment line.
    EXPECT_TRUE(application.SetDescription("renamed"));
    EXPECT_STREQ("renamed", application.GetDescription());
}

TEST_F(KitEditing, DeleteAndDeleteChild) {
    CKItem actions(m_outline, Find("DVM_Create"));
    std::string before = Saved();
    // DeleteChild matches a child by name: "nTotal" names no statement, and the miss leaves the
    // outline unchanged.
    EXPECT_FALSE(actions.DeleteChild("nTotal", 0));
    EXPECT_EQ(before, Saved());
    EXPECT_TRUE(actions.DeleteChild("nCount", 0));
    // The deleted statement's text is gone from the saved outline.
    EXPECT_EQ(std::string::npos, Saved().find("nCount = nCount"));

    CKItem button(m_outline, Find("pbInvoke"));
    // The copy holds the same handles; Delete zeroes only the object it was called on, so the copy
    // keeps a stale handle.
    CKItem other(button);
    EXPECT_TRUE(button.Delete());
    EXPECT_FALSE(button.IsValid());
    EXPECT_EQ(0u, button.m_hItem);
    EXPECT_EQ(0u, button.m_hOutline);
    EXPECT_FALSE(other.Delete()) << "the other object's handle is stale";
    // Reading through the stale handle yields an empty text.
    EXPECT_STREQ("", other.GetText());
}

} // namespace
