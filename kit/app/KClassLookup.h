// The class test of the item base, CKItem::IsKindOfClass (declared with the
// item base in KItem.h), is defined here, beside the application: an item is
// of its own class (its class-name property) and of every class that class
// derives from, and only the application's class definitions know the latter.
// The item base itself stays free of the application.
#pragma once

#include "KItem.h"

// Whether the class named instanceOf is className or derives from it, through
// the class definitions of the application that holds the outline (a cycle of
// base lists ends the search).  0 for an empty instanceOf or a null className.
BOOL IsClassOrDerived(HOUTLINE outline, const CString& instanceOf, const char* className);
