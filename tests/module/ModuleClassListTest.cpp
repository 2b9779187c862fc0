// The module's list of run-time classes, as the module's own objects link it:
// every record of the kit and of the component framework is there from load,
// found by name, although this program names none of the classes itself.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "CRuntimeClass.h"

namespace {

// Each record's class name with the name its base record must carry, for the kit's classes and the
// component ones together.
const struct {
    const char* name;
    const char* base;
} kRecords[] = {
    {"CKObject", "CObject"},
    {"CKObjectList", "CObList"},
    {"CKXDKException", "CException"},
    {"CKItem", "CKObject"},
    {"CKWindow", "CKItem"},
    {"CKContainer", "CKWindow"},
    {"CKForm", "CKContainer"},
    {"CKDialog", "CKContainer"},
    {"CKTableWindow", "CKContainer"},
    {"CKChildTable", "CKContainer"},
    {"CKMDIWindow", "CKContainer"},
    {"CKChildWindow", "CKWindow"},
    {"CKDataField", "CKChildWindow"},
    {"CKCheckBox", "CKChildWindow"},
    {"CKBackgroundText", "CKChildWindow"},
    {"CKMessageAction", "CKItem"},
    {"CKActionBlock", "CKItem"},
    {"CKFunction", "CKItem"},
    {"CKVariable", "CKItem"},
    {"CKConstant", "CKItem"},
    {"CKLibrary", "CKItem"},
    {"CKApplication", "CKItem"},
    {"CKFactory", "CKObject"},
    {"CKWiredSource", "CKContainer"},
    {"CKZarvoObjectInterface", "CKObject"},
    {"CKDataSourceInterface", "CKZarvoObjectInterface"},
    {"CKToolPalette", "CKObject"},
};

TEST(ModuleClassList, EveryKitAndComponentRecordIsListedWithItsBase) {
    for (const auto& r : kRecords) {
        // Found by name only: the test holds no pointer to any record, so each must be linked into
        // the module's list by the module's own objects.
        const CRuntimeClass* record = AfxFindRuntimeClass(r.name);
        ASSERT_NE(nullptr, record) << r.name << " is not in the module's list";
        ASSERT_NE(nullptr, record->m_pBaseClass) << r.name;
        EXPECT_STREQ(r.base, record->m_pBaseClass->m_lpszClassName) << r.name;
        // Besides name and base, every record must carry the same schema value.
        EXPECT_EQ(0xFFFFu, record->m_wSchema) << r.name;
    }
}

TEST(ModuleClassList, TheWiredSourceRecordHasNoClassBehindIt) {
    const CRuntimeClass* record = AfxFindRuntimeClass("CKWiredSource");
    const CRuntimeClass* container = AfxFindRuntimeClass("CKContainer");
    ASSERT_NE(nullptr, record);
    ASSERT_NE(nullptr, container);
    // It shares CKContainer's record as base and its object size, yet has no constructor, so
    // CreateObject makes nothing of it.
    EXPECT_EQ(container, record->m_pBaseClass);
    EXPECT_EQ(container->m_nObjectSize, record->m_nObjectSize);
    EXPECT_EQ(nullptr, record->m_pfnConstruct);
    EXPECT_EQ(nullptr, record->CreateObject()) << "no object is made of it";
    // Derivation follows the base chain from CKContainer to CKWindow, so the record still counts
    // as a window.
    EXPECT_TRUE(record->IsDerivedFrom(AfxFindRuntimeClass("CKWindow")));
    int listed = 0;
    // Walks the whole list from its first record; a record linked twice would count 2.
    for (const CRuntimeClass* r = AfxGetFirstRuntimeClass(); r != nullptr; r = r->m_pNextClass)
        listed += std::strcmp(r->m_lpszClassName, "CKWiredSource") == 0;
    EXPECT_EQ(1, listed) << "linked once";
}

} // namespace
