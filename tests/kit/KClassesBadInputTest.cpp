// Bad input to the container, child-window, class-definition and application
// classes: each operation on an empty object, on an object whose item was
// deleted and on an object whose attach to an item of a refused kind failed
// answers its failure result and changes nothing.
#include <functional>
#include <string>

#include "CComboBox.h"
#include "CListBox.h"
#include "CStringList.h"
#include "FactoryOutline.h"
#include "KActionBlock.h"
#include "KApplication.h"
#include "KChildWindow.h"
#include "KClassDefinition.h"
#include "KFunction.h"
#include "KLibrary.h"
#include "KMessageAction.h"
#include "KObjectList.h"
#include "KTopLevelWindows.h"
#include "KWindow.h"
#include "KitFixture.h"

namespace {

// One call to check. name labels a failure message, call runs the operation and returns its result
// as an int, and failure is the result expected from an object that cannot work.
struct Operation {
    const char* name;
    std::function<int()> call;
    int failure;
};

// Loads the factory outline and sets up a hidden list box and a drop-down-list combo box. They are
// attached to wrappers so the Fill operations have real controls to write into.
class KitBadInput : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(FactoryOutline().c_str());
        m_listWindow = CreateWindowExA(0, "LISTBOX", "", WS_POPUP, 0, 0, 100, 100, nullptr,
                                       nullptr, nullptr, nullptr);
        m_comboWindow = CreateWindowExA(0, "COMBOBOX", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100,
                                        100, nullptr, nullptr, nullptr, nullptr);
        m_list.Attach(m_listWindow);
        m_combo.Attach(m_comboWindow);
    }
    // The wrappers let go of their handles before the windows are destroyed. The base teardown
    // runs last, after this fixture's own resources are freed.
    void TearDown() override {
        m_list.Detach();
        m_combo.Detach();
        DestroyWindow(m_listWindow);
        DestroyWindow(m_comboWindow);
        KitFixture::TearDown();
    }
    // The object's item is deleted behind its back: its handle is stale.
    void DeleteItemOf(const CKItem& object) { EXPECT_TRUE(HostDeleteItem(m_outline, object.m_hItem)); }
    // Runs the operations in the order given on the same object and compares each result with its
    // failure value. The saved text is taken before the first call and checked after the last, so
    // any operation that changed the outline fails the object's check.
    void Expect(const char* object, const std::vector<Operation>& operations) {
        std::string before = Saved();
        for (const Operation& operation : operations)
            EXPECT_EQ(operation.failure, operation.call()) << object << ": " << operation.name;
        EXPECT_EQ(before, Saved()) << object;
    }

    // Count and fill operations fail with -1; create, find, contain and delete operations fail
    // with 0. The GetFunctions value can be overridden for a container whose function listing
    // fails differently. c is captured by reference, so it must outlive the returned vector.
    // function and item are captured by copy, and dfCustNo is looked up now, while it still
    // exists.
    std::vector<Operation> ContainerOperations(CKContainer& c, int functionsFailure = -1) {
        CKFunction function(0, 0);
        CKItem item(m_outline, Find("dfCustNo"));
        return {
            {"CreateFunction", [&c, function]() mutable { return c.CreateFunction("f", function, "d"); }, 0},
            {"GetContentNames", [&c] { CStringList l; return c.GetContentNames(l, TRUE, TRUE); }, -1},
            {"GetContents", [&c] { CKObjectList l; return c.GetContents(l, TRUE); }, -1},
            {"GetFunctions", [&c] { CKObjectList l; return c.GetFunctions(l); }, functionsFailure},
            {"FillDeclarationCombo", [this, &c] { return c.FillDeclarationCombo(&m_combo, TRUE); }, -1},
            {"FillDeclarationList", [this, &c] { return c.FillDeclarationList(&m_list, TRUE, TRUE); }, -1},
            {"GetDeclarationNames", [&c] { CStringList l; return c.GetDeclarationNames(l, TRUE); }, -1},
            {"GetDeclarations", [&c] { CKObjectList l; return c.GetDeclarations(l); }, -1},
            {"FindContent", [&c] { CKItem o; return c.FindContent("dfCustNo", o); }, 0},
            {"FindFunction", [&c] { CKItem o; return c.FindFunction("Refresh", o); }, 0},
            {"ContainsItem", [&c, item]() mutable { return c.ContainsItem(item); }, 0},
            {"ContainsName", [&c] { return c.ContainsName("dfCustNo"); }, 0},
            {"DeleteFunction", [&c] { return c.DeleteFunction("Refresh"); }, 0},
            {"FindNestedContainer", [&c] { CKContainer o; return c.FindNestedContainer(o); }, 0},
        };
    }

    // Follows the same convention as the container operations: -1 for counts and fills, 0
    // otherwise. clsRecord is looked up before any call runs. GetDescriptionText is reported as
    // its length, so its failure value 0 means an empty text.
    std::vector<Operation> ClassOperations(CKClassDefinition& d) {
        CKItem base(m_outline, Find("clsRecord"));
        return {
            {"IsKindOfClass", [&d] { return d.IsKindOfClass("clsRecord"); }, 0},
            {"AddBaseClass", [&d, base]() mutable { return d.AddBaseClass(base, TRUE); }, 0},
            {"AddBaseClassName", [&d] { return d.AddBaseClassName("clsRecord", FALSE); }, 0},
            {"CreateSectionItem", [&d] { return d.CreateSectionItem("x", kind::Comment, kind::ClassFunctions, nullptr); }, 0},
            {"CreateVariable", [&d] { return d.CreateVariable("v", "Number", kind::WindowVariables, "d"); }, 0},
            {"CreateFunction", [&d] { CKFunction f(0, 0); return d.CreateFunction("f", f, nullptr); }, 0},
            {"FillBaseClassCombo", [this, &d] { return d.FillBaseClassCombo(&m_combo, 0); }, -1},
            {"FillBaseClassList", [this, &d] { return d.FillBaseClassList(&m_list, TRUE); }, -1},
            {"GetBaseClassNames", [&d] { CStringList l; return d.GetBaseClassNames(l); }, -1},
            {"GetBaseClasses", [&d] { CKObjectList l; return d.GetBaseClasses(l); }, -1},
            {"FillCombo", [this, &d] { return d.FillCombo(&m_combo, kind::ClassFunctions, 0, TRUE); }, -1},
            {"FillList", [this, &d] { return d.FillList(&m_list, kind::ClassFunctions, 0, TRUE, TRUE); }, -1},
            {"GetItemLines", [&d] { CStringList l; return d.GetItemLines(l, kind::ClassFunctions, 0); }, -1},
            {"GetItems", [&d] { CKObjectList l; return d.GetItems(l, kind::ClassFunctions, 0); }, -1},
            {"FillFunctionCombo", [this, &d] { return d.FillFunctionCombo(&m_combo, TRUE); }, -1},
            {"FillFunctionList", [this, &d] { return d.FillFunctionList(&m_list, TRUE); }, -1},
            {"GetFunctionNames", [&d] { CStringList l; return d.GetFunctionNames(l); }, -1},
            {"GetFunctions", [&d] { CKObjectList l; return d.GetFunctions(l); }, -1},
            {"GetDescriptionText", [&d] { return int(d.GetDescriptionText().GetLength()); }, 0},
            {"FindFunction", [&d] { CKItem o; return d.FindFunction("Open", o); }, 0},
            {"FindSectionItem", [&d] { CKItem o; return d.FindSectionItem("Open", o, kind::ClassFunctions); }, 0},
            {"UpdateDefinition", [&d] { return d.UpdateDefinition(); }, 0},
            {"IsGroupClass", [&d] { return d.IsGroupClass(); }, 0},
            {"DeleteBaseClass", [&d] { return d.DeleteBaseClass("clsDocument"); }, 0},
            {"DeleteFunction", [&d] { return d.DeleteFunction("Open"); }, 0},
            {"DeleteItem", [&d] { return d.DeleteItem("Open", kind::ClassFunctions); }, 0},
        };
    }

    // Covers the create, find, delete and list calls for the application's classes, constants,
    // functions, libraries, top-level windows and variables. The "by type" entries pass a type
    // name string instead of a kind constant.
    std::vector<Operation> ApplicationOperations(CKApplication& a) {
        return {
            {"CreateClass", [&a] { return a.CreateClass("c", kind::GeneralClass, "d"); }, 0},
            {"CreateClass by type", [&a] { return a.CreateClass("c", "General Class", nullptr); }, 0},
            {"FindClass", [&a] { CKItem o; return a.FindClass("clsOrder", o); }, 0},
            {"DeleteClass", [&a] { return a.DeleteClass("clsOrder"); }, 0},
            {"CreateConstant", [&a] { return a.CreateConstant("C", "Number", "1", nullptr); }, 0},
            {"CreateSystemConstant", [&a] { return a.CreateSystemConstant("C", kind::NumberDeclaration, "1", nullptr); }, 0},
            {"FindConstant", [&a] { CKItem o; return a.FindConstant("EPOCH", o, 0); }, 0},
            {"DeleteConstant", [&a] { return a.DeleteConstant("EPOCH", 0); }, 0},
            {"CreateFunction", [&a] { CKFunction f(0, 0); return a.CreateFunction("f", f, nullptr); }, 0},
            {"FillFunctionCombo", [this, &a] { return a.FillFunctionCombo(&m_combo, 0); }, -1},
            {"FillFunctionList", [this, &a] { return a.FillFunctionList(&m_list, TRUE); }, -1},
            {"GetFunctionNames", [&a] { CStringList l; return a.GetFunctionNames(l); }, -1},
            {"GetFunctions", [&a] { CKObjectList l; return a.GetFunctions(l); }, -1},
            {"FindFunction", [&a] { CKItem o; return a.FindFunction("ShowCount", o); }, 0},
            {"DeleteFunction", [&a] { return a.DeleteFunction("ShowCount"); }, 0},
            {"CreateLibrary", [&a] { return a.CreateLibrary("x.lib", kind::LibraryInclude, nullptr, 0); }, 0},
            {"FillLibraryCombo", [this, &a] { return a.FillLibraryCombo(&m_combo, TRUE); }, -1},
            {"FillLibraryList", [this, &a] { return a.FillLibraryList(&m_list, TRUE); }, -1},
            {"GetLibraryNames", [&a] { CStringList l; return a.GetLibraryNames(l); }, -1},
            {"GetLibraries", [&a] { CKObjectList l; return a.GetLibraries(l); }, -1},
            {"FindLibrary", [&a] { CKItem o; return a.FindLibrary("orders.lib", o); }, 0},
            {"RefreshLibraries", [&a] { return a.RefreshLibraries(); }, 0},
            {"DeleteLibrary", [&a] { return a.DeleteLibrary("orders.lib"); }, 0},
            {"CreateTopLevelWindow", [&a] { return a.CreateTopLevelWindow("w", kind::FormWindow, nullptr, nullptr); }, 0},
            {"CreateTopLevelWindow by type", [&a] { return a.CreateTopLevelWindow("Form Window", "w"); }, 0},
            {"FindTopLevelWindow", [&a] { CKItem o; return a.FindTopLevelWindow("dlgFind", o); }, 0},
            {"DeleteTopLevelWindow", [&a] { return a.DeleteTopLevelWindow("dlgFind"); }, 0},
            {"CreateVariable", [&a] { return a.CreateVariable("v", kind::NumberDeclaration, nullptr); }, 0},
            {"CreateVariable by type", [&a] { return a.CreateVariable("v", "clsOrder", nullptr); }, 0},
            {"FindVariable", [&a] { CKItem o; return a.FindVariable("nTotal", o); }, 0},
            {"DeleteVariable", [&a] { return a.DeleteVariable("nTotal"); }, 0},
            {"GetFormNames", [&a] { CStringList l; return a.GetFormNames(l); }, -1},
            {"SetDescription", [&a] { return a.SetDescription("x"); }, 0},
        };
    }

    HWND m_listWindow = nullptr, m_comboWindow = nullptr;
    CListBox m_list;
    CComboBox m_combo;
};

// Checks four unusable containers: a default-constructed one, a form built on handles 0 and 0, a
// form whose attach to a data field failed, and a dialog whose item was deleted.
TEST_F(KitBadInput, ContainersAnswerTheirFailureResults) {
    CKContainer empty;
    Expect("empty container", ContainerOperations(empty));
    CKForm noHandles(0, 0);
    Expect("form without handles", ContainerOperations(noHandles));
    CKForm refused(0, 0);
    // The refused attach answers false and leaves the form unusable.
    EXPECT_FALSE(refused.Attach(m_outline, Find("dfCustNo")));
    Expect("form refused a data field", ContainerOperations(refused));
    CKDialog deleted(m_outline, Find("dlgFind"));
    DeleteItemOf(deleted);
    Expect("deleted dialog", ContainerOperations(deleted));
    // A plain container lists no contents, as the window classes do, though
    // the host no longer reports the kind that gives its contents section.  A
    // nested container has no functions section: it lists its own children
    // there, of which a deleted item has none.
    CKContainer deletedNested(m_outline, Find("ctDetail"));
    DeleteItemOf(deletedNested);
    // Passes 0 as the GetFunctions failure value, for the reason given above.
    Expect("deleted nested container", ContainerOperations(deletedNested, 0));
}

// The window base and the code items on handles the host no longer knows.
TEST_F(KitBadInput, WindowsAndCodeItemsOfADeletedItemAnswerTheirFailureResults) {
    // The objects are built while their items exist. other stays alive, so only the target side of
    // CopyDataType is stale.
    CKWindow window(m_outline, Find("dfCustNo")), other(m_outline, Find("cbRush"));
    CKFunction function(m_outline, Find("ShowCount"));
    CKMessageAction action(m_outline, Find("DVM_Create"));
    CKActionBlock block;
    // The block is fetched while the action still exists. Deleting the action afterwards leaves
    // the block on an item the host no longer knows.
    ASSERT_TRUE(action.GetActionBlock(block));
    CKLibrary library(m_outline, Find("orders.lib"));
    // Deletes each item through a common CKItem pointer, so one call covers all four objects.
    for (CKItem* item : std::initializer_list<CKItem*>{&window, &function, &action, &library})
        DeleteItemOf(*item);
    Expect("deleted window",
           {
               {"CreateMessageAction", [&] { CKMessageAction o; return window.CreateMessageAction("DVM_Click", o, nullptr); }, 0},
               {"FillMessageActionCombo", [&] { return window.FillMessageActionCombo(&m_combo, TRUE); }, -1},
               {"FillMessageActionList", [&] { return window.FillMessageActionList(&m_list, TRUE); }, -1},
               {"GetMessageActionNames", [&] { CStringList l; return window.GetMessageActionNames(l); }, -1},
               {"GetMessageActions", [&] { CKObjectList l; return window.GetMessageActions(l); }, -1},
               {"GetDimension", [&] { int p = 0; return window.GetDimension(kind::Width, &p); }, 0},
               {"GetDataType", [&] { return window.GetDataType(); }, 0},
               {"GetMaxDataLength", [&] { return window.GetMaxDataLength(); }, MAXLENGTH_UNREADABLE},
               {"FindMessageAction", [&] { CKMessageAction o; return window.FindMessageAction("DVM_Create", o); }, 0},
               {"GetTitle", [&] { CString t; return window.GetTitle(t); }, 0},
               {"DeleteMessageAction", [&] { return window.DeleteMessageAction("DVM_Create"); }, 0},
               {"CopyDataType", [&] { return window.CopyDataType(other); }, 0},
               {"SetDataTypeName", [&] { return window.SetDataTypeName("String"); }, 0},
               {"SetDataType", [&] { return window.SetDataType(kind::NumberDeclaration); }, 0},
               {"SetMaxDataLength", [&] { return window.SetMaxDataLength(10); }, 0},
               {"SetDimension", [&] { return window.SetDimension(kind::Width, 40, TRUE); }, 0},
               {"SetTitle", [&] { return window.SetTitle("x"); }, 0},
               {"SizeToDataLength", [&] { return window.SizeToDataLength(5, 0, 10, 0); }, 0},
               {"SizeToChars", [&] { return window.SizeToChars(10, 0); }, 0},
               {"GetContainerWindow", [&] { CKWindow o; return window.GetContainerWindow(o, TRUE); }, 0},
           });
    // Every parameter, return-type, section and variable call on the deleted function must fail
    // and leave the outline unchanged.
    Expect("deleted function",
           {
               {"GetActions", [&] { CKActionBlock o; return function.GetActions(o); }, 0},
               {"CreateParameter", [&] { return function.CreateParameter("p", "Number", nullptr); }, 0},
               {"CreateParameterOfKind", [&] { return function.CreateParameterOfKind("p", kind::NumberDeclaration, nullptr); }, 0},
               {"FindParameter", [&] { CKItem o; return function.FindParameter("nCount", o); }, 0},
               {"DeleteParameter", [&] { return function.DeleteParameter("nCount"); }, 0},
               {"GetReturnItem", [&] { CKItem o; return function.GetReturnItem(o); }, 0},
               {"GetReturnType", [&] { int k = 0; return function.GetReturnType(&k); }, 0},
               {"GetReturnTypeName", [&] { CString n; return function.GetReturnTypeName(n); }, 0},
               {"SetReturnType", [&] { return function.SetReturnType(kind::NumberDeclaration); }, 0},
               {"SetReturnTypeName", [&] { return function.SetReturnTypeName("Number"); }, 0},
               {"CreateSectionItem", [&] { return function.CreateSectionItem("x", kind::Comment, kind::Actions, nullptr); }, 0},
               {"CreateVariable", [&] { return function.CreateVariable("v", "Number", kind::LocalVariables, nullptr); }, 0},
               {"FillCombo", [&] { return function.FillCombo(&m_combo, kind::LocalVariables, 0, TRUE); }, -1},
               {"FillList", [&] { return function.FillList(&m_list, kind::LocalVariables, 0, TRUE, TRUE); }, -1},
               {"GetItemLines", [&] { CStringList l; return function.GetItemLines(l, kind::LocalVariables, 0); }, -1},
               {"GetItems", [&] { CKObjectList l; return function.GetItems(l, kind::LocalVariables, 0); }, -1},
               {"FindVariable", [&] { CKItem o; return function.FindVariable("sText", o, 0); }, 0},
               {"DeleteVariable", [&] { return function.DeleteVariable("sText", 0); }, 0},
           });
    // The block and the library share one Expect, since each has few operations.
    Expect("the block of a deleted message action, a deleted library",
           {
               {"AddStatement", [&] { return block.AddStatement("Set nCount = 1"); }, 0},
               {"FindStatement", [&] { return block.FindStatement("nCount", FALSE, TRUE, FALSE); }, 0},
               {"Refresh", [&] { return library.Refresh(); }, 0},
           });
}

// TopWindowContains answers false in four cases: an object without handles, an object over a form
// window, an object whose item was deleted, and a lookup for an empty item.
TEST_F(KitBadInput, ChildWindowsFindNoTopLevelWindow) {
    CKItem rush(m_outline, Find("cbRush"));
    EXPECT_FALSE(CKDataField(0, 0).TopWindowContains(rush));
    EXPECT_FALSE(CKCheckBox(m_outline, Find("frmOrders")).TopWindowContains(rush))
        << "over a form window, which no window holds";
    CKBackgroundText deleted(m_outline, Find("txtCustomer"));
    DeleteItemOf(deleted);
    EXPECT_FALSE(deleted.TopWindowContains(rush));
    CKItem empty;
    EXPECT_FALSE(CKDataField(m_outline, Find("dfCustNo")).TopWindowContains(empty))
        << "an empty item has an empty name, which no child window has";
}

// Checks three unusable class definitions: a default-constructed one, one whose attach to a data
// field failed, and one whose item was deleted.
TEST_F(KitBadInput, ClassDefinitionsAnswerTheirFailureResults) {
    CKClassDefinition empty;
    Expect("empty class definition", ClassOperations(empty));
    CKClassDefinition refused;
    EXPECT_FALSE(refused.Attach(m_outline, Find("dfCustNo")));
    Expect("class definition refused a data field", ClassOperations(refused));
    CKClassDefinition deleted(m_outline, Find("clsForm"));
    DeleteItemOf(deleted);
    Expect("deleted class definition", ClassOperations(deleted));
    // A form window is refused as well, so empty stays unattached.
    EXPECT_FALSE(empty.Attach(m_outline, Find("frmOrders")));

    // A section-244 entry of another kind is no class to derive from.
    HITEM classes = HostGetParent(m_outline, Find("clsOrder"));
    // The odd entry sits in the same section as clsOrder but has another kind. The instance below
    // names it as its class.
    HITEM odd = MervikAddItem(m_outline, classes, kind::BaseClassName, "clsOdd");
    HITEM variables = HostGetParent(m_outline, Find("nTotal"));
    HITEM instance = MervikAddItem(m_outline, variables, kind::ClassInstance, "objOdd");
    // Sets the class name that the instance reports.
    ASSERT_TRUE(HostSetItemClass(m_outline, instance, "clsOdd"));
    CKItem oddInstance(m_outline, instance);
    // The instance still matches the class name it carries, but no ancestor is found through the
    // odd entry.
    EXPECT_TRUE(oddInstance.IsKindOfClass("clsOdd"));
    EXPECT_FALSE(oddInstance.IsKindOfClass("clsRecord"));
    CKClassDefinition definition;
    // FindClass does not accept the odd entry as a class definition.
    EXPECT_FALSE(CKApplication(m_outline).FindClass("clsOdd", definition));
    // Both added items are deleted so they do not stay in the fixture outline.
    EXPECT_TRUE(HostDeleteItem(m_outline, odd));
    EXPECT_TRUE(HostDeleteItem(m_outline, instance));
}

// Checks three applications that are none: one over outline 0, one whose root item was deleted,
// and one whose attach to a form window failed.
TEST_F(KitBadInput, AnApplicationThatIsNoneAnswersItsFailureResults) {
    CKApplication none(0);
    Expect("application of outline 0", ApplicationOperations(none));
    // A second outline is loaded from the same text, so deleting its application item leaves the
    // fixture's outline untouched. A zero result means the load failed.
    HOUTLINE other = MervikLoadOutlineText(FactoryOutline().c_str(), nullptr, nullptr, 0);
    ASSERT_NE(0u, other);
    CKApplication moved(other);
    ASSERT_TRUE(HostDeleteItem(other, moved.m_hItem));
    Expect("application whose item was deleted", ApplicationOperations(moved));
    CKApplication refused(0);
    // The refused attach answers false and leaves the application on outline 0.
    EXPECT_FALSE(refused.Attach(m_outline, Find("frmOrders")));
    Expect("application refused a form window", ApplicationOperations(refused));
    // The second outline is closed only after every check has run on it.
    HostCloseOutline(other);
}

} // namespace
