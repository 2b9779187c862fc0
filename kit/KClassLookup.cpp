// The item base's class test: an item is of its own class (its class-name
// property) and of every class that class derives from, through the
// application's class definitions.
#include "KApplication.h"
#include "KClassDefinition.h"

BOOL CKItem::IsKindOfClass(const char* className) {
    CString instanceOf;
    GetClassName(instanceOf);
    if (instanceOf.IsEmpty() || className == nullptr)
        return 0;
    if (instanceOf == className)
        return 1;
    CKApplication application(m_hOutline);
    CKClassDefinition definition;
    if (!application.FindClass(instanceOf, definition))
        return 0;
    return definition.IsKindOfClass(className);
}
