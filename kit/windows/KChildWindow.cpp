/*
 * Defines the kind checks of the child windows. The general class accepts a range of kinds plus
 * two others, and each subclass accepts exactly one kind.
 */
#include "KChildWindow.h"

#include "KContainer.h"

IMPLEMENT_DYNAMIC(CKChildWindow, CKWindow)
IMPLEMENT_DYNAMIC(CKDataField, CKChildWindow)
IMPLEMENT_DYNAMIC(CKCheckBox, CKChildWindow)
IMPLEMENT_DYNAMIC(CKBackgroundText, CKChildWindow)

BOOL CKChildWindow::IsValidKind(int k) {
    // Both bounds of the range are included, in the host's kind numbering.
    return (k >= kind::ChildTable && k <= kind::Picture) || k == kind::GroupBox ||
           k == kind::CustomControl;
}

BOOL CKChildWindow::TopWindowContains(CKItem& item) {
    CKContainer top;
    if (!GetContainerWindow(top, TRUE))
        return 0;
    // The answer is the top container's own name test; this window only leads the way to it.
    return top.ContainsItem(item);
}

BOOL CKDataField::IsValidKind(int k) { return k == kind::DataField; }
BOOL CKCheckBox::IsValidKind(int k) { return k == kind::CheckBox; }
BOOL CKBackgroundText::IsValidKind(int k) { return k == kind::BackgroundText; }
