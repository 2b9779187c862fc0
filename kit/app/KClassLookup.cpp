/*
 * Tests whether an item's class is a given class: an exact name match comes first, then the
 * application's definition of the item's class is asked about its bases.
 */
#include "KClassLookup.h"

#include "KApplication.h"
#include "KClassDefinition.h"

BOOL IsClassOrDerived(HOUTLINE outline, const CString& instanceOf, const char* className) {
    if (instanceOf.IsEmpty() || className == nullptr)
        return 0;
    if (instanceOf == className)
        return 1;
    CKApplication application(outline);
    CKClassDefinition definition;
    // A class name the application does not define is only of its own class, which the exact test
    // above has already checked.
    if (!application.FindClass(instanceOf, definition))
        return 0;
    return definition.IsKindOfClass(className);
}

BOOL CKItem::IsKindOfClass(const char* className) {
    CString instanceOf;
    GetClassName(instanceOf);
    return IsClassOrDerived(m_hOutline, instanceOf, className);
}
