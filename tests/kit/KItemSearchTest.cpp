// Filters walked over an item's subtree: order of visits, finding, replacing.
#include <vector>

#include "CException.h"
#include "KItem.h"
#include "KItemFilter.h"
#include "KLineFilter.h"
#include "KNameFilter.h"
#include "KTreeIterator.h"
#include "KXDKException.h"
#include "KitFixture.h"
#include "KitOutline.h"

namespace {

// Records what it sees and matches nothing (or the text it is told to stop at).
class RecordingFilter : public CKItemFilter {
public:
    // With no stop text the filter never matches, so a walk visits the whole subtree.
    explicit RecordingFilter(const char* stopAt = nullptr) : m_stopAt(stopAt) {}
    void Visit(CKItem& item) override {
        seen.push_back(std::string(item.GetText()));
        // m_bMatched is rewritten on each visit; it turns true only on the item whose text equals
        // stopAt, which ends the walk there.
        m_bMatched = m_stopAt != nullptr && seen.back() == m_stopAt;
    }
    std::vector<std::string> seen;

private:
    const char* m_stopAt;
};

class KitSearch : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kSampleOutline);
    }
};

TEST_F(KitSearch, TheWalkIsDepthFirstPreOrderAndStaysInTheSubtree) {
    CKItem form(m_outline, Find("frmOrders"));
    RecordingFilter all;
    CKItem out;
    // The filter matches nothing, so FindItem fails and seen holds every visit.
    EXPECT_FALSE(form.FindItem(out, all));
    // The form, its title, then each section with its items before the next section; the empty
    // texts are the sections, and the comment "generated code" is visited although listings skip
    // comment lines.
    EXPECT_EQ((std::vector<std::string>{"frmOrders", "Orders of the day", "", "dfCustNo",
                                        "pbInvoke", "", "DVM_Create", "generated code",
                                        "nCount = nCount + 1", "ShowCount('nCount', 0, 0)",
                                        "DVM_Click"}),
              all.seen);

    RecordingFilter leaf;
    // A leaf visits only itself; the walk never reaches its siblings.
    EXPECT_FALSE(CKItem(m_outline, Find("pbInvoke")).FindItem(out, leaf));
    EXPECT_EQ((std::vector<std::string>{"pbInvoke"}), leaf.seen);

    RecordingFilter stop("dfCustNo");
    EXPECT_TRUE(form.FindItem(out, stop));
    EXPECT_STREQ("dfCustNo", out.GetText());
    // Stopped at the fourth visit: frmOrders, its title, the section and dfCustNo.
    EXPECT_EQ(4u, stop.seen.size());
}

TEST_F(KitSearch, FindItemByPatternInEveryMode) {
    CKItem form(m_outline, Find("frmOrders"));
    CKItem out;
    const struct {
        const char* pattern;
        BOOL matchCase, partial, fullLine;
        const char* found; // null: no match
    } cases[] = {
        {"showcount", FALSE, TRUE, FALSE, "ShowCount('nCount', 0, 0)"},
        {"showcount", TRUE, TRUE, FALSE, nullptr},
        {"DFCUSTNO", FALSE, FALSE, FALSE, "dfCustNo"},
        {"DFCUSTNO", TRUE, FALSE, FALSE, nullptr},
        {"frmOrders", TRUE, FALSE, FALSE, "frmOrders"}, // the start item itself
        {"", FALSE, TRUE, FALSE, nullptr},              // an empty pattern matches nothing
        {"Set nCount = nCount + 1", TRUE, FALSE, TRUE, "nCount = nCount + 1"},
        {"nCount = nCount + 1", TRUE, FALSE, TRUE, nullptr}, // a line has its kind name
        {"DVM_Click", TRUE, FALSE, FALSE, "DVM_Click"},
    };
    // Partial mode finds a substring; full-line mode compares against the kind name, a blank and
    // the text, so the bare statement text misses.
    for (const auto& c : cases) {
        // Normalised with != 0 because FindItem returns a BOOL.
        bool found = form.FindItem(c.pattern, out, c.matchCase, c.partial, c.fullLine) != 0;
        EXPECT_EQ(c.found != nullptr, found) << '"' << c.pattern << '"';
        if (c.found != nullptr && found) {
            EXPECT_STREQ(c.found, out.GetText()) << '"' << c.pattern << '"';
        }
    }
    // Starting at a leaf, the search cannot reach a sibling's child.
    EXPECT_FALSE(CKItem(m_outline, Find("pbInvoke")).FindItem("DVM_Click", out, TRUE, FALSE, FALSE));
}

TEST_F(KitSearch, MoveToRetargetsTheObject) {
    CKItem item(m_outline, Find("frmOrders"));
    // Case-insensitive partial search: "dvm_cl" reaches DVM_Click and retargets the object itself.
    EXPECT_TRUE(item.MoveTo("dvm_cl", FALSE, TRUE, FALSE));
    EXPECT_STREQ("DVM_Click", item.GetText());
}

TEST_F(KitSearch, AFailedSearchLeavesTheOutObjectAndTheMovedObjectAsTheyWere) {
    CKItem form(m_outline, Find("frmOrders"));
    CKItem out(m_outline, Find("pbInvoke"));
    // On a miss the out object keeps its handle, kind and validity.
    EXPECT_FALSE(form.FindItem("nowhere", out, TRUE, TRUE, FALSE));
    EXPECT_TRUE(out.IsValid());
    EXPECT_EQ(Find("pbInvoke"), out.m_hItem);
    EXPECT_EQ(kind::PushButton, out.m_nKind);

    CKItem moved(form);
    // A MoveTo miss leaves the object on its own item with its own kind.
    EXPECT_FALSE(moved.MoveTo("nowhere", FALSE, TRUE, TRUE));
    EXPECT_TRUE(moved.IsValid());
    EXPECT_EQ(form.m_hItem, moved.m_hItem);
    EXPECT_EQ(form.m_hOutline, moved.m_hOutline);
    EXPECT_EQ(kind::FormWindow, moved.m_nKind);
}

// Deletes the action that holds the statement it visits: the walk loses the
// parent it would climb back through.
class DeletingFilter : public CKItemFilter {
public:
    // When the first statement is visited, its action DVM_Create is deleted under the walk.
    void Visit(CKItem& item) override {
        seen.push_back(std::string(item.GetText()));
        CKItem parent;
        if (seen.back() == "nCount = nCount + 1" && item.GetParent(parent))
            parent.Delete();
    }
    std::vector<std::string> seen;
};

TEST_F(KitSearch, AWalkWhoseParentIsDeletedUnderItEnds) {
    CKItem form(m_outline, Find("frmOrders"));
    DeletingFilter filter;
    CKTreeIterator walk(&filter, form);
    // Run fails and IsDone is true: the walk ends instead of going on to DVM_Click.
    EXPECT_FALSE(walk.Run());
    EXPECT_TRUE(walk.IsDone());
    EXPECT_EQ("nCount = nCount + 1", filter.seen.back()) << "nothing after the lost parent";
}

TEST_F(KitSearch, SetPatternFollowsTheConstructorsRule) {
    CKItem form(m_outline, Find("frmOrders"));
    const struct {
        const char* pattern;
        BOOL matchCase, partial;
    } cases[] = {
        {"showcount", FALSE, TRUE}, {"ShowCount", TRUE, TRUE}, {"showcount", TRUE, TRUE},
        {"dfcustno", FALSE, FALSE}, {"dfcustno", TRUE, FALSE},
    };
    for (const auto& c : cases) {
        CKNameFilter constructed(c.pattern, c.matchCase, c.partial);
        // Starts with an empty pattern, so only SetPattern supplies the one searched for.
        CKNameFilter set("", c.matchCase, c.partial);
        CString pattern(c.pattern);
        set.SetPattern(pattern);
        CKItem byConstructor, bySetPattern;
        // Both the result and the found handle must agree with the constructed filter.
        EXPECT_EQ(form.FindItem(byConstructor, constructed), form.FindItem(bySetPattern, set))
            << c.pattern;
        EXPECT_EQ(byConstructor.m_hItem, bySetPattern.m_hItem) << c.pattern;
    }
    // A lower-case pattern set on a case-insensitive filter must still find the mixed-case
    // statement.
    CKNameFilter lower("", FALSE, TRUE);
    CString pattern("showcount");
    lower.SetPattern(pattern);
    CKItem found;
    ASSERT_TRUE(form.FindItem(found, lower));
    EXPECT_STREQ("ShowCount('nCount', 0, 0)", found.GetText());
}

TEST_F(KitSearch, AnEmptyPatternReplacesNothing) {
    CKItem form(m_outline, Find("frmOrders"));
    std::string before = Saved();
    const struct {
        BOOL matchCase, partial;
    } modes[] = {{TRUE, TRUE}, {FALSE, TRUE}, {TRUE, FALSE}, {FALSE, FALSE}};
    for (const auto& m : modes) {
        // An empty pattern gives zero replacements and leaves the outline unchanged in every case
        // and partial mode.
        EXPECT_EQ(0, form.ReplaceText("", "X", m.matchCase, m.partial))
            << m.matchCase << m.partial;
        EXPECT_EQ(before, Saved()) << m.matchCase << m.partial;
    }
}

TEST_F(KitSearch, ReplaceTextPartialSplicesTheFirstOccurrenceIntoTheOriginalText) {
    CKItem form(m_outline, Find("frmOrders"));
    // Case-insensitive: found in an upper-cased copy, spliced into the item's own text.
    EXPECT_EQ(2, form.ReplaceText("NCOUNT", "nTotal", FALSE, TRUE));
    CKItem out;
    ASSERT_TRUE(form.FindItem("nTotal = nCount + 1", out, TRUE, FALSE, FALSE));
    ASSERT_TRUE(form.FindItem("ShowCount('nTotal', 0, 0)", out, TRUE, FALSE, FALSE));
    ASSERT_TRUE(form.FindItem("dfCustNo", out, TRUE, FALSE, FALSE)) << "no occurrence, untouched";
    EXPECT_EQ(0, form.ReplaceText("nowhere", "x", TRUE, TRUE));
}

TEST_F(KitSearch, ReplaceTextWholeTextChangesOnlyEqualTexts) {
    CKItem form(m_outline, Find("frmOrders"));
    // Whole-text mode replaces only a text equal to the pattern, here ignoring case; the prefix
    // "pbSen" then matches nothing.
    EXPECT_EQ(1, form.ReplaceText("PBINVOKE", "pbSend", FALSE, FALSE));
    EXPECT_EQ(0, form.ReplaceText("pbSen", "x", TRUE, FALSE));
    CKItem out;
    EXPECT_TRUE(form.FindItem("pbSend", out, TRUE, FALSE, FALSE));
}

TEST_F(KitSearch, FindItemIntoARefusingOutObjectRaisesKitError1000) {
    // The out object accepts only form windows, so the data field found is refused.
    class CFormOnly : public CKItem {
    public:
        BOOL IsValidKind(int kind) override { return kind == kind::FormWindow; }
    } out;
    CKItem form(m_outline, Find("frmOrders"));
    int error = 0;
    try {
        form.FindItem("dfCustNo", out, TRUE, FALSE, FALSE);
    } catch (CException* e) {
        // A CException of another type gives -1, so the check tells it apart from no exception
        // (0).
        CKXDKException* kit = dynamic_cast<CKXDKException*>(e);
        error = kit != nullptr ? kit->m_nError : -1;
        e->Delete();
    }
    EXPECT_EQ(1000, error);
    EXPECT_STREQ("dfCustNo", out.GetText()) << "holds the found item after all";
}

// A name filter of its own class, which may look at the kinds: it sees them.
class KindRecordingFilter : public CKNameFilter {
public:
    // The pattern never matches, so the whole subtree is visited.
    KindRecordingFilter() : CKNameFilter("nowhere", TRUE, TRUE) {}
    void Visit(CKItem& item) override {
        // The kind the walk set on the item, next to the kind the host reports for it.
        kinds.push_back(item.m_nKind);
        expected.push_back(HostGetItemKind(item.m_hOutline, item.m_hItem));
        CKNameFilter::Visit(item);
    }
    std::vector<int> kinds, expected;
};

TEST_F(KitSearch, TheItemsAWalkLeavesCarryTheirKindsHoweverItPassedThem) {
    CKItem form(m_outline, Find("frmOrders"));
    KindRecordingFilter recording;
    CKItem out;
    EXPECT_FALSE(form.FindItem(out, recording));
    // Eleven visits, the same items as the first walk test.
    EXPECT_EQ(11u, recording.kinds.size());
    EXPECT_EQ(recording.expected, recording.kinds);

    // A name filter needs no kinds on the way; the item found has its kind.
    ASSERT_TRUE(form.FindItem("nCount = nCount", out, TRUE, TRUE, FALSE));
    EXPECT_EQ(HostGetItemKind(m_outline, out.m_hItem), out.m_nKind);
    EXPECT_NE(0, out.m_nKind);
    CKNameFilter name("DVM_Click", TRUE, FALSE);
    CKTreeIterator walk(&name, form);
    // Even when the walk may skip reading kinds, the current and parent items it holds after a
    // match carry their host kinds.
    walk.PassKindsUnread();
    ASSERT_TRUE(walk.Run());
    for (const CKItem& item : {walk.CurrentItem(), walk.m_parent})
        EXPECT_EQ(HostGetItemKind(m_outline, item.m_hItem), item.m_nKind);
    EXPECT_EQ(kind::MessageAction, walk.CurrentItem().m_nKind);
    // Walked to its end without a match, the last items it held have theirs too.
    CKNameFilter none("nowhere", TRUE, TRUE);
    CKTreeIterator whole(&none, form);
    whole.PassKindsUnread();
    EXPECT_FALSE(whole.Run());
    // Also true after a full walk with no match.
    EXPECT_EQ(HostGetItemKind(m_outline, whole.m_current.m_hItem), whole.m_current.m_nKind);
    EXPECT_EQ(HostGetItemKind(m_outline, whole.m_parent.m_hItem), whole.m_parent.m_nKind);
}

} // namespace
