// Message actions of a window and the action blocks that write statements
// into them through the outline library's statement parser.
#include <string>
#include <utility>
#include <vector>

#include "CComboBox.h"
#include "CListBox.h"
#include "CStringList.h"
#include "KActionBlock.h"
#include "KMessageAction.h"
#include "KObjectList.h"
#include "KWindow.h"
#include "KXDKException.h"
#include "KitFixture.h"

namespace {

// Outline loaded before each test. frmOrders has four entries in its MessageActions section, the
// last a MessageFunction, and DVM_Timer nests a While inside an If so that statements can be found
// below the action's own level. frmBare has no MessageActions section, and frmLocked has one
// holding only a #protected line; creating a message action is expected to fail on both.
const char kActions[] =
    "Application MessageDemo\n"
    "  FormWindow frmOrders\n"
    "    Contents\n"
    "      PushButton pbInvoke\n"
    "    MessageActions\n"
    "      On DVM_Create\n"
    "        ! generated code\n"
    "        Set nCount = 0\n"
    "      On DVM_Click\n"
    "        Set nFirst = 1\n"
    "        Set nLast = 2\n"
    "      On DVM_Timer\n"
    "        If nCount > 0\n"
    "          While nCount < 10\n"
    "            Set nCount = nCount + 1\n"
    "        Set nDone = 1\n"
    "      MessageFunction DVM_Paint\n"
    "  FormWindow frmBare\n"
    "  FormWindow frmLocked\n"
    "    MessageActions\n"
    "      #protected\n";

using Line = std::pair<int, std::string>; // kind and text

// Fixture that starts each test from kActions and adds helpers that read an item's children, ask
// the parser for a statement's canonical form and expect a refused kit error.
class KitMessageActions : public KitFixture {
protected:
    // The base setup runs before Load, so each test begins with kActions freshly loaded.
    void SetUp() override {
        KitFixture::SetUp();
        Load(kActions);
    }
    // Collects kind and text of the direct children of parent in outline order. Grandchildren are
    // skipped, and an item with no children gives an empty vector, which the creation test relies
    // on.
    std::vector<Line> Children(HITEM parent) {
        std::vector<Line> lines;
        for (HITEM child = HostGetFirstChild(m_outline, parent); child != 0;
             child = HostGetNextSibling(m_outline, child))
            lines.emplace_back(HostGetItemKind(m_outline, child),
                               std::string(CKItem(m_outline, child).GetText()));
        return lines;
    }
    // What the library's parser makes of a statement line.
    Line Parsed(const char* statement, HITEM context) {
        // Parses in the context of the given item, the same parent the block writes into, so that
        // kind and canonical text can be compared with what AddStatement stored. A null result is
        // recorded as a failure that shows the statement.
        int statementKind = 0;
        HOSTSTR canonical = HostParseStatement(statement, m_outline, context, &statementKind);
        EXPECT_NE(0u, canonical) << statement;
        return {statementKind, std::string(HostLockString(canonical, nullptr))};
    }
    // Passes only when operation throws a CKXDKException pointer carrying the refused code;
    // returning normally is a failure named by what. The exception is released with Delete after
    // its code is checked, and other exception types are not caught here.
    template <class Operation> void ExpectKitError(Operation operation, const char* what) {
        try {
            operation();
            ADD_FAILURE() << what;
        } catch (CKXDKException* e) {
            EXPECT_EQ(KIT_ERROR_KIND_REFUSED, e->m_nError) << what;
            e->Delete();
        }
    }
};

// Each statement is added through the block and then compared with the parser's own result for it,
// so the stored lines are the canonical forms and not the raw strings.
TEST_F(KitMessageActions, ACreatedActionHoldsItsCommentAndTheStatementsInCallOrder) {
    CKWindow form(m_outline, Find("frmOrders"));
    const char* statements[] = {"set nCount=nCount+1", "  Call ShowCount(nCount, 0, 0)  ",
                                "if nCount > 10"};
    // Generated code is cleared by writing its message action anew.
    ASSERT_TRUE(form.DeleteMessageAction("DVM_Create"));
    CKMessageAction action;
    // The comment passed here becomes the action's first child, a Comment line, and is also what
    // GetDescription answers.
    ASSERT_TRUE(form.CreateMessageAction("DVM_Create", action, "Written by the kit test"));
    CKActionBlock block;
    // The block's insertion point starts at the comment, so the statements follow it in the order
    // they are added.
    EXPECT_TRUE(action.GetActionBlock(block));
    for (const char* statement : statements)
        ASSERT_TRUE(block.AddStatement(statement)) << statement;

    std::vector<Line> expected = {{kind::Comment, "Written by the kit test"}};
    // Expected lines come from the parser rather than the raw strings, because blanks and spacing
    // are normalized: "set nCount=nCount+1" becomes a Set line reading "nCount = nCount+1", as
    // checked below.
    for (const char* statement : statements)
        expected.push_back(Parsed(statement, action.m_hItem));
    EXPECT_EQ(expected, Children(action.m_hItem));
    EXPECT_EQ((Line{kind::Set, "nCount = nCount+1"}), expected[1]) << "the parser's own form";
    CKObjectList listed;
    // The action has four children, but GetChildren reports 3 because the comment line is left out
    // of the listing.
    EXPECT_EQ(3, action.GetChildren(listed, 0, 0)) << "the comment line is not listed";
    EXPECT_STREQ("Written by the kit test", action.GetDescription());

    CKMessageAction found;
    // The deleted DVM_Create is gone, so the lookup lands on the one just created.
    ASSERT_TRUE(form.FindMessageAction("DVM_Create", found));
    EXPECT_EQ(action.m_hItem, found.m_hItem);
    // The new action is the last child of its section, after the MessageFunction DVM_Paint entry,
    // not in the deleted action's place.
    EXPECT_EQ(HostGetLastChild(m_outline, HostGetParent(m_outline, action.m_hItem)), action.m_hItem)
        << "appended as the section's last entry";
}

TEST_F(KitMessageActions, ARefusedStatementLeavesTheOutlineByteForByte) {
    CKMessageAction action;
    ASSERT_TRUE(CKWindow(m_outline, Find("frmOrders")).FindMessageAction("DVM_Click", action));
    CKActionBlock block;
    action.GetActionBlock(block);
    // Captured after GetActionBlock so that each refusal below can be shown to leave the insertion
    // point where the block put it.
    HITEM insertAfter = block.m_hInsertAfter;
    std::string before = Saved();

    // The last one parses, but its text is longer than an outline line holds:
    // the statement item made for it is taken out again.
    std::string tooLong = "Call ShowText('" + std::string(70000, 'x') + "')";
    // Covers a Set without a variable, text the parser does not know, an empty line, an unclosed
    // call, two statements in one string, a null pointer and the overlong call; each must fail
    // without writing anything.
    const char* refused[] = {"Set = 5", "Frobnicate the orders", "", "Call ShowCount(",
                             "Set a = 1\nSet b = 2", nullptr, tooLong.c_str()};
    for (const char* statement : refused) {
        EXPECT_FALSE(block.AddStatement(statement)) << (statement ? statement : "null");
        EXPECT_EQ(before, Saved()) << (statement ? statement : "null");
        EXPECT_EQ(insertAfter, block.m_hInsertAfter);
    }
    // A default-constructed block has no parent item, so adding and finding fail and the insertion
    // point stays 0.
    CKActionBlock unattached;
    EXPECT_FALSE(unattached.AddStatement("Set nCount = 1"));
    EXPECT_FALSE(unattached.FindStatement("nCount", FALSE, TRUE, FALSE));
    EXPECT_EQ(0u, unattached.m_hInsertAfter);
    EXPECT_EQ(before, Saved());
}

TEST_F(KitMessageActions, StatementsGoAfterTheFirstExistingOneAndFollowEachOther) {
    // Constructed on DVM_Click, the block puts its insertion point after the first statement,
    // nFirst. Each added statement then becomes the new insertion point, so nX and nY stay in call
    // order ahead of nLast.
    CKActionBlock block(m_outline, Find("DVM_Click"));
    ASSERT_TRUE(block.AddStatement("Set nX = 3"));
    ASSERT_TRUE(block.AddStatement("Set nY = 4"));
    EXPECT_EQ((std::vector<Line>{{kind::Set, "nFirst = 1"},
                                 {kind::Set, "nX = 3"},
                                 {kind::Set, "nY = 4"},
                                 {kind::Set, "nLast = 2"}}),
              Children(Find("DVM_Click")));

    CKActionBlock reattached;
    ASSERT_TRUE(reattached.Attach(m_outline, Find("DVM_Create")));
    // Attaching picks the first child again; in DVM_Create that is the "! generated code" comment
    // line.
    EXPECT_EQ(HostGetFirstChild(m_outline, Find("DVM_Create")), reattached.m_hInsertAfter);
    EXPECT_EQ(Find("DVM_Create"), reattached.m_hParent);
    std::string before = Saved();
    // A push button is refused as a block parent. m_hParent is reset to 0 rather than kept at
    // DVM_Create, so the next AddStatement fails and DVM_Create is not written.
    EXPECT_FALSE(reattached.Attach(m_outline, Find("pbInvoke")));
    EXPECT_EQ(0u, reattached.m_hParent) << "a refused attach leaves the block unbound";
    EXPECT_FALSE(reattached.AddStatement("Set nZ = 5"));
    EXPECT_EQ(before, Saved()) << "nothing goes into the block attached before";
}

TEST_F(KitMessageActions, FindStatementMovesTheInsertionPointToItsLevel) {
    // In DVM_Timer the Set line sits inside the While, which sits inside the If.
    CKActionBlock block(m_outline, Find("DVM_Timer"));
    // With these flags the text matches the nested Set line, and the insertion point moves to it,
    // two levels below the action.
    ASSERT_TRUE(block.FindStatement("nCount = nCount + 1", TRUE, FALSE, FALSE));
    HITEM nested = block.m_hInsertAfter;
    // The new statement lands beside the found line inside the While, so the loop ends up with two
    // children.
    ASSERT_TRUE(block.AddStatement("Set nStep = 2"));
    HITEM loop = HostGetParent(m_outline, nested);
    EXPECT_EQ(kind::While, HostGetItemKind(m_outline, loop));
    EXPECT_EQ((std::vector<Line>{{kind::Set, "nCount = nCount + 1"}, {kind::Set, "nStep = 2"}}),
              Children(loop));

    // No line holds this text, so FindStatement answers FALSE.
    EXPECT_FALSE(block.FindStatement("nothing like this", FALSE, TRUE, FALSE));
    // With all three flags TRUE the match is made on the While line's shown text, and the
    // insertion point moves to the loop item itself.
    EXPECT_TRUE(block.FindStatement("While nCount", TRUE, TRUE, TRUE)) << "by the line shown";
    EXPECT_EQ(loop, block.m_hInsertAfter);

    // The block's own item is tested first: what follows lands beside it.
    CKActionBlock click(m_outline, Find("DVM_Click"));
    // The block's own item matches, so the insertion point becomes DVM_Click itself and the parent
    // becomes the section above it.
    ASSERT_TRUE(click.FindStatement("DVM_Click", TRUE, FALSE, FALSE));
    ASSERT_TRUE(click.AddStatement("Set nOutside = 1"));
    // Nothing is added under DVM_Click: the new statement follows it as a sibling in the section
    // and becomes the insertion point.
    EXPECT_EQ(HostGetNextSibling(m_outline, Find("DVM_Click")), click.m_hInsertAfter);
    EXPECT_EQ(HostGetParent(m_outline, Find("DVM_Click")), click.m_hParent);
}

TEST_F(KitMessageActions, CreateFindDeleteAndTheirFailures) {
    CKWindow form(m_outline, Find("frmOrders"));
    CKMessageAction first, second, unnamed;
    // Two creations with the same name both succeed and give distinct items. A null comment writes
    // no comment line.
    ASSERT_TRUE(form.CreateMessageAction("DVM_Close", first, nullptr));
    ASSERT_TRUE(form.CreateMessageAction("DVM_Close", second, nullptr));
    EXPECT_NE(first.m_hItem, second.m_hItem) << "no look for an existing entry";
    EXPECT_TRUE(Children(first.m_hItem).empty()) << "no comment, no description";
    // An empty name is accepted; the item's text is empty while the comment still becomes its
    // description.
    ASSERT_TRUE(form.CreateMessageAction("", unnamed, "nameless"));
    EXPECT_STREQ("", unnamed.GetText());
    EXPECT_STREQ("nameless", unnamed.GetDescription());

    CKMessageAction untouched(m_outline, Find("DVM_Click"));
    // A failed lookup leaves the out object bound to DVM_Click as before.
    EXPECT_FALSE(form.FindMessageAction("DVM_Nothing", untouched));
    EXPECT_EQ(Find("DVM_Click"), untouched.m_hItem);
    // Each delete removes one DVM_Close. The two created ones go on the first two calls, and the
    // third finds none and returns FALSE.
    EXPECT_TRUE(form.DeleteMessageAction("DVM_Close"));
    EXPECT_TRUE(form.DeleteMessageAction("DVM_Close"));
    EXPECT_FALSE(form.DeleteMessageAction("DVM_Close"));

    std::string before = Saved();
    CKMessageAction refused;
    // Both refusals, on frmLocked's section with its #protected line and on frmBare with no
    // section at all, must leave the outline byte for byte as it was.
    EXPECT_FALSE(CKWindow(m_outline, Find("frmLocked")).CreateMessageAction("DVM_Create", refused,
                                                                           "protected"));
    EXPECT_FALSE(CKWindow(m_outline, Find("frmBare")).CreateMessageAction("DVM_Create", refused,
                                                                         nullptr));
    EXPECT_EQ(before, Saved());
    CKActionBlock block;
    // refused was never bound to an item, so asking for its block throws the refused kit error.
    ExpectKitError([&] { refused.GetActionBlock(block); },
                   "the block of a message action never attached");
    CKMessageAction paint;
    // DVM_Paint is a MessageFunction entry: the lookup finds it, but building an action block on
    // it throws.
    ASSERT_TRUE(form.FindMessageAction("DVM_Paint", paint)) << "the message action accepts it";
    ExpectKitError([&] { paint.GetActionBlock(block); }, "the block refuses that message action");
}

TEST_F(KitMessageActions, ListingsOfTheMessageActionsSection) {
    CKWindow form(m_outline, Find("frmOrders"));
    CStringList names(10);
    // The count covers both On and MessageFunction entries, four for frmOrders.
    EXPECT_EQ(4, form.GetMessageActionNames(names));
    std::vector<std::string> lines;
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
        lines.emplace_back(names.GetNext(pos));
    // Each name is the entry's kind and its name separated by a tab, in outline order.
    EXPECT_EQ((std::vector<std::string>{"On\tDVM_Create", "On\tDVM_Click", "On\tDVM_Timer",
                                        "MessageFunction\tDVM_Paint"}),
              lines);

    CKObjectList objects;
    // The object list is built by a factory that picks the class for each entry, so the
    // MessageFunction entry comes out as a CKFunction.
    EXPECT_EQ(4, form.GetMessageActions(objects));
    std::vector<std::string> classes;
    for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;)
        classes.emplace_back(objects.GetNext(pos)->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ((std::vector<std::string>{"CKMessageAction", "CKMessageAction", "CKMessageAction",
                                        "CKFunction"}),
              classes)
        << "the factory makes a function of the kind that is both";

    // Parentless popup controls are enough to receive the names; they are never shown.
    HWND list = CreateWindowExA(0, "LISTBOX", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                nullptr, nullptr);
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(list && combo);
    CListBox listBox;
    CComboBox comboBox;
    listBox.Attach(list);
    comboBox.Attach(combo);
    // With reset TRUE the controls are emptied before the four names go in.
    EXPECT_EQ(4, form.FillMessageActionList(&listBox, TRUE));
    EXPECT_EQ(4, form.FillMessageActionCombo(&comboBox, TRUE));
    // Without reset the same four names are appended to the combo, giving eight items.
    EXPECT_EQ(4, form.FillMessageActionCombo(&comboBox, FALSE));
    EXPECT_EQ(4, listBox.GetCount());
    EXPECT_EQ(8, comboBox.GetCount()) << "without reset the names are added";
    CString first;
    // The list shows the bare name, without the kind prefix that GetMessageActionNames adds.
    listBox.GetText(0, first);
    EXPECT_STREQ("DVM_Create", first);

    CKWindow bare(m_outline, Find("frmBare"));
    // A window without a MessageActions section answers -1, not 0, and so does an unbound window.
    EXPECT_EQ(-1, bare.GetMessageActionNames(names));
    EXPECT_EQ(-1, CKWindow().GetMessageActions(objects));
    EXPECT_EQ(-1, bare.FillMessageActionList(&listBox, TRUE));
    // The reset still empties the list box even though bare has no section to fill it from.
    EXPECT_EQ(0, listBox.GetCount());
    // The wrappers let go of the handles before the windows are destroyed, so they hold no
    // destroyed handle.
    listBox.Detach();
    comboBox.Detach();
    DestroyWindow(list);
    DestroyWindow(combo);
}

} // namespace
