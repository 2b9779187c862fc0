// Containers, the top-level window classes and child windows on the fixture
// that holds every kind: contents (nested containers included), functions,
// declarations, the enclosing top-level window and the design windows.
#include <string>
#include <vector>

#include "CStringList.h"
#include "FactoryOutline.h"
#include "KChildWindow.h"
#include "KFunction.h"
#include "KObjectList.h"
#include "KTopLevelWindows.h"
#include "KXDKException.h"
#include "KitFixture.h"

namespace {

using Names = std::vector<std::string>;

// Copies the strings in list order.
Names Lines(const CStringList& list) {
    Names lines;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        lines.push_back(std::string(list.GetNext(pos)));
    return lines;
}

// Collects the run-time class name of each object in list order.
Names Classes(const CObList& list) {
    Names classes;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        classes.push_back(list.GetNext(pos)->GetRuntimeClass()->m_lpszClassName);
    return classes;
}

class KitContainer : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(FactoryOutline().c_str());
        // Baseline for tests that must leave the outline exactly as loaded.
        m_original = Saved();
    }
    // Runs the body and answers whether it raised kit error 1000.
    template <typename Body> bool RaisesKitError(Body body) {
        // The result is false both when nothing is thrown and when a different kit error is
        // thrown. The exception is freed in either caught case, and other exception types
        // propagate.
        try {
            body();
        } catch (CKXDKException* e) {
            bool refused = e->m_nError == KIT_ERROR_KIND_REFUSED;
            e->Delete();
            return refused;
        }
        return false;
    }
    std::string m_original;
};

TEST_F(KitContainer, EachClassHasItsContentsAndFunctionsSections) {
    struct Case {
        CKContainer* container;
        int contents;
        int functions;
    };
    CKForm form(m_outline, Find("frmOrders"));
    CKDialog dialog(m_outline, Find("dlgFind"));
    CKTableWindow table(m_outline, Find("tblOrders"));
    CKChildTable childTable(m_outline, Find("ctLines"));
    CKMDIWindow mdi(m_outline, Find("mdiMain"));
    CKForm newerForm(m_outline, Find("frmNewer"));
    // Plain CKContainer wrappers on the same items give the same answers as the specific classes,
    // so each answer follows the item's kind, not the wrapper's class.
    CKContainer plainForm(m_outline, Find("frmOrders")), plainTable(m_outline, Find("tblOrders")),
        plainMdi(m_outline, Find("mdiMain")), nested(m_outline, Find("ctDetail")),
        windowClass(m_outline, Find("clsForm"));
    // A 0 means the item has no such section: frmNewer and the nested container ctDetail have no
    // functions section, and the window class clsForm has no contents section.
    for (Case c : {Case{&form, kind::Contents, kind::WindowFunctions},
                   Case{&dialog, kind::Contents, kind::WindowFunctions},
                   Case{&table, kind::TableContents, kind::WindowFunctions},
                   Case{&childTable, kind::TableContents, kind::WindowFunctions},
                   Case{&mdi, kind::MDIContents, kind::WindowFunctions},
                   Case{&newerForm, kind::Contents, 0},
                   Case{&plainForm, kind::Contents, kind::WindowFunctions},
                   Case{&plainTable, kind::TableContents, kind::WindowFunctions},
                   Case{&plainMdi, kind::MDIContents, kind::WindowFunctions},
                   Case{&nested, kind::Contents, 0}, Case{&windowClass, 0, kind::ClassFunctions}}) {
        EXPECT_EQ(c.contents, c.container->GetContentsSection()) << c.container->GetText();
        EXPECT_EQ(c.functions, c.container->GetFunctionsSection()) << c.container->GetText();
    }
}

TEST_F(KitContainer, ContentsListTheContainerFirstThenItsNestedContainer) {
    CKForm form(m_outline, Find("frmOrders"));
    CStringList names, lines;
    // The form's own entries come first, then dfDetail from its nested container.
    EXPECT_EQ(7, form.GetContentNames(names, TRUE, TRUE));
    EXPECT_EQ((Names{"dfCustNo", "cbRush", "txtCustomer", "pbSave", "ctLines", "ctNotes",
                     "dfDetail"}),
              Lines(names));
    // With both flags off the count is six, and lines take the kind-tab-name form.
    EXPECT_EQ(6, form.GetContentNames(lines, FALSE, FALSE));
    EXPECT_EQ("CheckBox\tcbRush", Lines(lines)[1]);

    CKObjectList objects;
    // Each content is wrapped in its kind's class. pbSave has no class of its own and stays a
    // plain CKItem.
    EXPECT_EQ(7, form.GetContents(objects, TRUE));
    EXPECT_EQ((Names{"CKDataField", "CKCheckBox", "CKBackgroundText", "CKItem", "CKChildTable",
                     "CKChildTable", "CKDataField"}),
              Classes(objects));

    CKItem out;
    EXPECT_TRUE(form.FindContent("ctLines", out));
    // FindContent searches only the form's own contents, while ContainsName also reaches the
    // nested container.
    EXPECT_FALSE(form.FindContent("dfDetail", out)) << "the nested container's are not found here";
    EXPECT_TRUE(form.ContainsName("dfDetail"));
    EXPECT_FALSE(form.ContainsName("DFDETAIL")) << "names compare case by case";
    EXPECT_FALSE(form.ContainsName("colItem")) << "a child table's columns are its own";
    EXPECT_FALSE(form.ContainsName(nullptr));
    EXPECT_TRUE(form.ContainsItem(out));

    CKChildTable lines2(m_outline, Find("ctLines"));
    CStringList columns;
    // The same list receives both calls, so the columns of the child table and the MDI window's
    // content accumulate in order.
    EXPECT_EQ(1, lines2.GetContentNames(columns, TRUE, TRUE));
    EXPECT_EQ(1, CKMDIWindow(m_outline, Find("mdiMain")).GetContentNames(columns, TRUE, TRUE));
    EXPECT_EQ((Names{"colItem", "txtStatus"}), Lines(columns));
    // A window without a contents section lists nothing.
    CStringList none;
    // The -1 failure adds nothing to the list.
    EXPECT_EQ(-1, CKDialog(m_outline, Find("dlgNewer")).GetContentNames(none, TRUE, TRUE));
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(KitContainer, AnEmptyNameIsInNoContainerThoughAChildHasNone) {
    CKForm form(m_outline, Find("frmOrders"));
    HITEM contents = HostFindSubItem(m_outline, form.m_hItem, kind::Contents, 1);
    // A data field with an empty name is added, yet an empty name still matches nothing.
    ASSERT_NE(0u, MervikAddItem(m_outline, contents, kind::DataField, ""));
    EXPECT_FALSE(form.ContainsName(""));
}

TEST_F(KitContainer, FunctionsGoToTheSectionOfTheContainersKind) {
    CKForm form(m_outline, Find("frmOrders"));
    CKFunction made(0, 0);
    // In a form the new function goes under the WindowFunctions section.
    ASSERT_TRUE(form.CreateFunction("Recount", made, nullptr));
    EXPECT_EQ(HostFindSubItem(m_outline, form.m_hItem, kind::WindowFunctions, 1),
              HostGetParent(m_outline, made.m_hItem));
    CKObjectList functions;
    // The count includes the new function and one the form already had.
    EXPECT_EQ(2, form.GetFunctions(functions));
    CKItem out;
    EXPECT_TRUE(form.FindFunction("Recount", out));
    EXPECT_TRUE(form.DeleteFunction("Recount"));

    CKContainer nested(m_outline, Find("ctDetail"));
    // The nested container has no functions section, so the function is placed directly under the
    // container item.
    ASSERT_TRUE(nested.CreateFunction("Inner", made, nullptr));
    EXPECT_EQ(nested.m_hItem, HostGetParent(m_outline, made.m_hItem)) << "directly under it";
    EXPECT_TRUE(nested.DeleteFunction("Inner"));

    CKContainer windowClass(m_outline, Find("clsForm"));
    // In a window class the function joins the section that already holds Open.
    ASSERT_TRUE(windowClass.CreateFunction("Close", made, nullptr));
    EXPECT_EQ(HostGetParent(m_outline, MervikFindItemByName(m_outline, "Open")),
              HostGetParent(m_outline, made.m_hItem));
    EXPECT_TRUE(windowClass.FindFunction("Open", out));
    EXPECT_TRUE(windowClass.DeleteFunction("Close"));
    EXPECT_FALSE(windowClass.DeleteFunction("Close"));
    // Every created function was deleted again, so the outline matches the loaded one.
    EXPECT_EQ(m_original, Saved());
}

TEST_F(KitContainer, DeclarationsAreTheWindowsVariables) {
    CKForm form(m_outline, Find("frmOrders"));
    CStringList names;
    // The text is type, tab and name. dlgFind has no declarations, so it answers -1.
    EXPECT_EQ(1, form.GetDeclarationNames(names, FALSE));
    EXPECT_EQ((Names{"Number\tnShown"}), Lines(names));
    CKObjectList declarations;
    EXPECT_EQ(1, form.GetDeclarations(declarations));
    EXPECT_EQ((Names{"CKVariable"}), Classes(declarations));
    EXPECT_EQ(-1, CKDialog(m_outline, Find("dlgFind")).GetDeclarations(declarations));
}

// A container that carries the nested-container number as a property of its
// own line is not its own nested container: the listing ends.
TEST_F(KitContainer, AContainerIsNeverItsOwnNestedContainer) {
    HITEM nestedItem = Find("ctDetail");
    // Puts the nested-container number on ctDetail's own line.
    ASSERT_TRUE(HostSetItemProperty(m_outline, nestedItem, kind::NestedContainer, "1", 1));
    CKContainer nested(m_outline, nestedItem), found;
    EXPECT_FALSE(nested.FindNestedContainer(found));
    CStringList names;
    // Only ctDetail's own content is listed, and the form's listing of seven is unchanged.
    EXPECT_EQ(1, nested.GetContentNames(names, TRUE, TRUE));
    EXPECT_FALSE(nested.ContainsName("nowhere"));
    CKObjectList objects;
    EXPECT_EQ(7, CKForm(m_outline, Find("frmOrders")).GetContents(objects, TRUE));
}

TEST_F(KitContainer, KindChecksOfTheWindowClasses) {
    struct Case {
        int itemKind;
        const char* accepting; // the classes that accept it, by initial
    };
    // F form, D dialog, T table, C child table, M MDI, K container, W child window
    for (Case c : {Case{kind::FormWindow, "FK"}, Case{kind::FormWindow2, "F"},
                   Case{kind::DialogBox, "DK"}, Case{kind::DialogBox2, "D"},
                   Case{kind::TableWindow, "TK"}, Case{kind::TableWindow2, "T"},
                   Case{kind::TableWindow3, "T"}, Case{kind::TableWindow4, "T"},
                   Case{kind::ChildTable, "CKW"}, Case{kind::ChildTableWindow, "C"},
                   Case{kind::MDIWindow, "MK"}, Case{kind::MDIWindow2, "M"},
                   Case{kind::NestedContainer, "K"}, Case{kind::FormWindowClass, "K"},
                   Case{kind::WindowClass288, "K"}, Case{kind::WindowClass290, ""},
                   Case{kind::DataField, "W"}, Case{kind::GroupBox, "W"},
                   Case{kind::CustomControl, "W"}, Case{kind::Function, ""}}) {
        // Initials are appended in a fixed order (F, D, T, C, M, K, W), so each expected string
        // must list its classes in that order. Every wrapper is built without an outline, so only
        // the kind decides.
        std::string accepting;
        if (CKForm(0, 0).IsValidKind(c.itemKind))
            accepting += 'F';
        if (CKDialog(0, 0).IsValidKind(c.itemKind))
            accepting += 'D';
        if (CKTableWindow(0, 0).IsValidKind(c.itemKind))
            accepting += 'T';
        if (CKChildTable(0, 0).IsValidKind(c.itemKind))
            accepting += 'C';
        if (CKMDIWindow(0, 0).IsValidKind(c.itemKind))
            accepting += 'M';
        if (CKContainer().IsValidKind(c.itemKind))
            accepting += 'K';
        if (CKChildWindow(0, 0).IsValidKind(c.itemKind))
            accepting += 'W';
        EXPECT_EQ(c.accepting, accepting) << c.itemKind;
    }
    // Exactly one of the three field classes accepts each of these kinds.
    for (int itemKind : {kind::DataField, kind::CheckBox, kind::BackgroundText})
        EXPECT_EQ(1, CKDataField(0, 0).IsValidKind(itemKind) +
                         CKCheckBox(0, 0).IsValidKind(itemKind) +
                         CKBackgroundText(0, 0).IsValidKind(itemKind));

    CKDataField field(m_outline, Find("dfCustNo"));
    // Assignment stores the handle before the kind check throws, so a refused assignment leaves
    // the new handle in place.
    EXPECT_TRUE(RaisesKitError([&] { field = CKItem(m_outline, Find("cbRush")); }));
    EXPECT_EQ(Find("cbRush"), field.m_hItem) << "assigned before the check";
    CKChildWindow child(m_outline, Find("dfCustNo"));
    // A generic child window accepts any child window kind, including a check box.
    EXPECT_FALSE(RaisesKitError([&] { child = CKItem(m_outline, Find("cbRush")); }));
    CKForm form(m_outline, Find("frmOrders"));
    EXPECT_TRUE(RaisesKitError([&] { form = CKItem(m_outline, Find("dlgFind")); }));
    // A failed attach leaves the form invalid rather than keeping its old item.
    EXPECT_FALSE(form.Attach(m_outline, Find("tblOrders")));
    EXPECT_FALSE(form.IsValid());
}

TEST_F(KitContainer, AChildWindowLooksInTheTopLevelWindowThatHoldsIt) {
    CKDataField custNo(m_outline, Find("dfCustNo")), detail(m_outline, Find("dfDetail"));
    CKItem pattern(m_outline, Find("dfPattern")), rush(m_outline, Find("cbRush"));
    // The search climbs to the top-level window and covers its nested containers and child tables.
    // A field of another top-level window is not found.
    EXPECT_TRUE(custNo.TopWindowContains(detail)) << "in the form's nested container";
    EXPECT_TRUE(detail.TopWindowContains(rush)) << "up through the nested container";
    EXPECT_FALSE(custNo.TopWindowContains(pattern)) << "a field of the dialog";
    EXPECT_TRUE(CKDataField(m_outline, Find("dfPattern")).TopWindowContains(pattern));
    EXPECT_TRUE(CKDataField(m_outline, Find("colItem")).TopWindowContains(rush))
        << "from a child table's column to its form";

    // A data field placed under a function has no top-level window, so nothing is found. The field
    // is removed again afterwards.
    HITEM loose = MervikAddItem(m_outline, Find("ShowCount"), kind::DataField, "dfLoose");
    EXPECT_FALSE(CKDataField(m_outline, loose).TopWindowContains(rush)) << "no window holds it";
    EXPECT_TRUE(HostDeleteItem(m_outline, loose));

    CKDataField newer(m_outline, Find("dfNewer"));
    EXPECT_TRUE(RaisesKitError([&] { newer.TopWindowContains(rush); }))
        << "a container object refuses the newer form window";
}

// Each container kind gets design windows, its child windows inside it.
TEST_F(KitContainer, TableDialogMdiAndChildTableWindowsHaveDesignWindows) {
    struct Case {
        const char* top;
        const char* child;
    };
    for (Case c : {Case{"tblOrders", "colOrderNo"}, Case{"dlgFind", "dfPattern"},
                   Case{"mdiMain", "txtStatus"}, Case{"frmOrders", "colItem"},
                   Case{"frmNewer", "dfNewer"}}) {
        // The returned handle must be the one the top-level item reports.
        HWND top = MervikOpenDesignWindows(m_outline, Find(c.top));
        ASSERT_TRUE(IsWindow(top)) << c.top;
        EXPECT_EQ(top, CKWindow(m_outline, Find(c.top)).GetWindowHandle()) << c.top;
        HWND child = CKWindow(m_outline, Find(c.child)).GetWindowHandle();
        ASSERT_TRUE(IsWindow(child)) << c.child;
        // The holder is the item two levels up, past the contents section. The child's window
        // parent is that holder's window, which for colItem is the child table ctLines, not the
        // form.
        HITEM holder = HostGetParent(m_outline, HostGetParent(m_outline, Find(c.child)));
        EXPECT_EQ(HostGetItemWindow(m_outline, holder), GetParent(child))
            << c.child << " sits in the window of the container that holds it";
        EXPECT_TRUE(IsChild(top, child)) << c.child;
    }
    HWND childTable = CKWindow(m_outline, Find("ctLines")).GetWindowHandle();
    ASSERT_TRUE(IsWindow(childTable));
    EXPECT_EQ(childTable, GetParent(HostGetItemWindow(m_outline, Find("colItem"))));

    // A column added to an open table gets its window there on rebuild.
    HITEM contents = HostGetParent(m_outline, Find("colOrderNo"));
    // The new column has no window until it is rebuilt. It is deleted again afterwards.
    HITEM added = MervikAddItem(m_outline, contents, kind::DataField, "colAdded");
    HWND addedWindow = HostRebuildItemWindow(m_outline, added);
    ASSERT_TRUE(IsWindow(addedWindow));
    EXPECT_EQ(HostGetItemWindow(m_outline, Find("tblOrders")), GetParent(addedWindow));
    EXPECT_TRUE(HostDeleteItem(m_outline, added));
}

} // namespace
