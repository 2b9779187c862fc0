// Class tests through the application's class definitions, and the class
// definitions' own sections.
#include <string>
#include <vector>

#include "CListBox.h"
#include "CStringList.h"
#include "FactoryOutline.h"
#include "KApplication.h"
#include "KClassDefinition.h"
#include "KFunction.h"
#include "KObjectList.h"
#include "KitFixture.h"

namespace {

// The outline text the class tests load. clsA derives from clsB, which derives from clsC, whose
// base list is empty. clsLoop1 and clsLoop2 name each other as bases. clsLostBase lists
// clsNowhere, which no definition has, ahead of clsB. objA and objLoop are instances naming clsA
// and clsLoop1. nPlain is a variable that names no class.
const char kClasses[] =
    "Application App\n"
    "  ClassDefinitions\n"
    "    GeneralClass clsA\n"
    "      BaseClasses\n"
    "        DerivedFrom clsB\n"
    "    GeneralClass clsB\n"
    "      BaseClasses\n"
    "        DerivedFrom clsC\n"
    "    GeneralClass clsC\n"
    "      BaseClasses\n"
    "    GeneralClass clsLoop1\n"
    "      BaseClasses\n"
    "        DerivedFrom clsLoop2\n"
    "    GeneralClass clsLoop2\n"
    "      BaseClasses\n"
    "        DerivedFrom clsLoop1\n"
    "    GeneralClass clsLostBase\n"
    "      BaseClasses\n"
    "        DerivedFrom clsNowhere\n"
    "        DerivedFrom clsB\n"
    "  Variables\n"
    "    Instance objA\n"
    "      =287 \"clsA\"\n"
    "    Instance objLoop\n"
    "      =287 \"clsLoop1\"\n"
    "    Number nPlain\n";

// Runs the base setup before loading kClasses, so each test of this fixture starts from the
// freshly loaded kClasses outline.
class KitClasses : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(kClasses);
    }
};

// An instance matches its own class and each class reached through the base lists, clsA then clsB
// then clsC. Names match case-sensitively, so "clsa" fails. An unknown name, a null name and a
// variable without a class all fail.
TEST_F(KitClasses, AnInstanceIsOfItsClassAndOfEveryClassItDerivesFrom) {
    CKItem instance(m_outline, Find("objA"));
    const struct {
        const char* name;
        BOOL expected;
    } cases[] = {{"clsA", 1}, {"clsB", 1}, {"clsC", 1}, {"clsa", 0}, {"clsZ", 0}, {nullptr, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, instance.IsKindOfClass(c.name) != 0) << (c.name ? c.name : "null");
    EXPECT_FALSE(CKItem(m_outline, Find("nPlain")).IsKindOfClass("clsA")) << "no class name";
}

// On a class definition only ancestors count. clsLostBase's first base, clsNowhere, still matches
// by its listed name, but the search stops there. So clsC is not reached even though the second
// base, clsB, derives from it.
TEST_F(KitClasses, DerivationFollowsTheBaseListsInOrder) {
    CKClassDefinition c(m_outline, Find("clsC")), lost(m_outline, Find("clsLostBase"));
    EXPECT_FALSE(c.IsKindOfClass("clsC")) << "an empty base list derives from nothing";
    EXPECT_FALSE(lost.IsKindOfClass("clsC")) << "a base that cannot be found ends the search";
    EXPECT_TRUE(lost.IsKindOfClass("clsB")) << "a listed name matches as it stands";
    EXPECT_TRUE(lost.IsKindOfClass("clsNowhere"));
    CKClassDefinition a(m_outline, Find("clsA"));
    EXPECT_TRUE(a.IsKindOfClass("clsB"));
    EXPECT_TRUE(a.IsKindOfClass("clsC")) << "two levels of base lists";
    EXPECT_FALSE(a.IsKindOfClass("clsA")) << "a class is not its own ancestor";
    EXPECT_FALSE(a.IsKindOfClass("clsLoop1"));
    EXPECT_FALSE(a.IsKindOfClass(nullptr));
}

// The search over clsLoop1 -> clsLoop2 -> clsLoop1 must end instead of going round forever.
// clsLoop1 counts as its own kind only because it is reached again through clsLoop2.
TEST_F(KitClasses, ACycleOfBaseListsEndsTheSearch) {
    CKClassDefinition loop(m_outline, Find("clsLoop1"));
    EXPECT_FALSE(loop.IsKindOfClass("clsZ"));
    EXPECT_TRUE(loop.IsKindOfClass("clsLoop1")) << "through its base, which derives from it";
    // The same cycle, reached from an instance of clsLoop1.
    EXPECT_FALSE(CKItem(m_outline, Find("objLoop")).IsKindOfClass("clsZ"));
}

// Copies a CStringList into a vector in head-to-tail order, so a whole list can be compared in one
// EXPECT_EQ. GetNext advances pos, and a null pos ends the loop.
std::vector<std::string> Lines(const CStringList& list) {
    std::vector<std::string> lines;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        lines.push_back(std::string(list.GetNext(pos)));
    return lines;
}

// Loads the factory outline and keeps Saved()'s text in m_original. A test can then check that its
// additions and deletions leave the outline as it was loaded.
class KitClassDefinition : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(FactoryOutline().c_str());
        m_original = Saved();
    }
    std::string m_original;
};

// Works through one class definition in groups. Base entries are added, listed and deleted. A
// function is created, found and deleted. A class-typed variable is created with a description.
// After each group, the saved text must equal m_original.
TEST_F(KitClassDefinition, BaseClassesFunctionsAndSections) {
    CKClassDefinition order(m_outline, Find("clsOrder")), record(m_outline, Find("clsRecord"));
    CStringList names;
    // clsOrder starts with a single base, clsDocument.
    EXPECT_EQ(1, order.GetBaseClassNames(names));
    EXPECT_EQ((std::vector<std::string>{"clsDocument"}), Lines(names));
    EXPECT_TRUE(order.AddBaseClass(record, FALSE));
    EXPECT_TRUE(order.AddBaseClassName("clsExtra", TRUE)) << "the host's update answers";
    // An empty name is refused and adds nothing, so three bases remain: clsDocument, clsRecord and
    // clsExtra.
    EXPECT_FALSE(order.AddBaseClassName("", FALSE)) << "an entry without a name";
    CKObjectList bases;
    EXPECT_EQ(3, order.GetBaseClasses(bases));

    // A hidden popup list box for the fill calls to write into. It is attached to a CListBox only
    // for those calls and detached before the window is destroyed.
    HWND listWindow = CreateWindowExA(0, "LISTBOX", "", WS_POPUP, 0, 0, 100, 100, nullptr,
                                      nullptr, nullptr, nullptr);
    CListBox list;
    list.Attach(listWindow);
    EXPECT_EQ(3, order.FillBaseClassList(&list, FALSE)) << "every base, not only form windows";
    char text[64] = {};
    // Row 1 is the second base. Each row is the entry's kind word and the base name, joined by a
    // tab.
    SendMessageA(listWindow, LB_GETTEXT, 1, LPARAM(text));
    EXPECT_STREQ("DerivedFrom\tclsRecord", text);
    // clsOrder has one function, Validate, at this point.
    EXPECT_EQ(1, order.FillFunctionList(&list, TRUE));
    list.Detach();
    DestroyWindow(listWindow);
    // Deleting both added bases must bring the saved text back to m_original.
    EXPECT_TRUE(order.DeleteBaseClass("clsRecord"));
    EXPECT_TRUE(order.DeleteBaseClass("clsExtra"));
    EXPECT_EQ(m_original, Saved());

    // An empty function object that CreateFunction fills. Its handle is later compared with the
    // one FindFunction reports.
    CKFunction made(0, 0);
    ASSERT_TRUE(order.CreateFunction("Print", made, nullptr));
    CStringList functions;
    EXPECT_EQ(2, order.GetFunctionNames(functions));
    // The new function is listed after the existing Validate.
    EXPECT_EQ((std::vector<std::string>{"Function\tValidate", "Function\tPrint"}), Lines(functions));
    CKItem out;
    EXPECT_TRUE(order.FindFunction("Print", out));
    EXPECT_EQ(made.m_hItem, out.m_hItem);
    EXPECT_TRUE(order.DeleteFunction("Print"));
    EXPECT_FALSE(order.FindSectionItem("Print", out, kind::ClassFunctions));

    // A variable of a class type is an instance of that class; its
    // description is a comment line as well.
    HITEM variables = MervikAddItem(m_outline, order.m_hItem, kind::WindowVariables, "");
    // The WindowVariables section added just above is deleted again at the end of this group, so
    // the saved text returns to m_original.
    ASSERT_TRUE(order.CreateVariable("objLines", "clsRecord", kind::WindowVariables, "lines"));
    ASSERT_TRUE(order.FindSectionItem("objLines", out, kind::WindowVariables));
    EXPECT_EQ(kind::ClassInstance, out.GetKind());
    EXPECT_TRUE(out.IsKindOfClass("clsRecord"));
    // Counts the instance's Comment children whose text is "lines", to catch a description written
    // more than once.
    int commentLines = 0;
    for (HITEM line = HostGetFirstChild(m_outline, out.m_hItem); line != 0;
         line = HostGetNextSibling(m_outline, line))
        if (HostGetItemKind(m_outline, line) == kind::Comment &&
            CKItem(m_outline, line).GetText() == "lines")
            ++commentLines;
    EXPECT_EQ(1, commentLines) << "the description is written once";
    EXPECT_FALSE(order.CreateVariable("objNone", nullptr, kind::WindowVariables, nullptr))
        << "no type and no class: nothing is created";
    CStringList lines;
    EXPECT_EQ(1, order.GetItemLines(lines, kind::WindowVariables, 0));
    EXPECT_EQ("clsRecord\tobjLines", Lines(lines)[0]) << "an instance is listed by its class";
    EXPECT_TRUE(order.DeleteItem("objLines", kind::WindowVariables));
    EXPECT_TRUE(HostDeleteItem(m_outline, variables));
    EXPECT_EQ(m_original, Saved());

    // clsRecord has no description, so it answers an empty text instead of any comment line.
    EXPECT_STREQ("An order", order.GetDescriptionText());
    EXPECT_STREQ("", record.GetDescriptionText()) << "no fallback to a comment line";
    EXPECT_TRUE(order.UpdateDefinition());
    EXPECT_FALSE(order.IsGroupClass());
    // The factory outline holds a class named "cls" followed by the number of
    // kind::GroupClassFirst.
    std::string group = std::to_string(kind::GroupClassFirst);
    EXPECT_TRUE(CKClassDefinition(m_outline, Find(("cls" + group).c_str())).IsGroupClass());
    EXPECT_STREQ("CKWindow", order.GetRuntimeClass()->m_lpszClassName)
        << "a class definition carries the window base's record";
}

// The update's result is what AddBaseClassName answers when asked to update:
// the host refuses to update an item that is no class definition.
TEST_F(KitClassDefinition, AddingABaseWithUpdateAnswersTheUpdate) {
    HITEM form = Find("frmCustomers");
    MervikAddItem(m_outline, form, kind::BaseClasses, "");
    CKClassDefinition notAClass(m_outline, form);
    EXPECT_TRUE(notAClass.AddBaseClassName("clsRecord", FALSE));
    EXPECT_FALSE(notAClass.AddBaseClassName("clsRecord", TRUE));
    CStringList names;
    EXPECT_EQ(2, notAClass.GetBaseClassNames(names)) << "both entries were created";
}

} // namespace
