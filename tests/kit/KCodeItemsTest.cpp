// Functions, variables, constants and library includes, the kit classes the
// item factory makes for them, and their run-time class records.
#include <memory>
#include <string>
#include <vector>

#include "CComboBox.h"
#include "CListBox.h"
#include "CStringList.h"
#include "KActionBlock.h"
#include "KConstant.h"
#include "KFactory.h"
#include "KFunction.h"
#include "KLibrary.h"
#include "KMessageAction.h"
#include "KObjectList.h"
#include "KVariable.h"
#include "KWindow.h"
#include "KXDKException.h"
#include "KitFixture.h"
#include "OutlineLines.h"

namespace {

// Indentation of two spaces marks each level. The functions cover each case the tests need:
// fnEmpty has all five sections empty, fnFull fills every one, fnCommentsOnly has only a Returns
// section holding a comment, fnNoSections has no sections, and mfTimer is a message function with
// only Actions. The PropertyLine call puts a ClassName property of clsOrder into the line after
// oCurrent.
std::string CodeOutline() {
    return "Application Code\n"
           "  Libraries\n"
           "    Include orders.lib\n"
           "    DynamicInclude\n"
           "  SystemConstants\n"
           "    String sVersion\n"
           "  Constants\n"
           "    Number nMaxOrders\n"
           "  Variables\n"
           "    Number nTotal\n"
           "    Boolean bDone\n"
           "    WindowHandle hWndMain\n"
           "    Instance oCurrent\n" +
           PropertyLine(3, kind::ClassName, "clsOrder") +
           "  ClassDefinitions\n"
           "    GeneralClass clsOrder\n"
           "  FormWindow frmOrders\n"
           "    MessageActions\n"
           "      On DVM_Create\n"
           "        ! generated code\n"
           "        Set nCount = 0\n"
           "  Functions\n"
           "    Function fnEmpty\n"
           "      Actions\n"
           "      Parameters\n"
           "      Returns\n"
           "      LocalVariables\n"
           "      StaticVariables\n"
           "    Function fnFull\n"
           "      Actions\n"
           "        Set nResult = 0\n"
           "        Return nResult\n"
           "      Parameters\n"
           "        Number nFirst\n"
           "      Returns\n"
           "        ! the order count\n"
           "        Number\n"
           "      LocalVariables\n"
           "        Number nLocal\n"
           "      StaticVariables\n"
           "        String sKept\n"
           "    Function fnCommentsOnly\n"
           "      Returns\n"
           "        ! nothing yet\n"
           "    Function fnNoSections\n"
           "    MessageFunction mfTimer\n"
           "      Actions\n";
}

class KitCodeItems : public KitFixture {
protected:
    // Each test gets a new fixture, so this reload means edits made by one test never reach
    // another.
    void SetUp() override {
        KitFixture::SetUp();
        Load(CodeOutline().c_str());
    }
    CKFunction Function(const char* name) { return CKFunction(m_outline, Find(name)); }
    // Collects the text of each direct child in sibling order. A parent with no children yields an
    // empty vector, because the first child handle is already 0.
    std::vector<std::string> Texts(HITEM parent) {
        std::vector<std::string> texts;
        for (HITEM child = HostGetFirstChild(m_outline, parent); child != 0;
             child = HostGetNextSibling(m_outline, child))
            texts.emplace_back(CKItem(m_outline, child).GetText());
        return texts;
    }
    // Answers whatever sub-item of sectionKind HostFindSubItem returns under the named function's
    // item. When the function lacks that section, the kit calls below are expected to fail.
    HITEM Section(const char* function, int sectionKind) {
        return HostFindSubItem(m_outline, Find(function), sectionKind, 1);
    }
    // Passes only when the operation throws a CKXDKException carrying the refused code. A normal
    // return records a failure, and any other exception type propagates. The exception object is
    // freed with Delete because the kit throws it by pointer.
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

TEST_F(KitCodeItems, ReturnTypes) {
    struct Case {
        const char* function;
        BOOL found;
        int returnKind;
        const char* name;
    };
    // fnFull's Number entry sits after a comment, so a found type skips comments. The other three
    // have no declaration entry in Returns, or no Returns section at all.
    for (Case c : {Case{"fnFull", TRUE, kind::NumberDeclaration, "Number"},
                   Case{"fnCommentsOnly", FALSE, 0, ""}, Case{"fnEmpty", FALSE, 0, ""},
                   Case{"fnNoSections", FALSE, 0, ""}}) {
        CKFunction function = Function(c.function);
        int returnKind = -1;
        CString name("untouched");
        EXPECT_EQ(c.found, function.GetReturnType(&returnKind)) << c.function;
        // On failure the out values must keep what they held before the call: -1 and "untouched".
        EXPECT_EQ(c.found ? c.returnKind : -1, returnKind) << c.function;
        EXPECT_EQ(c.found, function.GetReturnTypeName(name)) << c.function;
        EXPECT_STREQ(c.found ? c.name : "untouched", name) << c.function;
    }

    CKFunction empty = Function("fnEmpty");
    // Setting twice replaces the entry rather than adding a second one: one child remains, and its
    // kind is the last one set.
    EXPECT_TRUE(empty.SetReturnType(kind::StringDeclaration));
    EXPECT_TRUE(empty.SetReturnType(kind::NumberDeclaration));
    EXPECT_EQ(1u, Texts(Section("fnEmpty", kind::Returns)).size()) << "one return entry";
    int returnKind = 0;
    EXPECT_TRUE(empty.GetReturnType(&returnKind));
    EXPECT_EQ(kind::NumberDeclaration, returnKind);

    CKFunction comments = Function("fnCommentsOnly");
    // The new entry goes after the existing comment, so the comment stays first in the section.
    EXPECT_TRUE(comments.SetReturnTypeName("Date/Time"));
    CString name;
    EXPECT_TRUE(comments.GetReturnTypeName(name));
    EXPECT_STREQ("Date/Time", name);
    EXPECT_EQ(kind::Comment, HostGetItemKind(m_outline, HostGetFirstChild(
                                                            m_outline, Section("fnCommentsOnly",
                                                                               kind::Returns))));

    // A type the host does not know, or a kind it refuses, leaves the return type alone.
    std::string before = Saved();
    CKFunction full = Function("fnFull");
    EXPECT_FALSE(full.SetReturnTypeName("Bogus Type"));
    EXPECT_FALSE(full.SetReturnType(0));
    // A missing Returns section is not created on demand.
    EXPECT_FALSE(Function("fnNoSections").SetReturnType(kind::NumberDeclaration));
    EXPECT_EQ(before, Saved());
}

// A function that carries a numbered property of the returns kind is answered
// for its returns section by the host: that answer is no section, and a return
// entry whose kind the host has no name for leaves the name alone.
TEST_F(KitCodeItems, ReturnTypesNeedARealReturnsSectionAndANamedKind) {
    // fnMarked carries a numbered Returns property ahead of its real Returns section. fnOdd's only
    // return entry is an Include, a kind with no type name.
    Load(("Application Code\n"
          "  Functions\n"
          "    Function fnMarked\n" +
          PropertyLine(3, kind::Returns, "x") +
          "      Actions\n"
          "        Set nResult = 0\n"
          "      Returns\n"
          "    Function fnOdd\n"
          "      Returns\n"
          "        Include orders.lib\n")
             .c_str());
    std::string before = Saved();
    CKFunction marked = Function("fnMarked");
    int returnKind = -1;
    CString name("untouched");
    EXPECT_FALSE(marked.GetReturnType(&returnKind));
    EXPECT_EQ(-1, returnKind);
    EXPECT_FALSE(marked.SetReturnType(kind::NumberDeclaration));
    // The refused set must not add, move or remove any section of fnMarked.
    EXPECT_EQ(before, Saved()) << "the function's sections stay";

    CKFunction odd = Function("fnOdd");
    // The entry is found as a kind, but the name lookup fails and leaves the string unchanged.
    EXPECT_TRUE(odd.GetReturnType(&returnKind));
    EXPECT_FALSE(odd.GetReturnTypeName(name));
    EXPECT_STREQ("untouched", name);
}

TEST_F(KitCodeItems, ParametersByTypeName) {
    struct Case {
        const char* name;
        const char* typeName;
        int expectedKind;
        const char* className; // of a class instance
    };
    CKFunction function = Function("fnEmpty");
    // The three built-in type names map to their declaration kinds. Any other name, whether or not
    // a class of that name is defined, becomes a ClassInstance that records the name as its class.
    for (Case c : {Case{"nCount", "Number", kind::NumberDeclaration, ""},
                   Case{"sName", "String", kind::StringDeclaration, ""},
                   Case{"dtWhen", "Date/Time", kind::DateTimeDeclaration, ""},
                   Case{"oOrder", "clsOrder", kind::ClassInstance, "clsOrder"},
                   Case{"oWidget", "cNotDefinedHere", kind::ClassInstance, "cNotDefinedHere"}}) {
        ASSERT_TRUE(function.CreateParameter(c.name, c.typeName, nullptr)) << c.name;
        CKItem parameter;
        ASSERT_TRUE(function.FindParameter(c.name, parameter)) << c.name;
        EXPECT_EQ(c.expectedKind, parameter.GetKind()) << c.name;
        CString className;
        parameter.GetClassName(className);
        EXPECT_STREQ(c.className, className) << c.name;
    }
    // Parameters are appended, so the section keeps creation order.
    EXPECT_EQ((std::vector<std::string>{"nCount", "sName", "dtWhen", "oOrder", "oWidget"}),
              Texts(Section("fnEmpty", kind::Parameters)));

    std::string before = Saved();
    // A null or empty type name, or a function without a Parameters section, creates nothing.
    EXPECT_FALSE(function.CreateParameter("nLost", nullptr, nullptr));
    EXPECT_FALSE(function.CreateParameter("nLost", "", nullptr));
    EXPECT_FALSE(Function("fnNoSections").CreateParameter("nLost", "Number", nullptr));
    EXPECT_EQ(before, Saved());

    // This takes the kind directly instead of a type name, and stores the description on the new
    // item.
    ASSERT_TRUE(function.CreateParameterOfKind("hWndOwner", kind::WindowHandleDeclaration,
                                               "the owner"));
    CKItem owner;
    ASSERT_TRUE(function.FindParameter("hWndOwner", owner));
    EXPECT_EQ(kind::WindowHandleDeclaration, owner.GetKind());
    EXPECT_STREQ("the owner", owner.GetDescription());
    EXPECT_TRUE(function.DeleteParameter("hWndOwner"));
    EXPECT_FALSE(function.FindParameter("hWndOwner", owner));
}

TEST_F(KitCodeItems, VariablesInEitherSection) {
    CKFunction full = Function("fnFull");
    struct Case {
        const char* name;
        int section;
        BOOL found;
    };
    // Section 0 searches both the local and the static sections. A named section searches only
    // itself. Parameters are never searched as variables, so nFirst is missed even with 0.
    for (Case c : {Case{"sKept", 0, TRUE}, Case{"nLocal", 0, TRUE},
                   Case{"sKept", kind::StaticVariables, TRUE},
                   Case{"sKept", kind::LocalVariables, FALSE},
                   Case{"sKept", kind::Parameters, FALSE}, Case{"nFirst", 0, FALSE}}) {
        CKItem out;
        EXPECT_EQ(c.found, full.FindVariable(c.name, out, c.section)) << c.name << " " << c.section;
        if (c.found) {
            EXPECT_STREQ(c.name, out.GetText());
        }
    }
    EXPECT_FALSE(full.DeleteVariable("nFirst", kind::Parameters)) << "no variables section";
    // With 0 the variable is deleted from whichever section holds it.
    EXPECT_TRUE(full.DeleteVariable("sKept", 0));
    CKItem out;
    EXPECT_FALSE(full.FindVariable("sKept", out, 0));

    ASSERT_TRUE(full.CreateVariable("nCounter", "Number", kind::StaticVariables, "counts calls"));
    ASSERT_TRUE(full.CreateVariable("oLast", "clsOrder", kind::LocalVariables, nullptr));
    // sKept was deleted above, so the static section holds only the new variable.
    EXPECT_EQ((std::vector<std::string>{"nCounter"}), Texts(Section("fnFull", kind::StaticVariables)));
    CStringList lines(10);
    // Each line is the type, a tab and the name. The class instance oLast shows its class name in
    // the type column.
    EXPECT_EQ(2, full.GetItemLines(lines, kind::LocalVariables, 0));
    EXPECT_STREQ("Number\tnLocal", lines.GetHead());
    EXPECT_STREQ("clsOrder\toLast", lines.GetTail()) << "an instance shows its class";
    EXPECT_TRUE(full.CreateSectionItem("nSpare", kind::NumberDeclaration, kind::LocalVariables,
                                       nullptr));
    CKObjectList items;
    // GetItems appends to the list it is given: 3 local items, then the 1 class instance the kind
    // filter keeps, and the -1 failure adds nothing. That totals 4.
    EXPECT_EQ(3, full.GetItems(items, kind::LocalVariables, 0));
    EXPECT_EQ(1, full.GetItems(items, kind::LocalVariables, kind::ClassInstance));
    EXPECT_EQ(-1, Function("fnNoSections").GetItems(items, kind::LocalVariables, 0));
    EXPECT_EQ(4, items.GetCount());

    // Real list and combo windows are made so FillList and FillCombo can be checked on their
    // contents. Without WS_VISIBLE they are never shown.
    HWND list = CreateWindowExA(0, "LISTBOX", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                nullptr, nullptr);
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(list && combo);
    CListBox listBox;
    CComboBox comboBox;
    listBox.Attach(list);
    comboBox.Attach(combo);
    // The list entries use the same type-tab-name text as GetItemLines.
    EXPECT_EQ(3, full.FillList(&listBox, kind::LocalVariables, 0, FALSE, TRUE));
    CString first;
    listBox.GetText(0, first);
    EXPECT_STREQ("Number\tnLocal", first);
    EXPECT_EQ(1, full.FillCombo(&comboBox, kind::Parameters, 0, TRUE));
    // After the earlier fill of one entry, the failing call leaves the combo empty.
    EXPECT_EQ(-1, Function("fnNoSections").FillCombo(&comboBox, kind::Parameters, 0, TRUE));
    EXPECT_EQ(0, comboBox.GetCount());
    // Detach before DestroyWindow, so the wrappers do not keep handles to destroyed windows.
    listBox.Detach();
    comboBox.Detach();
    DestroyWindow(list);
    DestroyWindow(combo);
}

TEST_F(KitCodeItems, TheActionsOfAFunctionTakeStatements) {
    CKActionBlock block;
    // On an empty Actions section the insertion point is 0, so the first statement goes at the
    // start.
    ASSERT_TRUE(Function("fnEmpty").GetActions(block));
    EXPECT_EQ(0u, block.m_hInsertAfter);
    ASSERT_TRUE(block.AddStatement("Set nResult = 1"));
    ASSERT_TRUE(block.AddStatement("Return nResult"));
    // Statements are added in order. Each stored item's text drops the leading keyword (Set,
    // Return).
    EXPECT_EQ((std::vector<std::string>{"nResult = 1", "nResult"}),
              Texts(Section("fnEmpty", kind::Actions)));

    ASSERT_TRUE(Function("fnFull").GetActions(block));
    ASSERT_TRUE(block.AddStatement("Call ShowCount(nResult)"));
    // Rebinding the same block to fnFull inserts after its first statement, so the new call lands
    // between the two existing ones.
    EXPECT_EQ((std::vector<std::string>{"nResult = 0", "ShowCount(nResult)", "nResult"}),
              Texts(Section("fnFull", kind::Actions)));
    // A failed attach leaves the block unbound: nothing goes into fnFull.
    EXPECT_FALSE(Function("fnNoSections").GetActions(block));
    EXPECT_FALSE(block.AddStatement("Set nResult = 2"));
    EXPECT_EQ((std::vector<std::string>{"nResult = 0", "ShowCount(nResult)", "nResult"}),
              Texts(Section("fnFull", kind::Actions)));
}

TEST_F(KitCodeItems, KindChecksOfTheCodeClasses) {
    struct Case {
        std::unique_ptr<CKItem> object;
        int kind;
        BOOL accepted;
    };
    // The lambda moves the object's ownership into a Case. A braced list would copy its elements,
    // and a Case holding a unique_ptr cannot be copied.
    auto make = [](CKItem* object, int k, BOOL accepted) {
        return Case{std::unique_ptr<CKItem>(object), k, accepted};
    };
    std::vector<Case> cases;
    // The wrappers have no outline or item, so each answer depends only on the kind passed in.
    cases.push_back(make(new CKFunction(0, 0), kind::Function, TRUE));
    cases.push_back(make(new CKFunction(0, 0), kind::Function2, TRUE));
    cases.push_back(make(new CKFunction(0, 0), kind::MessageAction, FALSE));
    cases.push_back(make(new CKMessageAction, kind::MessageAction, TRUE));
    cases.push_back(make(new CKMessageAction, kind::Function2, TRUE));
    cases.push_back(make(new CKMessageAction, kind::Actions, FALSE));
    cases.push_back(make(new CKActionBlock, kind::Actions, TRUE));
    cases.push_back(make(new CKActionBlock, kind::MessageAction, TRUE));
    cases.push_back(make(new CKActionBlock, kind::Function2, FALSE));
    cases.push_back(make(new CKActionBlock, kind::MessageActions, FALSE));
    cases.push_back(make(new CKVariable(0, 0), kind::Comment, TRUE));
    cases.push_back(make(new CKVariable(0, 0), kind::FormWindow, TRUE));
    cases.push_back(make(new CKConstant(0, 0), kind::BooleanDeclaration, TRUE));
    cases.push_back(make(new CKConstant(0, 0), kind::DateTimeDeclaration, TRUE));
    cases.push_back(make(new CKConstant(0, 0), kind::NumberDeclaration, TRUE));
    cases.push_back(make(new CKConstant(0, 0), kind::StringDeclaration, TRUE));
    cases.push_back(make(new CKConstant(0, 0), kind::WindowHandleDeclaration, FALSE));
    cases.push_back(make(new CKLibrary, kind::LibraryInclude, TRUE));
    cases.push_back(make(new CKLibrary, kind::DynamicLibraryInclude, TRUE));
    cases.push_back(make(new CKLibrary, kind::LibraryInclude457, TRUE));
    cases.push_back(make(new CKLibrary, kind::Libraries, FALSE));
    for (Case& c : cases)
        EXPECT_EQ(c.accepted, c.object->IsValidKind(c.kind))
            << c.object->GetRuntimeClass()->m_lpszClassName << " " << c.kind;

    // On real items: assignment applies the target's check.
    CKItem timer(m_outline, Find("mfTimer")), handle(m_outline, Find("hWndMain"));
    CKFunction function(0, 0);
    // Assigning a plain item runs the target class's kind check. A function, a message action and
    // a variable all accept mfTimer, and the variable ends up holding its handle.
    function = timer;
    CKMessageAction action;
    action = timer;
    CKVariable variable(0, 0);
    variable = timer;
    EXPECT_EQ(Find("mfTimer"), variable.m_hItem);
    CKActionBlock block;
    ExpectKitError([&] { block = timer; }, "an action block refuses that function");
    CKConstant constant(0, 0);
    ExpectKitError([&] { constant = handle; }, "a constant refuses a window handle");
}

TEST_F(KitCodeItems, LibrariesAreRefreshedByTheHost) {
    // A named include can be refreshed. The DynamicInclude sibling names no library, and a
    // default-constructed library has no item.
    CKLibrary named(m_outline, Find("orders.lib"));
    EXPECT_TRUE(named.Refresh());
    HITEM unnamed = HostGetNextSibling(m_outline, Find("orders.lib"));
    EXPECT_FALSE(CKLibrary(m_outline, unnamed).Refresh()) << "an include that names no library";
    EXPECT_FALSE(CKLibrary().Refresh());
    // The copy keeps the handle of the item deleted below, so its Refresh fails.
    CKLibrary stale(named);
    ASSERT_TRUE(named.Delete());
    EXPECT_FALSE(stale.Refresh());
}

TEST_F(KitCodeItems, TheFactoryMakesEachCodeClassForItsKinds) {
    HITEM actionsSection = Section("fnFull", kind::Actions);
    HITEM messageActions = HostFindSubItem(m_outline, Find("frmOrders"), kind::MessageActions, 1);
    struct Case {
        HITEM item;
        const char* className;
    };
    // Constants and system constants map to CKConstant, and every declaration kind (even a local
    // variable) maps to CKVariable. Both functions and message functions map to CKFunction, and
    // both Actions and MessageActions sections map to CKActionBlock. A statement (a comment here),
    // handle 0 and a pushbutton-free kind like that comment fall back to CKItem; the GeneralClass
    // clsOrder maps to CKWindow.
    for (Case c : {Case{Find("sVersion"), "CKConstant"}, Case{Find("nMaxOrders"), "CKConstant"},
                   Case{Find("nTotal"), "CKVariable"}, Case{Find("bDone"), "CKVariable"},
                   Case{Find("hWndMain"), "CKVariable"}, Case{Find("oCurrent"), "CKVariable"},
                   Case{Find("nLocal"), "CKVariable"}, Case{Find("orders.lib"), "CKLibrary"},
                   Case{Find("fnFull"), "CKFunction"}, Case{Find("mfTimer"), "CKFunction"},
                   Case{Find("DVM_Create"), "CKMessageAction"},
                   Case{actionsSection, "CKActionBlock"}, Case{messageActions, "CKActionBlock"},
                   Case{HostGetFirstChild(m_outline, Find("DVM_Create")), "CKItem"},
                   Case{Find("clsOrder"), "CKWindow"}, Case{0, "CKItem"}}) {
        // A new factory is made for each case and freed by its unique_ptr.
        std::unique_ptr<CKFactory> factory(GetItemFactory());
        std::unique_ptr<CKItem> made(factory->CreateItem(m_outline, c.item));
        EXPECT_STREQ(c.className, made->GetRuntimeClass()->m_lpszClassName) << c.item;
        CKItem wrapper(m_outline, c.item);
        // The wrapper overload must pick the same class as the outline-and-handle overload.
        std::unique_ptr<CKItem> same(factory->CreateItem(wrapper));
        EXPECT_EQ(made->GetRuntimeClass(), same->GetRuntimeClass());
    }
    // Unlike GetActions on an empty section, constructing a block on a section that has statements
    // puts its insertion point on the first statement.
    CKActionBlock statements(m_outline, actionsSection);
    EXPECT_EQ(HostGetFirstChild(m_outline, actionsSection), statements.m_hInsertAfter)
        << "made with its insertion point on the first statement";
}

TEST(KitClassRecords, EachNewClassHasItsRecordAndBase) {
    struct Case {
        const CRuntimeClass* record;
        const char* name;
        const CRuntimeClass* base;
    };
    for (Case c : {Case{RUNTIME_CLASS(CKWindow), "CKWindow", RUNTIME_CLASS(CKItem)},
                   Case{RUNTIME_CLASS(CKMessageAction), "CKMessageAction", RUNTIME_CLASS(CKItem)},
                   Case{RUNTIME_CLASS(CKActionBlock), "CKActionBlock", RUNTIME_CLASS(CKItem)},
                   Case{RUNTIME_CLASS(CKFunction), "CKFunction", RUNTIME_CLASS(CKItem)},
                   Case{RUNTIME_CLASS(CKVariable), "CKVariable", RUNTIME_CLASS(CKItem)},
                   Case{RUNTIME_CLASS(CKConstant), "CKConstant", RUNTIME_CLASS(CKItem)},
                   Case{RUNTIME_CLASS(CKLibrary), "CKLibrary", RUNTIME_CLASS(CKItem)}}) {
        // Each record names its own class, has schema 0xFFFF (the value MFC gives classes that are
        // not serialized), has CKItem as its direct base, and has no construct function, so it
        // cannot be created dynamically. AfxFindRuntimeClass must find each record by name.
        EXPECT_STREQ(c.name, c.record->m_lpszClassName);
        EXPECT_EQ(0xFFFFu, c.record->m_wSchema);
        EXPECT_EQ(c.base, c.record->m_pBaseClass) << c.name;
        EXPECT_EQ(nullptr, c.record->m_pfnConstruct) << c.name;
        EXPECT_EQ(c.record, AfxFindRuntimeClass(c.name));
    }
}

} // namespace
