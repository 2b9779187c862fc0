// The item factory over an outline holding every kind of its table: each
// item is made as the class the table names, listings hand out those objects,
// and every object goes without touching the outline or leaving a host string.
#include <functional>
#include <memory>
#include <set>

#include "FactoryOutline.h"
#include "KApplication.h"
#include "KClassDefinition.h"
#include "KFactory.h"
#include "KObjectList.h"
#include "KitFixture.h"

namespace {

// One row of the expected-class table: every kind from first to last, both ends included, is
// expected to be made as className, so one row can cover a range of kinds.
struct ClassOfKinds {
    int first;
    int last;
    const char* className;
};
// The factory's table, kind by kind.  Class definitions carry the window
// base's run-time class record.
const ClassOfKinds kFactoryTable[] = {
    {kind::FormWindow, kind::FormWindow, "CKForm"},
    {kind::FormWindow2, kind::FormWindow2, "CKForm"},
    {kind::TableWindow, kind::TableWindow, "CKTableWindow"},
    {kind::TableWindow2, kind::TableWindow2, "CKTableWindow"},
    {kind::TableWindow3, kind::TableWindow3, "CKTableWindow"},
    {kind::TableWindow4, kind::TableWindow4, "CKTableWindow"},
    {kind::ChildTable, kind::ChildTable, "CKChildTable"},
    {kind::ChildTableWindow, kind::ChildTableWindow, "CKChildTable"},
    {kind::DataField, kind::DataField, "CKDataField"},
    {kind::CheckBox, kind::CheckBox, "CKCheckBox"},
    {kind::BackgroundText, kind::BackgroundText, "CKBackgroundText"},
    {kind::MDIWindow, kind::MDIWindow, "CKMDIWindow"},
    {kind::MDIWindow2, kind::MDIWindow2, "CKMDIWindow"},
    {kind::Application, kind::Application, "CKApplication"},
    {kind::DialogBox, kind::DialogBox, "CKDialog"},
    {kind::DialogBox2, kind::DialogBox2, "CKDialog"},
    {kind::Actions, kind::Actions, "CKActionBlock"},
    {kind::MessageActions, kind::MessageActions, "CKActionBlock"},
    {kind::WindowHandleDeclaration, kind::WindowHandleDeclaration, "CKVariable"},
    {kind::LongStringDeclaration, kind::LongStringDeclaration, "CKVariable"},
    {kind::SessionHandleDeclaration, kind::SessionHandleDeclaration, "CKVariable"},
    {kind::FileHandleDeclaration, kind::FileHandleDeclaration, "CKVariable"},
    {kind::ClassInstance, kind::ClassInstance, "CKVariable"},
    {kind::LibraryInclude, kind::LibraryInclude, "CKLibrary"},
    {kind::DynamicLibraryInclude, kind::DynamicLibraryInclude, "CKLibrary"},
    {kind::Function, kind::Function, "CKFunction"},
    {kind::Function2, kind::Function2, "CKFunction"},
    {kind::MessageAction, kind::MessageAction, "CKMessageAction"},
    {kind::ClassDefinitionFirst, kind::ClassDefinitionLast, "CKWindow"},
    {kind::Class282, kind::Class282, "CKWindow"},
    {kind::Class284, kind::Class284, "CKWindow"},
    {kind::WindowClass288, kind::WindowClass290, "CKWindow"},
    {kind::GroupClassFirst, kind::GroupClassLast, "CKWindow"},
    {kind::Class456, kind::Class456, "CKWindow"},
};
// Declarations: constants in a constants section, variables anywhere else.
const int kDeclarations[] = {kind::BooleanDeclaration, kind::DateTimeDeclaration,
                             kind::NumberDeclaration, kind::StringDeclaration};

// Linear search of kDeclarations; true only for the four declaration kinds listed there.
bool IsDeclaration(int k) {
    for (int declaration : kDeclarations)
        if (k == declaration)
            return true;
    return false;
}

// Chooses the class name the factory is expected to make. Declarations are checked first because
// only their class depends on the parent: under Constants or SystemConstants they are CKConstant,
// elsewhere CKVariable. Otherwise the first row whose inclusive range holds the kind wins, and a
// kind in no row falls back to CKItem. For example, kind::ChildTableWindow matches its own row and
// yields "CKChildTable".
std::string ExpectedClass(int itemKind, int parentKind) {
    if (IsDeclaration(itemKind))
        return parentKind == kind::Constants || parentKind == kind::SystemConstants ? "CKConstant"
                                                                                    : "CKVariable";
    for (const ClassOfKinds& row : kFactoryTable)
        if (itemKind >= row.first && itemKind <= row.last)
            return row.className;
    return "CKItem";
}

// Reads the MFC run-time class record, so checks compare the dynamic class the factory chose
// rather than the CKItem pointer's static type.
const char* ClassName(const CKItem& object) { return object.GetRuntimeClass()->m_lpszClassName; }

class KitFactory : public KitFixture {
protected:
    // The saved text is taken right after loading so TearDown can compare against it. The
    // application is recorded as the root's first child, the handle that application-kind items
    // are expected to resolve to.
    void SetUp() override {
        KitFixture::SetUp();
        Load(FactoryOutline().c_str());
        m_original = Saved();
        m_application = HostGetFirstChild(m_outline, HostGetRootItem(m_outline));
    }
    void TearDown() override {
        // Every test, including the one that inserts and deletes items, must leave the saved
        // outline text exactly as loaded.
        EXPECT_EQ(m_original, Saved()) << "kit objects never change the outline";
        KitFixture::TearDown();
    }
    // Every item below the root, depth first, with its parent's kind.
    void Walk(const std::function<void(HITEM, int parentKind)>& visit, HITEM parent = 0) {
        // A zero parent means start at the root; the root itself is never visited, only its
        // descendants.
        if (parent == 0)
            parent = HostGetRootItem(m_outline);
        // Read once per level and handed to every child, since ExpectedClass needs the parent's
        // kind to class declarations.
        int parentKind = HostGetItemKind(m_outline, parent);
        for (HITEM item = HostGetFirstChild(m_outline, parent); item != 0;
             item = HostGetNextSibling(m_outline, item)) {
            // Visiting before recursing gives pre-order: a parent is always seen before its
            // children.
            visit(item, parentKind);
            Walk(visit, item);
        }
    }
    std::string m_original;
    HITEM m_application = 0;
};

TEST_F(KitFactory, EveryItemIsMadeAsTheClassItsKindNames) {
    std::unique_ptr<CKFactory> factory(GetItemFactory());
    CKObjectList made; // deletes every object through its virtual destructor
    std::set<int> kinds;
    std::set<std::string> declarationClasses;
    int items = 0;
    Walk([&](HITEM item, int parentKind) {
        int itemKind = HostGetItemKind(m_outline, item);
        // Made from the raw outline and item handles.
        CKItem* object = factory->CreateItem(m_outline, item);
        // The list takes ownership at once, so each object is freed even when an expectation below
        // fails partway through the walk.
        made.AddTail(object);
        ++items;
        kinds.insert(itemKind);
        std::string expected = ExpectedClass(itemKind, parentKind);
        // Kind and text are streamed so a failure names the item.
        EXPECT_EQ(expected, ClassName(*object)) << itemKind << " " << object->GetText();
        if (IsDeclaration(itemKind))
            declarationClasses.insert(expected);
        // Class-definition kinds must also derive from CKClassDefinition, while the name check
        // above still expects the window base's run-time class.
        if (kind::IsClassDefinition(itemKind)) {
            EXPECT_NE(nullptr, dynamic_cast<CKClassDefinition*>(object)) << itemKind;
        }
        // Items of the application kind are expected to point at the outline's application, the
        // root's first child; every other object keeps the handle it was made from.
        EXPECT_EQ(itemKind == kind::Application ? m_application : item, object->m_hItem);
        EXPECT_TRUE(object->IsValid());

        // The overload taking an existing wrapper must yield the same run-time class as the one
        // taking raw handles.
        CKItem wrapper(m_outline, item);
        std::unique_ptr<CKItem> same(factory->CreateItem(wrapper));
        EXPECT_EQ(object->GetRuntimeClass(), same->GetRuntimeClass()) << itemKind;
    });
    // One object per visited item: none dropped, none added.
    EXPECT_EQ(items, made.GetCount());

    // The fixture holds every kind of the table, declarations both as
    // constants and as variables, and kinds the table does not name.
    for (const ClassOfKinds& row : kFactoryTable)
        for (int k = row.first; k <= row.last; ++k)
            EXPECT_EQ(1u, kinds.count(k)) << "the fixture lacks kind " << k;
    // Each declaration kind must occur at least once; the class count below then shows where.
    for (int k : kDeclarations)
        EXPECT_EQ(1u, kinds.count(k)) << "the fixture lacks kind " << k;
    // Declarations can only give CKConstant or CKVariable, so two distinct classes mean
    // declarations occur both under a constants section and elsewhere.
    EXPECT_EQ(2u, declarationClasses.size());
    // Kinds no table row names, which must fall back to CKItem.
    for (int k : {kind::Comment, kind::BaseClassName, kind::PushButton, kind::NestedContainer,
                  kind::LibraryInclude457, kind::Contents, kind::Set, kind::Call})
        EXPECT_EQ(1u, kinds.count(k)) << "the fixture lacks kind " << k;
}

// Listings hand out the factory's objects: walking the tree through
// GetChildren alone meets every item but the comment lines, each as its class.
TEST_F(KitFactory, ListingTheWholeTreeHandsOutTypedObjects) {
    int listed = 0;
    // Held in a std::function so the lambda can call itself on each child.
    std::function<void(CKItem&)> list = [&](CKItem& parent) {
        CKObjectList children;
        // Section 0 and kind 0 list every child except comment lines, which the count check at the
        // end relies on.
        int count = parent.GetChildren(children, 0, 0);
        // An ASSERT inside the lambda only returns from this call of the lambda, not from the
        // test.
        ASSERT_EQ(children.GetCount(), count);
        int parentKind = parent.GetKind();
        for (POSITION pos = children.GetHeadPosition(); pos != nullptr;) {
            CKItem* child = static_cast<CKItem*>(children.GetNext(pos));
            ++listed;
            EXPECT_EQ(ExpectedClass(child->GetKind(), parentKind), ClassName(*child))
                << child->GetText();
            list(*child);
        }
    };
    // The listing starts at the application, so the application itself is never counted in listed.
    CKApplication application(m_outline);
    ASSERT_TRUE(application.IsValid());
    list(application);
    int items = 0;
    // Counts every non-comment item below the root; one is subtracted below for the application,
    // which is the listing's start rather than something it listed.
    Walk([&](HITEM item, int) {
        if (HostGetItemKind(m_outline, item) != kind::Comment)
            ++items;
    });
    EXPECT_EQ(items - 1, listed) << "every item below the application";
}

TEST_F(KitFactory, TheApplicationKindAndItemsTheHostDoesNotKnow) {
    std::unique_ptr<CKFactory> factory(GetItemFactory());
    // Checked on the factory object itself, before it makes anything.
    EXPECT_FALSE(factory->IsValid()) << "a factory carries no state";
    // A second item of the application kind is made as the outline's application.
    HITEM settings = HostFindSubItem(m_outline, m_application, kind::TopLevelWindowsAnchor, 1);
    // A second application-kind item is inserted under the application's top-level windows anchor.
    HITEM stray = HostInsertItem(m_outline, settings, 0, kind::Application);
    ASSERT_NE(0u, stray);
    {
        // Scoped so the made object is freed before its item is deleted.
        std::unique_ptr<CKItem> made(factory->CreateItem(m_outline, stray));
        EXPECT_STREQ("CKApplication", ClassName(*made));
        EXPECT_EQ(m_application, made->m_hItem);
    }
    // Removing the stray item restores the outline for the TearDown comparison.
    ASSERT_TRUE(HostDeleteItem(m_outline, stray));

    // Inserted and then deleted, so the handle is stale.
    HITEM deleted = HostInsertItem(m_outline, settings, 0, kind::DataField);
    ASSERT_TRUE(HostDeleteItem(m_outline, deleted));
    // Both a zero handle and a stale one get no kind from the host, so the object keeps kind 0 and
    // is a plain CKItem.
    for (HITEM item : {HITEM(0), deleted}) {
        std::unique_ptr<CKItem> made(factory->CreateItem(m_outline, item));
        EXPECT_STREQ("CKItem", ClassName(*made)) << "the host knows no kind for it";
        EXPECT_EQ(0, made->m_nKind);
    }
    // A zero outline with a valid item handle still makes an object, but one that is not valid.
    std::unique_ptr<CKItem> noOutline(factory->CreateItem(0, m_application));
    EXPECT_STREQ("CKItem", ClassName(*noOutline));
    EXPECT_FALSE(noOutline->IsValid());
}

} // namespace
