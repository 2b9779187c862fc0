// The component and data-source interfaces and the palette object: made from
// their run-time class records, the hooks' fixed answers, the owned
// attachment, and the item factory they hand out.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "FactoryOutline.h"
#include "KDataSourceInterface.h"
#include "KFactory.h"
#include "KItem.h"
#include "KToolPalette.h"
#include "KZarvoObjectInterface.h"
#include "KitFixture.h"

namespace {

// For each class, the record found by name must be the one RUNTIME_CLASS gives, with schema
// 0xFFFF, the expected base and the expected size. The object it builds must report that record as
// its class, be a CKObject, and answer IsValid false while fresh.
TEST(ComponentInterfaceRecords, EachClassIsMadeFromItsRecordByName) {
    const struct {
        const char* name;
        CRuntimeClass* record;
        CRuntimeClass* base;
        // The data-source row expects its base's size, so that class must add no data of its own.
        int size;
    } cases[] = {
        {"CKZarvoObjectInterface", RUNTIME_CLASS(CKZarvoObjectInterface), RUNTIME_CLASS(CKObject),
         int(sizeof(CKZarvoObjectInterface))},
        {"CKDataSourceInterface", RUNTIME_CLASS(CKDataSourceInterface),
         RUNTIME_CLASS(CKZarvoObjectInterface), int(sizeof(CKZarvoObjectInterface))},
        {"CKToolPalette", RUNTIME_CLASS(CKToolPalette), RUNTIME_CLASS(CKObject),
         int(sizeof(CKToolPalette))},
    };
    for (const auto& c : cases) {
        CRuntimeClass* record = AfxFindRuntimeClass(c.name);
        ASSERT_EQ(c.record, record) << c.name << " is in the module's list";
        EXPECT_EQ(0xFFFFu, record->m_wSchema) << c.name;
        EXPECT_EQ(c.base, record->m_pBaseClass) << c.name;
        EXPECT_EQ(c.size, record->m_nObjectSize) << c.name;
        ASSERT_NE(nullptr, record->m_pfnConstruct) << c.name;
        record->m_pfnConstruct(nullptr); // nothing to construct, nothing done

        // CreateObject both allocates and constructs, so the unique_ptr owns the result and
        // deletes it at the end of each case.
        std::unique_ptr<CObject> made(record->CreateObject());
        ASSERT_NE(nullptr, made) << c.name;
        EXPECT_EQ(record, made->GetRuntimeClass()) << c.name;
        EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CKObject))) << c.name;
        EXPECT_FALSE(static_cast<CKObject*>(made.get())->IsValid()) << c.name;
    }
    // The palette derives directly from CKObject, so IsDerivedFrom must not count it as a
    // component interface.
    EXPECT_FALSE(
        RUNTIME_CLASS(CKToolPalette)->IsDerivedFrom(RUNTIME_CLASS(CKZarvoObjectInterface)));
}

// Every hook with a result, through the base class, as the IDE calls them.
using Hook = std::function<DWORD(CKZarvoObjectInterface&, DWORD)>;
// Each row calls one hook through a base-class reference, with the same value in every argument,
// so the call reaches whatever override the object's class has. Hook7 and Hook8 expect 1; every
// other row expects 0.
const struct {
    const char* name;
    Hook call;
    DWORD expected;
} kHooks[] = {
    {"Hook1", [](CKZarvoObjectInterface& o, DWORD v) { return o.Hook1(v, v); }, 0},
    {"Hook2", [](CKZarvoObjectInterface& o, DWORD v) { return o.Hook2(v, v, v); }, 0},
    {"Hook3", [](CKZarvoObjectInterface& o, DWORD v) { return o.Hook3(v, v); }, 0},
    {"Hook4", [](CKZarvoObjectInterface& o, DWORD v) { return o.Hook4(v, v, v); }, 0},
    {"Hook7", [](CKZarvoObjectInterface& o, DWORD v) { return o.Hook7(v, v); }, 1},
    {"Hook8", [](CKZarvoObjectInterface& o, DWORD v) { return o.Hook8(v, v); }, 1},
    {"Hook16", [](CKZarvoObjectInterface& o, DWORD v) { return o.Hook16(v, v); }, 0},
    {"Hook17", [](CKZarvoObjectInterface& o, DWORD v) { return o.Hook17(v, v, v); }, 0},
    {"Hook18", [](CKZarvoObjectInterface& o, DWORD v) { return o.Hook18(v, v, v, v); }, 0},
};

// The plain component and the data source, both seen through the base, must give each hook's fixed
// answer for 0, 1, the top bit alone and all bits set. Both must keep a null attachment and stay
// invalid.
TEST(ComponentInterfaceHooks, EveryHookGivesItsDefaultWhateverTheArgumentsAndTheClass) {
    CKZarvoObjectInterface component;
    CKDataSourceInterface dataSource;
    for (CKZarvoObjectInterface* object :
         {&component, static_cast<CKZarvoObjectInterface*>(&dataSource)}) {
        const char* className = object->GetRuntimeClass()->m_lpszClassName;
        for (const auto& hook : kHooks)
            for (DWORD value : {0u, 1u, 0x80000000u, 0xFFFFFFFFu})
                EXPECT_EQ(hook.expected, hook.call(*object, value))
                    << className << "::" << hook.name << "(" << value << ")";
        EXPECT_EQ(nullptr, object->m_pAttachment) << className;
        EXPECT_FALSE(object->IsValid()) << className;
    }

    // The data source's own five hooks must answer 0 for both extreme values, whether Hook2 gets
    // an empty string or a non-empty one.
    for (DWORD v : {0u, 0xFFFFFFFFu}) {
        EXPECT_EQ(0u, dataSource.DataSourceHook1(v, v));
        EXPECT_EQ(0u, dataSource.DataSourceHook2(v, v, CKString()));
        EXPECT_EQ(0u, dataSource.DataSourceHook2(v, v, CKString("ORDERS")));
        EXPECT_EQ(0u, dataSource.DataSourceHook3(v, v));
        EXPECT_EQ(0u, dataSource.DataSourceHook4(v));
        EXPECT_EQ(0u, dataSource.DataSourceHook5(v, v));
    }
}

// Counts its destructions, so a test sees that the interface destroyed it.
class Attachment : public CObject {
public:
    // Only a reference to the caller's counter is kept, so the counter must outlive every
    // Attachment made from it.
    explicit Attachment(int& destroyed) : m_destroyed(destroyed) {}
    ~Attachment() override { ++m_destroyed; }
    int& m_destroyed;
};

// An object made from the data-source record and deleted through CObject must destroy its
// attachment exactly once, taking the counter from 0 to 1. A bare interface with a null attachment
// must leave the counter at 1.
TEST(ComponentInterfaceAttachment, TheInterfaceDestroysWhatIsAttachedAndOnlyThat) {
    int destroyed = 0;
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CKDataSourceInterface)->CreateObject());
    auto* dataSource = static_cast<CKZarvoObjectInterface*>(made.get());
    EXPECT_EQ(nullptr, dataSource->m_pAttachment);
    dataSource->m_pAttachment = new Attachment(destroyed);
    made.reset(); // through CObject's virtual destructor
    EXPECT_EQ(1, destroyed);

    { CKZarvoObjectInterface bare; } // a null attachment: nothing to destroy
    EXPECT_EQ(1, destroyed);
}

// Loads the factory outline before each test. Walk goes depth first: each item, then its whole
// subtree, then its next sibling, and it stops where the first child or the next sibling handle is
// 0.
class InterfaceFactory : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Load(FactoryOutline().c_str());
    }
    void Walk(const std::function<void(HITEM)>& visit, HITEM parent) {
        for (HITEM item = HostGetFirstChild(m_outline, parent); item != 0;
             item = HostGetNextSibling(m_outline, item)) {
            visit(item);
            Walk(visit, item);
        }
    }
};

// The hooks without a result, given the handles of a real outline: the object
// keeps its attachment, and the outline stays as it was.
TEST_F(InterfaceFactory, TheHooksWithoutAResultLeaveTheObjectAndTheOutlineAlone) {
    // The outline's saved text from before any hook runs; comparing it at the end fails the test
    // if a hook changed the outline.
    const std::string before = Saved();
    // Five handles: the outline, two real items, zero and all bits set. Each is paired with every
    // other, so each hook runs 25 times per class.
    const DWORD handles[] = {m_outline, Find("frmOrders"), Find("dfCustNo"), 0u, 0xFFFFFFFFu};
    int destroyed = 0;
    CKZarvoObjectInterface component;
    CKDataSourceInterface dataSource;
    for (CKZarvoObjectInterface* object :
         {&component, static_cast<CKZarvoObjectInterface*>(&dataSource)}) {
        const char* className = object->GetRuntimeClass()->m_lpszClassName;
        // A fresh attachment per object. The counter staying at 0 after the loop shows that no
        // hook deleted or replaced it.
        auto* attachment = new Attachment(destroyed);
        object->m_pAttachment = attachment;
        for (DWORD a : handles)
            for (DWORD b : handles) {
                object->Hook5(a, b);
                object->Hook6(a, b);
                object->Hook9(a, b, b, b);
                object->Hook10(a, b, b, b);
                object->Hook11(a, b);
                object->Hook12(a, b);
                object->Hook13(a, b);
                object->Hook14(a, b);
                object->Hook15(a, b);
                object->Hook19(a, b, b);
                object->Hook20(a, b);
                object->Hook21(a);
                object->Hook22(a, b, b);
                object->Hook23(a, b, b);
            }
        EXPECT_EQ(attachment, object->m_pAttachment) << className;
        EXPECT_EQ(0, destroyed) << className;
        EXPECT_FALSE(object->IsValid()) << className;
    }
    EXPECT_EQ(before, Saved());
}

// Two interfaces of different classes, plus a second call on one of them, must each return a
// distinct factory. The caller owns the factories, and they must stay usable after the interfaces
// that made them are destroyed.
TEST_F(InterfaceFactory, EachCallHandsOutAFactoryThatMakesTheClassOfEveryKind) {
    // reference is the factory GetItemFactory returns; every item's expected class is taken from
    // it.
    std::unique_ptr<CKFactory> first, second, reference(GetItemFactory());
    {
        CKDataSourceInterface dataSource;
        CKZarvoObjectInterface component;
        first.reset(dataSource.CreateFactory());
        second.reset(component.CreateFactory());
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get());
        std::unique_ptr<CKFactory> third(component.CreateFactory());
        EXPECT_NE(second.get(), third.get()) << "each call makes a new factory";
    } // the factories outlive the interfaces that made them
    EXPECT_EQ(RUNTIME_CLASS(CKFactory), first->GetRuntimeClass());

    // Outline kinds paired with the class name the factories must produce. Kinds not in this table
    // are compared only against the reference factory.
    const std::map<int, std::string> named = {
        {kind::Application, "CKApplication"}, {kind::FormWindow, "CKForm"},
        {kind::DialogBox, "CKDialog"},        {kind::DataField, "CKDataField"},
        {kind::Function, "CKFunction"},       {kind::MessageAction, "CKMessageAction"},
        {kind::LibraryInclude, "CKLibrary"},
    };
    std::map<int, int> seen;
    Walk(
        [&](HITEM item) {
            int itemKind = HostGetItemKind(m_outline, item);
            std::unique_ptr<CKItem> expected(reference->CreateItem(m_outline, item));
            // Both factories are checked on every item, so a listed kind is counted twice per
            // item. The final check counts distinct kinds, not items.
            for (CKFactory* factory : {first.get(), second.get()}) {
                std::unique_ptr<CKItem> made(factory->CreateItem(m_outline, item));
                ASSERT_NE(nullptr, made) << itemKind;
                EXPECT_EQ(expected->GetRuntimeClass(), made->GetRuntimeClass()) << itemKind;
                auto found = named.find(itemKind);
                if (found != named.end()) {
                    EXPECT_EQ(found->second, made->GetRuntimeClass()->m_lpszClassName);
                    ++seen[itemKind];
                }
            }
        },
        HostGetRootItem(m_outline));
    // seen gets one key for each listed kind met at least once, so equal sizes mean the outline
    // holds every kind in the table.
    EXPECT_EQ(named.size(), seen.size()) << "the fixture holds every kind of the table";
}

} // namespace
