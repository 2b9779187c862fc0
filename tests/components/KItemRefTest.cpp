// The kit's item base and the wiring object reach their item through one item
// reference: where both answer alike (its rule for an unbound reference) and
// where each keeps its own answer, in one table over the same items.
#include <functional>
#include <string>

#include "KItem.h"
#include "KWiringObject.h"
#include "KindTable.h"
#include "KitFixture.h"
#include "NamedPropertyLengths.h"

namespace {

// dfName has a SOURCE but no ITEM, and pbLast is a leaf and the last child, which the navigation
// cases rely on. frmMain holds its Title line.
const char kForm[] =
    "Application App\n"
    "  FormWindow frmMain\n"
    "    Title Main form\n"
    "    Contents\n"
    "      DataField dfName\n"
    "        @\"SOURCE\" \"cics1\\0\"\n"
    "      PushButton pbLast\n";

class ItemReference : public KitFixture {
protected:
    void TearDown() override {
        // Closes the second outline if a case opened one, so it does not outlast the test.
        if (m_other != 0)
            HostCloseOutline(m_other);
        KitFixture::TearDown();
    }
    // The same outline afresh, so that each case starts from it.
    void Reload() {
        // Each half of every case runs on a fresh load, so writes made for one class cannot appear
        // in the other's answer.
        if (m_outline != 0)
            HostCloseOutline(m_outline);
        m_outline = 0;
        Load(kForm);
    }
    // Another outline, made the current one.
    void OpenOther() {
        m_other = MervikOpenOutline("other");
        ASSERT_NE(0u, m_other);
        ASSERT_EQ(m_other, HostGetCurrentOutline());
    }

    // What a navigation left in its out object, beside its result.
    std::string Out(BOOL result, HOUTLINE outline, HITEM item, HITEM before) {
        std::string seen = std::to_string(result) + " ";
        // This check comes first, so the test's own outline reads as given even when it is also
        // the current outline.
        if (outline == m_outline)
            seen += "given:";
        else if (outline != 0 && outline == HostGetCurrentOutline())
            seen += "current:";
        if (item == 0)
            return seen + "0";
        if (item == before)
            return seen + "kept";
        // Its text, or for a section without one its kind's name.
        CKItemRef found(m_outline, item);
        CString text;
        // A Contents section has no text, so its kind's name, such as "Contents", is used instead.
        if (!found.Text(1, text, CKItemRef::Lent) || text.IsEmpty())
            CKItemRef::NameOfKind(found.Kind(), text, CKItemRef::Lent);
        return seen + static_cast<const char*>(text);
    }
    std::string Out(BOOL result, const CKItem& out, HITEM before) {
        // The item base also reports its validity, which shows when it kept its item but marked
        // itself unusable.
        return Out(result, out.m_hOutline, out.m_hItem, before) + (out.IsValid() ? "" : " invalid");
    }
    std::string Out(BOOL result, const CKWiringObject& out, HITEM before) {
        return Out(result, out.GetOutline(), out.GetItem(), before);
    }
    static std::string Text(BOOL result, const CString& text) {
        return std::to_string(result) + " \"" + static_cast<const char*>(text) + "\"";
    }

    HOUTLINE m_other = 0;
};

TEST_F(ItemReference, TheItemBaseAndTheWiringObjectAnswerAsTheirCallersRelyOn) {
    struct Case {
        const char* what;
        std::function<std::string()> item, wiring;
        const char* itemSees;
        const char* wiringSees;
    };
    // Each case pairs a call on the item base with the matching call on the wiring object, and
    // gives the text each is expected to produce.
    const Case cases[] = {
        // The reference's rule, which both keep: without both handles nothing is asked.
        {"an unbound object's named property",
         [&] {
             CString text("kept");
             return Text(CKItem(m_outline, 0).GetNamedProperty("SOURCE", text), text);
         },
         [&] {
             CKString text("kept");
             return Text(CKWiringObject(m_outline, 0).GetNamedProperty("SOURCE", text), text);
         },
         "0 \"kept\"", "0 \"kept\""},
        {"a numbered property written without an outline",
         [&] {
             // With no outline the write is refused and no notification for the width is counted.
             return std::to_string(CKItem(0, Find("dfName")).SetProperty(kind::Width, "2", TRUE)) +
                    " " + std::to_string(MervikNotificationCount(m_outline, 0, kind::Width));
         },
         [&] {
             CKWiringObject field(0, Find("dfName"));
             BOOL written = field.SetProperty(kind::Width, "2");
             // Even an explicit change notice afterwards counts nothing without an outline.
             field.NotifyChanged(kind::Width);
             return std::to_string(written) + " " +
                    std::to_string(MervikNotificationCount(m_outline, 0, kind::Width));
         },
         "0 0", "0 0"},
        // Where each keeps its own answer.
        {"an absent named property",
         [&] {
             CString text("kept");
             // For an ITEM the field lacks, the item base leaves the text as it was, while the
             // wiring object empties it.
             return Text(CKItem(m_outline, Find("dfName")).GetNamedProperty("ITEM", text), text);
         },
         [&] {
             CKString text("kept");
             return Text(CKWiringObject(m_outline, Find("dfName")).GetNamedProperty("ITEM", text),
                         text);
         },
         "0 \"kept\"", "0 \"\""},
        {"the kind of an unbound object",
         [&] { return std::to_string(CKItem(m_outline, 0).GetKind()); },
         [&] { return std::to_string(CKWiringObject(m_outline, 0).GetKind()); }, "0", "-1"},
        {"the text of an unbound object",
         [&] { return "\"" + std::string(CKItem(m_outline, 0).GetText()) + "\""; },
         [&] {
             CKString text("kept");
             return Text(CKWiringObject(m_outline, 0).GetText(text), text);
         },
         "\"\"", "0 \"kept\""},
        {"the first child of a leaf",
         [&] {
             CKItem out(m_outline, Find("pbLast"));
             // A leaf has no first child, so the item base leaves out on pbLast but invalid, while
             // the wiring object clears out to item 0.
             return Out(CKItem(m_outline, Find("dfName")).GetFirstChild(out), out, Find("pbLast"));
         },
         [&] {
             CKWiringObject out(m_outline, Find("pbLast"));
             return Out(CKWiringObject(m_outline, Find("dfName")).GetFirstChild(out), out,
                        Find("pbLast"));
         },
         "0 given:kept invalid", "0 given:0"},
        {"the next sibling of the last child",
         [&] {
             CKItem out(m_outline, Find("dfName"));
             return Out(CKItem(m_outline, Find("pbLast")).GetNextSibling(out), out, Find("dfName"));
         },
         [&] {
             CKWiringObject out(m_outline, Find("dfName"));
             return Out(CKWiringObject(m_outline, Find("pbLast")).GetNextSibling(out), out,
                        Find("dfName"));
         },
         "0 given:kept", "0 given:0"},
        {"the parent of an unbound object",
         [&] {
             CKItem out(m_outline, Find("dfName"));
             // Both leave out on dfName, but only the item base marks it invalid.
             return Out(CKItem(m_outline, 0).GetParent(out), out, Find("dfName"));
         },
         [&] {
             CKWiringObject out(m_outline, Find("dfName"));
             return Out(CKWiringObject(m_outline, 0).GetParent(out), out, Find("dfName"));
         },
         "0 given:kept invalid", "0 given:kept"},
        {"a child found while another outline is the current one",
         [&] {
             // Opening "other" makes it the current outline while frmMain's Contents is looked up
             // in the test's outline.
             OpenOther();
             CKItem out;
             return Out(CKItem(m_outline, Find("frmMain")).FindSubItem(kind::Contents, out, TRUE),
                        out, 0);
         },
         [&] {
             OpenOther();
             CKWiringObject out;
             // The wiring object's found Contents names the current outline, whereas the item
             // base's names the outline it was given.
             return Out(CKWiringObject(m_outline, Find("frmMain")).FindSubItem(kind::Contents, out),
                        out, 0);
         },
         "1 given:Contents", "1 current:Contents"},
        {"a numbered property held by a sub-item, written",
         [&] {
             // Both write the title, but only the item base's write raises the notification
             // counted here.
             BOOL written =
                 CKItem(m_outline, Find("frmMain")).SetProperty(kind::Title, "Orders", FALSE);
             return std::to_string(written) + " " +
                    std::to_string(MervikNotificationCount(m_outline, 0, 0));
         },
         [&] {
             BOOL written =
                 CKWiringObject(m_outline, Find("frmMain")).SetProperty(kind::Title, "Orders");
             return std::to_string(written) + " " +
                    std::to_string(MervikNotificationCount(m_outline, 0, 0));
         },
         "1 1", "1 0"},
        {"a named property without a value",
         [&] {
             // Given no value, the item base stores SOURCE with length 0, while the wiring object
             // refuses and leaves the stored "cics1" and its terminating zero, 6 bytes in all.
             BOOL stored = CKItem(m_outline, Find("dfName")).SetNamedProperty("SOURCE", nullptr, 0);
             return std::to_string(stored) + " " +
                    std::to_string(StoredNamedPropertyLength(m_outline, Find("dfName"), "SOURCE"));
         },
         [&] {
             BOOL stored =
                 CKWiringObject(m_outline, Find("dfName")).SetNamedProperty("SOURCE", nullptr);
             return std::to_string(stored) + " " +
                    std::to_string(StoredNamedPropertyLength(m_outline, Find("dfName"), "SOURCE"));
         },
         "1 0", "0 6"},
        {"the flags marked modified",
         [&] {
             // The same flag argument leaves 1 through the item base, with its extra argument 4,
             // and 3 through the wiring object.
             CKItem(m_outline, Find("dfName")).MarkModified(0x10002, 4);
             return std::to_string(MervikItemModifiedFlags(m_outline, Find("dfName")));
         },
         [&] {
             CKWiringObject(m_outline, Find("dfName")).MarkModified(0x10002);
             return std::to_string(MervikItemModifiedFlags(m_outline, Find("dfName")));
         },
         "1", "3"},
    };
    for (const Case& c : cases) {
        Reload();
        EXPECT_EQ(c.itemSees, c.item()) << "CKItem: " << c.what;
        // Closing any outline a half opened keeps "other" from being the current outline when the
        // next half or the next case starts.
        if (m_other != 0)
            HostCloseOutline(m_other);
        m_other = 0;
        Reload();
        EXPECT_EQ(c.wiringSees, c.wiring()) << "CKWiringObject: " << c.what;
        if (m_other != 0)
            HostCloseOutline(m_other);
        m_other = 0;
    }
}

} // namespace
