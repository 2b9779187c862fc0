// The change record in process: every kind of change made under a mark, reversed,
// gives back the outline's text byte for byte; whether a record changes the text;
// marks that nest; steps undone newest first; and marks refused once stale.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ItemKinds.h"
#include "Library.h"

namespace {

using namespace mervik;

const char kForm[] = "Application Orders\n"
                     "  FormWindow frmOrders\n"
                     "    Contents\n"
                     "      DataField df1\n"
                     "        =230 \"0.1\\\"\"\n"
                     "        @\"SOURCE\" \"cics1\\0\"\n"
                     "        @\"ITEM\" \"CUSTNO\\0\"\n"
                     "        @\"WIDTH\" \"8\\0\"\n"
                     "        MessageActions\n"
                     "      PushButton pb1\n"
                     "        #protected\n"
                     "        MessageActions\n"
                     "          On DVM_Create\n"
                     "            Set m_hWndSource = cics1\n"
                     "            Call DovSendClassMessage(DVM_Create, 0, 0 )\n"
                     "      DataField df2\n"
                     "    Title Customer orders\n";

// Public: the cases' functions work the fixture's outline.
struct Changes : ::testing::Test {
    void SetUp() override {
        LoadResult loaded = LoadOutline(lib.outlines, kForm, "changes");
        o = loaded.outline;
        ASSERT_NE(0u, o) << loaded.message;
        EXPECT_EQ(kForm, Text());
    }
    void TearDown() override { lib.CloseOutline(o); }
    std::string Text() {
        std::string text;
        EXPECT_TRUE(lib.OutlineText(o, text));
        return text;
    }
    uint32_t Named(const char* name) { return lib.FindItemByName(o, name); }
    uint32_t Under(uint32_t item, int sectionKind) {
        return lib.outlines.FindItem(o, item)->FindChildOfKind(sectionKind)->handle;
    }
    bool Undo(uint32_t mark) {
        mervik::ChangeRecord undone;
        if (!lib.RevertChanges(o, mark, undone))
            return false;
        lib.ForgetChanges(o, undone);
        return true;
    }

    Library& lib = TheLibrary();
    uint32_t o = 0;
};

// Each change under a mark: the text it gives, whether the record says it changed the
// text, the text before it read back from the record, and the text reversed byte for byte.
TEST_F(Changes, EveryKindOfChangeIsReversedByteForByte) {
    const struct Case {
        const char* what;
        bool changesText;
        std::function<void(Changes&)> change;
    } cases[] = {
        {"item text", true, [](Changes& t) {
             EXPECT_TRUE(t.lib.SetItemText(t.o, t.Named("df1"), "dfCustomer", 1));
         }},
        {"numbered property written anew and overwritten", true, [](Changes& t) {
             EXPECT_TRUE(t.lib.SetItemProperty(t.o, t.Named("df1"), kind::Top, "0.7", 1));
             EXPECT_TRUE(t.lib.SetItemProperty(t.o, t.Named("df1"), kind::Left, "2", 1));
         }},
        {"property held by a sub-item", true, [](Changes& t) {
             EXPECT_TRUE(t.lib.SetItemProperty(t.o, t.Named("frmOrders"), kind::Title, "All", 1));
         }},
        {"named property written, overwritten, removed from the middle", true,
         [](Changes& t) {
             uint32_t df1 = t.Named("df1");
             EXPECT_TRUE(t.lib.SetNamedProperty(t.o, df1, "COMMAND", "Go", 3));
             EXPECT_TRUE(t.lib.SetNamedProperty(t.o, df1, "SOURCE", "tx1", 4));
             EXPECT_TRUE(t.lib.RemoveNamedProperty(t.o, df1, "ITEM"));
         }},
        {"class, protection, modified flags and a default name", true, [](Changes& t) {
             uint32_t df2 = t.Named("df2");
             EXPECT_TRUE(t.lib.SetItemClass(t.o, df2, "ZCicsDataSource"));
             EXPECT_TRUE(t.lib.SetItemProtected(t.o, t.Named("pb1"), false));
             EXPECT_TRUE(t.lib.MarkItemModified(t.o, df2, 6));
             EXPECT_TRUE(t.lib.SetDefaultName(t.o, df2));
         }},
        {"items inserted first, between and last, one under another", true,
         [](Changes& t) {
             uint32_t contents = t.Under(t.Named("frmOrders"), kind::Contents);
             EXPECT_NE(0u, t.lib.InsertItem(t.o, contents, 0, kind::PushButton));
             uint32_t between = t.lib.InsertItem(t.o, contents, t.Named("df1"), kind::DataField);
             EXPECT_TRUE(t.lib.SetItemText(t.o, between, "dfNew", 1));
             uint32_t actions = t.lib.InsertItem(t.o, between, 0, kind::MessageActions);
             EXPECT_NE(0u, t.lib.InsertItem(t.o, actions, 0, kind::MessageAction));
             EXPECT_NE(0u, t.lib.InsertItem(t.o, contents, t.Named("df2"), kind::CheckBox));
         }},
        {"items deleted: a leaf, a subtree, after a change inside it", true,
         [](Changes& t) {
             uint32_t create = t.Named("DVM_Create");
             EXPECT_TRUE(t.lib.SetItemText(t.o, t.lib.FirstChild(t.o, create), "Call Other()", 1));
             EXPECT_TRUE(t.lib.DeleteItem(t.o, t.Named("pb1")));
             EXPECT_TRUE(t.lib.DeleteItem(t.o, t.Named("df2")));
             EXPECT_TRUE(t.lib.DeleteItem(t.o, t.Named("df1")));
         }},
        {"a subtree copied after itself", true, [](Changes& t) {
             uint32_t pb1 = t.Named("pb1");
             EXPECT_NE(0u, t.lib.CopyItem(t.o, pb1, t.o, t.lib.Parent(t.o, pb1), pb1));
         }},
        {"the outline's mode set and put back, an item inserted and deleted again", false,
         [](Changes& t) {
             t.lib.SetOutlineMode(t.o, true);
             uint32_t made = t.lib.InsertItem(t.o, t.Named("frmOrders"), 0, kind::Contents);
             EXPECT_TRUE(t.lib.DeleteItem(t.o, made));
             t.lib.SetOutlineMode(t.o, false);
         }},
        {"values written as they were", false, [](Changes& t) {
             uint32_t df1 = t.Named("df1");
             EXPECT_TRUE(t.lib.SetItemText(t.o, df1, "df1", 1));
             EXPECT_TRUE(t.lib.SetNamedProperty(t.o, df1, "SOURCE", "cics1", 6));
             EXPECT_TRUE(t.lib.NotifyItemChanged(t.o, df1, kind::Title));
         }},
        {"generated code deleted and written anew the same", false, [](Changes& t) {
             uint32_t actions = t.lib.Parent(t.o, t.Named("DVM_Create"));
             EXPECT_TRUE(t.lib.DeleteItem(t.o, t.Named("DVM_Create")));
             uint32_t on = t.lib.InsertItem(t.o, actions, 0, kind::MessageAction);
             EXPECT_TRUE(t.lib.SetItemText(t.o, on, "DVM_Create", 1));
             uint32_t set = t.lib.InsertItem(t.o, on, 0, kind::Set);
             EXPECT_TRUE(t.lib.SetItemText(t.o, set, "m_hWndSource = cics1", 1));
             uint32_t call = t.lib.InsertItem(t.o, on, set, kind::Call);
             EXPECT_TRUE(
                 t.lib.SetItemText(t.o, call, "DovSendClassMessage(DVM_Create, 0, 0 )", 1));
         }},
        {"generated code written anew with one statement changed", true, [](Changes& t) {
             uint32_t on = t.Named("DVM_Create");
             uint32_t actions = t.lib.Parent(t.o, on);
             uint32_t copy = t.lib.CopyItem(t.o, on, t.o, actions, on);
             EXPECT_TRUE(t.lib.DeleteItem(t.o, on));
             EXPECT_TRUE(t.lib.SetItemText(t.o, t.lib.LastChild(t.o, copy), "Return", 1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint32_t mark = lib.MarkChanges(o);
        ASSERT_NE(0u, mark);
        c.change(*this);
        std::string after = Text();
        EXPECT_EQ(c.changesText, after != kForm);
        EXPECT_EQ(c.changesText ? 1 : 0, lib.TextChanged(o, mark));
        std::string before;
        ASSERT_TRUE(lib.TextBefore(o, mark, before));
        EXPECT_EQ(kForm, before);
        EXPECT_EQ(after, Text()); // reading the text before undid nothing for good
        EXPECT_TRUE(lib.CheckLinks(o));
        EXPECT_TRUE(Undo(mark));
        EXPECT_EQ(kForm, Text());
        EXPECT_TRUE(lib.CheckLinks(o));
    }
}

// A deleted item is kept whole while its step can be undone: its handle is refused
// meanwhile and answers again once the step is undone; an item the undone step had
// inserted is gone for good.
TEST_F(Changes, UndoingAStepBringsBackItsItemsWithTheirHandles) {
    uint32_t pb1 = Named("pb1");
    uint32_t statement = lib.FirstChild(o, Named("DVM_Create"));
    uint32_t contents = lib.Parent(o, pb1);
    std::size_t liveBefore = lib.outlines.LiveItems();
    uint32_t mark = lib.MarkChanges(o);
    uint32_t made = lib.InsertItem(o, contents, 0, kind::PushButton);
    ASSERT_TRUE(lib.DeleteItem(o, pb1));
    EXPECT_EQ(0, lib.ItemKind(o, pb1));
    EXPECT_EQ(0, lib.ItemKind(o, statement));
    ASSERT_TRUE(lib.KeepChanges(o, mark, true));

    std::vector<ChangedItem> touched;
    ASSERT_TRUE(lib.ChangedItemsOf(o, mark, touched));
    ASSERT_EQ(2u, touched.size());
    EXPECT_EQ(made, touched[0].item);
    EXPECT_EQ(ItemChange::Inserted, touched[0].how);
    EXPECT_EQ(pb1, touched[1].item);
    EXPECT_EQ(ItemChange::Deleted, touched[1].how);

    EXPECT_TRUE(Undo(mark));
    EXPECT_EQ(kind::PushButton, lib.ItemKind(o, pb1));
    EXPECT_EQ(kind::Set, lib.ItemKind(o, statement));
    EXPECT_EQ(0, lib.ItemKind(o, made));
    EXPECT_EQ(liveBefore, lib.outlines.LiveItems());
    EXPECT_EQ(kForm, Text());
}

// A name is found where it is now after every kind of change that writes or brings back
// an item's text, and after its undo, however the index of names was built: here first
// while a deleted item was away, kept by its record.
TEST_F(Changes, NamesAreFoundWhereTheyAreAfterEachChangeAndItsUndo) {
    uint32_t form = lib.FirstChild(o, lib.FirstChild(o, lib.RootItem(o)));
    uint32_t contents = lib.FirstChild(o, form);
    uint32_t df2 = lib.LastChild(o, contents);
    uint32_t away = lib.MarkChanges(o);
    ASSERT_TRUE(lib.DeleteItem(o, df2));
    uint32_t df1 = Named("df1"), pb1 = Named("pb1");
    ASSERT_NE(0u, df1);
    EXPECT_EQ(0u, Named("df2"));
    ASSERT_TRUE(lib.KeepChanges(o, away, true));
    ASSERT_TRUE(Undo(away));
    EXPECT_EQ(df2, Named("df2"));

    uint32_t mark = lib.MarkChanges(o);
    ASSERT_TRUE(lib.SetItemText(o, df1, "dfCustomer", 1));
    EXPECT_EQ(df1, Named("dfCustomer"));
    EXPECT_EQ(0u, Named("df1"));
    uint32_t added = lib.AddItem(o, contents, kind::DataField, "df1:new");
    EXPECT_EQ(added, Named("df1"));
    ASSERT_TRUE(lib.DeleteItem(o, df2));
    EXPECT_EQ(0u, Named("df2"));
    uint32_t defaulted = lib.InsertItem(o, contents, 0, kind::DataField);
    ASSERT_TRUE(lib.SetDefaultName(o, defaulted));
    EXPECT_EQ(defaulted, Named("df2"));
    // A copy put before the original bears its name too: the first in the outline's order.
    uint32_t copy = lib.CopyItem(o, pb1, o, contents, 0);
    ASSERT_NE(0u, copy);
    EXPECT_EQ(copy, Named("pb1"));
    ASSERT_TRUE(lib.DeleteItem(o, copy));
    EXPECT_EQ(pb1, Named("pb1"));
    uint32_t comment = lib.AddItem(o, contents, kind::Comment, "dfNote");
    ASSERT_NE(0u, comment);
    EXPECT_EQ(0u, Named("dfNote"));
    ASSERT_TRUE(lib.KeepChanges(o, mark, true));

    ASSERT_TRUE(Undo(mark));
    EXPECT_EQ(df1, Named("df1"));
    EXPECT_EQ(df2, Named("df2"));
    EXPECT_EQ(pb1, Named("pb1"));
    EXPECT_EQ(0u, Named("dfCustomer"));
    EXPECT_EQ(kForm, Text());
}

// Marks nest: an inner mark ended hands its changes to the one around it, and only the
// innermost can be ended or reversed.  Steps are undone newest first; a command that
// changed no text joins the step before it.  A mark once ended, undone, of another
// outline, or never given is refused.
TEST_F(Changes, MarksNestAndStaleMarksAreRefused) {
    uint32_t df1 = Named("df1"), df2 = Named("df2");
    uint32_t outer = lib.MarkChanges(o);
    ASSERT_TRUE(lib.SetItemText(o, df1, "dfOuter", 1));
    uint32_t inner = lib.MarkChanges(o);
    ASSERT_TRUE(lib.SetItemText(o, df2, "dfInner", 1));
    EXPECT_FALSE(lib.KeepChanges(o, outer, true));
    mervik::ChangeRecord refused;
    EXPECT_FALSE(lib.RevertChanges(o, outer, refused));
    EXPECT_EQ(-1, lib.TextChanged(o, outer));
    ASSERT_TRUE(lib.KeepChanges(o, inner, true)); // inside outer: joins it
    EXPECT_FALSE(lib.KeepChanges(o, inner, true));
    EXPECT_EQ(-1, lib.TextChanged(o, inner));
    ASSERT_TRUE(lib.KeepChanges(o, outer, true));
    std::string afterFirst = Text();

    uint32_t second = lib.MarkChanges(o);
    ASSERT_TRUE(lib.DeleteItem(o, df1));
    ASSERT_TRUE(lib.KeepChanges(o, second, true));
    uint32_t noChange = lib.MarkChanges(o);
    ASSERT_TRUE(lib.SetItemText(o, df2, "dfInner", 1));
    EXPECT_EQ(0, lib.TextChanged(o, noChange));
    ASSERT_TRUE(lib.KeepChanges(o, noChange, false)); // joins the deletion's step
    EXPECT_FALSE(Undo(noChange));

    EXPECT_FALSE(Undo(outer)); // not the newest step
    std::string before;
    EXPECT_TRUE(lib.TextBefore(o, outer, before));
    EXPECT_EQ(kForm, before);
    EXPECT_TRUE(Undo(second));
    EXPECT_EQ(afterFirst, Text());
    EXPECT_FALSE(Undo(second));
    EXPECT_TRUE(Undo(outer));
    EXPECT_EQ(kForm, Text());

    uint32_t other = lib.outlines.Open("other");
    uint32_t foreign = lib.MarkChanges(other);
    EXPECT_FALSE(lib.KeepChanges(o, foreign, true));
    EXPECT_FALSE(Undo(foreign));
    EXPECT_EQ(-1, lib.TextChanged(o, foreign));
    EXPECT_FALSE(Undo(0));
    EXPECT_FALSE(lib.TextBefore(o, 12345678, before));
    EXPECT_TRUE(lib.CloseOutline(other));
    EXPECT_EQ(0u, lib.MarkChanges(other));
}

// The outline is its file again only when undoing comes back to the step it was saved at.
TEST_F(Changes, UndoKnowsWhetherTheOutlineIsAsSaved) {
    Outline& outline = *lib.outlines.FindOutline(o);
    EXPECT_FALSE(outline.modified);
    uint32_t first = lib.MarkChanges(o);
    ASSERT_TRUE(lib.SetItemText(o, Named("df1"), "dfA", 1));
    ASSERT_TRUE(lib.KeepChanges(o, first, true));
    ASSERT_TRUE(lib.MarkSaved(o));
    uint32_t second = lib.MarkChanges(o);
    ASSERT_TRUE(lib.SetItemText(o, Named("dfA"), "dfB", 1));
    ASSERT_TRUE(lib.KeepChanges(o, second, true));
    EXPECT_TRUE(outline.modified);
    EXPECT_TRUE(Undo(second));
    EXPECT_FALSE(outline.modified);
    EXPECT_TRUE(Undo(first));
    EXPECT_TRUE(outline.modified);
}

// Without a mark nothing is recorded: a deleted item is freed at once, as it always was.
TEST_F(Changes, WithoutAMarkADeletedItemIsFreedAtOnce) {
    std::size_t live = lib.outlines.LiveItems();
    uint32_t df2 = Named("df2");
    ASSERT_TRUE(lib.DeleteItem(o, df2));
    EXPECT_EQ(live - 1, lib.outlines.LiveItems());
    EXPECT_EQ(nullptr, lib.outlines.FindKept(df2));
}

// A long session on a large form: the history holds what the steps changed, a few
// records each, however large the form.
TEST(ChangeHistorySize, AThousandStepsOnALargeFormHoldWhatTheyChanged) {
    std::string text = "Application Orders\n  FormWindow frmOrders\n    Contents\n";
    for (int i = 0; i < 20000; ++i)
        text += "      DataField df" + std::to_string(i) + "\n        =230 \"0.1\"\n";
    Library& lib = TheLibrary();
    uint32_t o = LoadOutline(lib.outlines, text, "large").outline;
    ASSERT_NE(0u, o);
    uint32_t contents = lib.Parent(o, lib.FindItemByName(o, "df0"));
    for (int step = 0; step < 1000; ++step) {
        uint32_t mark = lib.MarkChanges(o);
        if (step % 2 == 0) {
            uint32_t field = lib.FindItemByName(o, ("df" + std::to_string(step)).c_str());
            ASSERT_TRUE(lib.SetItemProperty(o, field, kind::Left, "0.2", 1));
        } else {
            uint32_t made = lib.InsertItem(o, contents, 0, kind::DataField);
            ASSERT_TRUE(lib.SetItemText(o, made, ("dfNew" + std::to_string(step)).c_str(), 1));
        }
        ASSERT_TRUE(lib.KeepChanges(o, mark, true));
    }
    // Each step: the outline's flags, and the field's state or the inserted field.
    EXPECT_EQ(2000u, lib.outlines.FindOutline(o)->history.RecordedChanges());
    EXPECT_TRUE(lib.CloseOutline(o));
}

} // namespace
