/*
 * Kind predicates built from ranges and single kinds. The ranges depend on the order of the kind
 * values, so adding a kind inside one of them changes what is accepted.
 */
#include "KWindowKinds.h"

#include "KindTable.h"

BOOL IsWindowKind(int k) {
    return (k >= kind::FormWindow && k <= kind::GroupBox) || k == kind::CustomControl ||
           k == kind::DialogBox;
}

BOOL IsTopLevelWindowKind(int k) {
    return k == kind::FormWindow || k == kind::TableWindow || k == kind::MDIWindow ||
           k == kind::DialogBox;
}

BOOL IsContainerClassKind(int k) {
    return (k >= kind::FormWindow && k <= kind::ChildTable) || k == kind::MDIWindow ||
           k == kind::DialogBox || (k >= kind::FormWindowClass && k <= kind::MDIWindowClass) ||
           k == kind::NestedContainer || k == kind::WindowClass288;
}
