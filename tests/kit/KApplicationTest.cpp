// The application's sections on the fixture that holds every kind: listings
// and finds per section, the list-control fillers, create-find-delete round
// trips that leave the outline as it was, libraries and top-level windows.
#include <string>
#include <vector>

#include "CComboBox.h"
#include "CListBox.h"
#include "CStringList.h"
#include "FactoryOutline.h"
#include "KApplication.h"
#include "KClassDefinition.h"
#include "KFunction.h"
#include "KLibrary.h"
#include "KObjectList.h"
#include "KTopLevelWindows.h"
#include "KitFixture.h"
#include "OutlineLines.h"

namespace {

// Copies a string list into a vector in list order, so a whole listing compares in one
// expectation.
std::vector<std::string> Lines(const CStringList& list) {
    std::vector<std::string> lines;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        lines.push_back(std::string(list.GetNext(pos)));
    return lines;
}

using Names = std::vector<std::string>;

class KitApplication : public KitFixture {
protected:
    // m_original is the outline's saved text right after loading, the yardstick each round trip
    // must return to.
    void SetUp() override {
        KitFixture::SetUp();
        Load(FactoryOutline().c_str());
        m_original = Saved();
    }
    std::string m_original;
};

TEST_F(KitApplication, MadeFromAnyOutlineHandleItFindsTheApplicationItem) {
    CKApplication application(m_outline);
    EXPECT_TRUE(application.IsValid());
    // The application item is the root's first child of the outline the object was made from.
    EXPECT_EQ(HostGetFirstChild(m_outline, HostGetRootItem(m_outline)), application.m_hItem);
    EXPECT_EQ(kind::Application, application.m_nKind);
    EXPECT_TRUE(application.m_strFileName.IsEmpty());
    EXPECT_FALSE(application.m_bOwnsOutline);

    CKApplication none(0);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(0u, none.m_hItem);

    // An outline whose root's first child is no application item.
    HOUTLINE other = MervikLoadOutlineText("Settings\nApplication Late\n", nullptr, nullptr, 0);
    ASSERT_NE(0u, other);
    EXPECT_FALSE(CKApplication(other).IsValid());
    HostCloseOutline(other);

    EXPECT_FALSE(application.SetOutline(0));
    EXPECT_TRUE(application.IsValid()) << "handle 0 leaves the object as it was";
    EXPECT_EQ(m_outline, application.m_hOutline);
    EXPECT_TRUE(application.SetOutline(m_outline));
    // IsValidKind is true only for the application's own kind of these two.
    EXPECT_FALSE(application.IsValidKind(kind::FormWindow));
    EXPECT_TRUE(application.IsValidKind(kind::Application));
}

TEST_F(KitApplication, ListingsAndFindsPerSection) {
    CKApplication application(m_outline);
    CStringList functions, libraries, forms;
    // Function listings carry the item's kind before a tab; library listings are bare names, in
    // outline order rather than sorted.
    EXPECT_EQ(2, application.GetFunctionNames(functions));
    EXPECT_EQ((Names{"Function\tShowCount", "MessageFunction\tOnAnyMessage"}), Lines(functions));
    EXPECT_EQ(3, application.GetLibraryNames(libraries));
    EXPECT_EQ((Names{"orders.lib", "reports.dll", "legacy.lib"}), Lines(libraries));
    EXPECT_EQ(2, application.GetFormNames(forms)) << "form windows of the first kind only";
    EXPECT_EQ((Names{"frmOrders", "frmCustomers"}), Lines(forms));

    CKObjectList functionObjects, libraryObjects;
    EXPECT_EQ(2, application.GetFunctions(functionObjects));
    // GetFunctions fills CKFunction objects, as the runtime class name of the first shows.
    EXPECT_STREQ("CKFunction", functionObjects.GetHead()->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(3, application.GetLibraries(libraryObjects));

    struct Find {
        const char* name;
        int section; // 0 for the top-level windows
        BOOL found;
    };
    CKApplication& app = application;
    // Finds are case-sensitive (clsorder misses clsOrder), a name from another section is not
    // found (MAX_ROWS is a constant, nTotal no top-level window), and section 0 here means the
    // top-level windows.
    for (Find f : {Find{"clsOrder", kind::ClassDefinitions, TRUE},
                   Find{"cls456", kind::ClassDefinitions, TRUE},
                   Find{"clsorder", kind::ClassDefinitions, FALSE},
                   Find{"ShowCount", kind::Functions, TRUE},
                   Find{"OnAnyMessage", kind::Functions, TRUE},
                   Find{"reports.dll", kind::Libraries, TRUE},
                   Find{"nTotal", kind::Variables, TRUE},
                   Find{"objOrder", kind::Variables, TRUE},
                   Find{"MAX_ROWS", kind::Variables, FALSE},
                   Find{"dlgFind", 0, TRUE},
                   Find{"mdiMain", 0, TRUE},
                   Find{"nTotal", 0, FALSE}}) {
        CKItem out;
        // Each row's section picks the finder; every hit must be the same item a by-name search of
        // the whole outline gives.
        BOOL found = f.section == kind::ClassDefinitions ? app.FindClass(f.name, out)
                     : f.section == kind::Functions      ? app.FindFunction(f.name, out)
                     : f.section == kind::Libraries      ? app.FindLibrary(f.name, out)
                     : f.section == kind::Variables      ? app.FindVariable(f.name, out)
                                                         : app.FindTopLevelWindow(f.name, out);
        EXPECT_EQ(f.found, found) << f.name;
        if (found) {
            EXPECT_EQ(MervikFindItemByName(m_outline, f.name), out.m_hItem) << f.name;
        }
    }

    // Constants: section 0 looks in the constants, then the system constants.
    CKItem constant;
    // EPOCH sits among the system constants (the system constant START created later shares its
    // parent), so section 0 reaches it; MAX_ROWS is only in the plain constants.
    EXPECT_TRUE(app.FindConstant("EPOCH", constant, 0));
    EXPECT_EQ(kind::DateTimeDeclaration, constant.GetKind());
    EXPECT_TRUE(app.FindConstant("MAX_ROWS", constant, kind::Constants));
    EXPECT_FALSE(app.FindConstant("MAX_ROWS", constant, kind::SystemConstants));
    EXPECT_FALSE(app.FindConstant("orders.lib", constant, kind::Libraries))
        << "a section that holds no constants";
    // The CString overload behaves like the char pointer one.
    CString name("SHOW_ALL");
    EXPECT_TRUE(app.FindConstant(name, constant, 0));

    // Out objects apply their kind check: a container refuses the newer form.
    CKContainer window;
    EXPECT_TRUE(app.FindTopLevelWindow("tblOrders", window));
    EXPECT_FALSE(app.FindTopLevelWindow("frmNewer", window));
    CKDialog* none = nullptr;
    CKItem* pointer = &window;
    // Through a CKItem pointer the item lands in the object pointed at, here window.
    EXPECT_TRUE(app.FindTopLevelWindow("dlgFind", pointer));
    EXPECT_EQ(MervikFindItemByName(m_outline, "dlgFind"), window.m_hItem);
    pointer = none;
    EXPECT_FALSE(app.FindTopLevelWindow("dlgFind", pointer)) << "a null pointer designates nothing";
}

// Plain LISTBOX and COMBOBOX popups without a sort style, so entries keep the order the fillers
// add them in.
TEST_F(KitApplication, FillersPutTheSectionsIntoRealControls) {
    HWND listWindow = CreateWindowExA(0, "LISTBOX", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                      nullptr, nullptr);
    HWND comboWindow = CreateWindowExA(0, "COMBOBOX", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100,
                                       100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(listWindow && comboWindow);
    CListBox list;
    CComboBox combo;
    list.Attach(listWindow);
    combo.Attach(comboWindow);
    CKApplication application(m_outline);
    char text[64] = {};

    EXPECT_EQ(2, application.FillFunctionList(&list, TRUE)) << "every function of the section";
    EXPECT_EQ(2, SendMessageA(listWindow, LB_GETCOUNT, 0, 0));
    SendMessageA(listWindow, LB_GETTEXT, 1, LPARAM(text));
    EXPECT_STREQ("OnAnyMessage", text);
    // With FALSE the library lines carry the kind before a tab, as in "Include\torders.lib".
    EXPECT_EQ(3, application.FillLibraryList(&list, FALSE));
    EXPECT_EQ(3, SendMessageA(listWindow, LB_GETCOUNT, 0, 0)) << "always emptied first";
    SendMessageA(listWindow, LB_GETTEXT, 0, LPARAM(text));
    EXPECT_STREQ("Include\torders.lib", text);

    // Passing kind::Function2 keeps only the one function of that kind.
    EXPECT_EQ(1, application.FillFunctionCombo(&combo, kind::Function2));
    EXPECT_EQ(1, SendMessageA(comboWindow, CB_GETCOUNT, 0, 0));
    // The combo is not reset: 1 function plus 3 libraries makes 4.
    EXPECT_EQ(3, application.FillLibraryCombo(&combo, FALSE));
    EXPECT_EQ(4, SendMessageA(comboWindow, CB_GETCOUNT, 0, 0)) << "appended without reset";

    // Detached before the windows are destroyed, so the wrappers hold no dead handles.
    list.Detach();
    combo.Detach();
    DestroyWindow(listWindow);
    DestroyWindow(comboWindow);
}

TEST_F(KitApplication, CreateFindDeleteRoundTripsLeaveTheOutlineAsItWas) {
    CKApplication app(m_outline);
    CKItem out;

    // A class type given by its display name maps to kind::GeneralClass; each block below ends
    // with the saved text equal to m_original, so create plus delete must undo every change, order
    // included.
    ASSERT_TRUE(app.CreateClass("clsNew", "General Class", "a new class"));
    ASSERT_TRUE(app.FindClass("clsNew", out));
    EXPECT_EQ(kind::GeneralClass, out.GetKind());
    EXPECT_TRUE(app.DeleteClass("clsNew"));
    CKClassDefinition definition;
    // The kind overload fills the CKClassDefinition passed in, which then reports that kind.
    ASSERT_TRUE(app.CreateClass("clsForm2", kind::FormWindowClass, definition, nullptr));
    EXPECT_EQ(kind::FormWindowClass, definition.m_nKind);
    EXPECT_TRUE(app.DeleteClass("clsForm2"));
    EXPECT_EQ(m_original, Saved());

    ASSERT_TRUE(app.CreateConstant("LIMIT", "Number", "100", nullptr));
    ASSERT_TRUE(app.FindConstant("LIMIT", out, kind::Constants));
    EXPECT_STREQ("LIMIT = 100", out.GetText()) << "stored verbatim";
    ASSERT_TRUE(app.CreateSystemConstant("START", kind::StringDeclaration, "'x'", "first"));
    ASSERT_TRUE(app.FindConstant("START", out, 0));
    EXPECT_EQ(HostGetParent(m_outline, MervikFindItemByName(m_outline, "EPOCH")),
              HostGetParent(m_outline, out.m_hItem));
    // Section 0 finds LIMIT among the plain constants; the CString overload with
    // kind::SystemConstants removes START.
    EXPECT_TRUE(app.DeleteConstant("LIMIT", 0));
    CString start("START");
    EXPECT_TRUE(app.DeleteConstant(start, kind::SystemConstants));
    EXPECT_EQ(m_original, Saved());

    // An unattached function object; CreateFunction attaches it to the new item, which the find
    // then returns.
    CKFunction function(0, 0);
    ASSERT_TRUE(app.CreateFunction("Recount", function, "counts again"));
    EXPECT_TRUE(app.FindFunction("Recount", out));
    EXPECT_EQ(function.m_hItem, out.m_hItem);
    EXPECT_TRUE(app.DeleteFunction("Recount"));
    EXPECT_EQ(m_original, Saved());

    // An include is known by its whole file name, a path's ':' and blanks included.
    for (const char* fileName : {"extra.lib", "C:\\libs\\orders.lib", "my orders.lib"}) {
        SCOPED_TRACE(fileName);
        CKLibrary library;
        // The first call creates the include; the second with the same name returns it, so the
        // section holds 4 entries, the fixture's 3 plus this one.
        ASSERT_TRUE(app.CreateLibrary(fileName, library, kind::LibraryInclude, "more", 0));
        // Kept to check that the second create and the find both return this same item.
        HITEM include = library.m_hItem;
        CKLibrary again;
        EXPECT_TRUE(app.CreateLibrary(fileName, again, kind::LibraryInclude, nullptr, 0));
        EXPECT_EQ(include, again.m_hItem) << "the existing include, not a second one";
        CStringList names;
        EXPECT_EQ(4, app.GetLibraryNames(names));
        CKItem found;
        EXPECT_TRUE(app.FindLibrary(fileName, found));
        EXPECT_EQ(include, found.m_hItem);
        EXPECT_TRUE(app.DeleteLibrary(fileName));
        EXPECT_EQ(m_original, Saved());
    }

    // The third argument names the window's class, which GetClassName reads back as clsForm.
    ASSERT_TRUE(app.CreateTopLevelWindow("frmExtra", "Form Window", "clsForm", nullptr));
    CKContainer window;
    ASSERT_TRUE(app.FindTopLevelWindow("frmExtra", window));
    CString className;
    window.GetClassName(className);
    EXPECT_STREQ("clsForm", className);
    EXPECT_TRUE(app.DeleteTopLevelWindow("frmExtra"));
    // The two-argument form takes the kind name first and sets no class, so GetClassName leaves
    // its argument as it was.
    ASSERT_TRUE(app.CreateTopLevelWindow("Dialog Box", "dlgExtra"));
    ASSERT_TRUE(app.FindTopLevelWindow("dlgExtra", window));
    className = "untouched";
    window.GetClassName(className);
    EXPECT_STREQ("untouched", className) << "no class named, none set";
    EXPECT_TRUE(app.DeleteTopLevelWindow("dlgExtra"));
    // Deleting again fails, since the window is gone.
    EXPECT_FALSE(app.DeleteTopLevelWindow("dlgExtra"));
    EXPECT_EQ(m_original, Saved());

    ASSERT_TRUE(app.CreateVariable("nExtra", "Number", nullptr));
    // A class name as the type makes a class instance; the check against clsRecord passes although
    // the type named clsOrder.
    ASSERT_TRUE(app.CreateVariable("objExtra", "clsOrder", nullptr));
    ASSERT_TRUE(app.FindVariable("objExtra", out));
    EXPECT_EQ(kind::ClassInstance, out.GetKind());
    EXPECT_TRUE(out.IsKindOfClass("clsRecord")) << "an instance of the class the type names";
    ASSERT_TRUE(app.CreateVariable("hExtra", kind::WindowHandleDeclaration, nullptr));
    for (const char* name : {"nExtra", "objExtra", "hExtra"})
        EXPECT_TRUE(app.DeleteVariable(name)) << name;
    EXPECT_EQ(m_original, Saved());
}

TEST_F(KitApplication, TypeNamesAndKindsTheSectionRefusesChangeNothing) {
    CKApplication app(m_outline);
    CKItem out;
    // Every call below fails, and the saved text compared afterwards shows none left a trace, not
    // even a nameless item.
    EXPECT_FALSE(app.CreateClass("clsX", "No Such Class", nullptr));
    EXPECT_FALSE(app.CreateConstant("X", "No Such Type", "1", nullptr));
    EXPECT_FALSE(app.CreateSystemConstant("X", "No Such Type", "1", nullptr));
    EXPECT_FALSE(app.CreateTopLevelWindow("No Such Window", "wndX"));
    EXPECT_FALSE(app.CreateVariable("x", "No Such Type", nullptr));
    // A null type name is refused like an unknown one.
    EXPECT_FALSE(app.CreateVariable("x", static_cast<const char*>(nullptr), nullptr));
    // A container object refuses the newer window kinds; a library object
    // everything but includes.  Neither leaves a nameless item behind.
    EXPECT_FALSE(app.CreateTopLevelWindow("frmX", kind::FormWindow2, nullptr, nullptr));
    CKLibrary library;
    EXPECT_FALSE(app.CreateLibrary("x.lib", library, kind::Function, nullptr, 0));
    // The UINT overload reads the file name from a string resource; id 64000 has none.
    EXPECT_FALSE(app.CreateLibrary(UINT(64000), kind::LibraryInclude, nullptr, 0))
        << "no such string resource";
    CKClassDefinition definition;
    EXPECT_FALSE(app.CreateClass("clsX", kind::FormWindow, definition, nullptr));
    EXPECT_FALSE(app.DeleteClass("clsNone"));
    // EPOCH exists, but kind::Libraries holds no constants, so nothing is deleted.
    EXPECT_FALSE(app.DeleteConstant("EPOCH", kind::Libraries));
    EXPECT_EQ(m_original, Saved());
    // Into an out object that takes it, the newer form is created.
    ASSERT_TRUE(app.CreateTopLevelWindow("frmX", kind::FormWindow2, out, nullptr, nullptr));
    EXPECT_TRUE(out.Delete());
    EXPECT_EQ(m_original, Saved());
}

TEST_F(KitApplication, RefreshingStopsAtTheFirstIncludeTheHostCannotRead) {
    CKApplication app(m_outline);
    EXPECT_TRUE(app.RefreshLibraries()) << "each include of the fixture names a library";
    CKLibrary blank;
    // Finds the libraries section under the application item; the include inserted first in it is
    // given no text.
    HITEM libraries = HostFindSubItem(m_outline, app.m_hItem, kind::Libraries, 1);
    ASSERT_TRUE(blank.Attach(m_outline, HostInsertItem(m_outline, libraries, 0, kind::LibraryInclude)));
    // Refreshing now stops at the blank include and reports false; deleting it puts the outline
    // back.
    EXPECT_FALSE(app.RefreshLibraries());
    EXPECT_TRUE(blank.Delete());

    HOUTLINE bare = MervikLoadOutlineText("Application Bare\n", nullptr, nullptr, 0);
    // An outline with nothing but the application item: no includes means nothing to fail.
    EXPECT_TRUE(CKApplication(bare).RefreshLibraries()) << "no libraries at all";
    CStringList forms;
    // GetFormNames gives -1, not 0, when the settings section is missing.
    EXPECT_EQ(-1, CKApplication(bare).GetFormNames(forms)) << "no settings section";
    HostCloseOutline(bare);
    // The host answers the application itself for a property of the anchor's
    // kind on its own line: that is no settings section either.
    HOUTLINE marked = MervikLoadOutlineText(("Application Marked\n" +
                                             PropertyLine(1, kind::TopLevelWindowsAnchor, "x") +
                                             "  FormWindow frmA\n")
                                                .c_str(),
                                            nullptr, nullptr, 0);
    ASSERT_NE(0u, marked);
    // The anchor-kind property line yields the application itself, so -1 again and the list stays
    // empty.
    EXPECT_EQ(-1, CKApplication(marked).GetFormNames(forms));
    EXPECT_TRUE(forms.IsEmpty());
    HostCloseOutline(marked);
}

// The application's description goes into its description item when that is
// its first child; any other first child keeps its text.
TEST_F(KitApplication, TheDescriptionNeverRenamesTheFirstEntry) {
    // The first child here is a Description item, so its text is replaced.
    HOUTLINE described =
        MervikLoadOutlineText("Application A\n  Description old words\n  FormWindow frmA\n",
                              nullptr, nullptr, 0);
    CKApplication first(described);
    EXPECT_TRUE(first.SetDescription("new words"));
    EXPECT_STREQ("new words", CKItem(described, HostGetFirstChild(described, first.m_hItem)).GetText());
    HostCloseOutline(described);

    // Here the first child is the form; setting the description must not rename it, yet
    // GetDescription returns the new words.
    HOUTLINE plain = MervikLoadOutlineText("Application B\n  FormWindow frmB\n", nullptr, nullptr, 0);
    CKApplication second(plain);
    EXPECT_TRUE(second.SetDescription("the words"));
    EXPECT_NE(0u, MervikFindItemByName(plain, "frmB")) << "the form keeps its name";
    EXPECT_STREQ("the words", second.GetDescription());
    // An object made from handle 0 refuses.
    EXPECT_FALSE(CKApplication(0).SetDescription("x"));
    HostCloseOutline(plain);
}

} // namespace
