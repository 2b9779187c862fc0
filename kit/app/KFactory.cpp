/*
 * Turns an outline item into a new kit object, choosing the class from the kind the host reports
 * for the item. Class definitions span several kinds and are tested through a predicate before the
 * switch over single kinds. Declarations of the four plain data types become constants or
 * variables depending on their parent's kind. Every other declaration kind becomes a variable, and
 * any unlisted kind becomes a plain item, so a call always returns an object.
 */
#include "KFactory.h"

#include "KActionBlock.h"
#include "KApplication.h"
#include "KChildWindow.h"
#include "KClassDefinition.h"
#include "KConstant.h"
#include "KFunction.h"
#include "KLibrary.h"
#include "KMessageAction.h"
#include "KTopLevelWindows.h"
#include "KVariable.h"

IMPLEMENT_DYNAMIC(CKFactory, CKObject)

namespace {
// A declaration under a constants section declares a constant.
bool IsUnderConstants(HOUTLINE outline, HITEM item) {
    // The parent is read through a plain item, which applies no kind check, so any parent kind can
    // be inspected.
    int parentKind = CKItem(outline, HostGetParent(outline, item)).GetKind();
    return parentKind == kind::SystemConstants || parentKind == kind::Constants;
}
} // namespace

// Only the handles are passed on; the wrapper given is not kept by the new object.
CKItem* CKFactory::CreateItem(CKItem& item) { return CreateItem(item.m_hOutline, item.m_hItem); }

// The one table from item kinds to kit classes.  The objects are made with
// their constructors from handles, which apply no kind check.
CKItem* CKFactory::CreateItem(HOUTLINE outline, HITEM item) {
    int itemKind = HostGetItemKind(outline, item);
    // Taken before the switch because class definitions are a set of kinds tested by a predicate,
    // not single cases.
    if (kind::IsClassDefinition(itemKind))
        return new CKClassDefinition(outline, item);
    switch (itemKind) {
    case kind::FormWindow:
    case kind::FormWindow2:
        return new CKForm(outline, item);
    case kind::TableWindow:
    case kind::TableWindow2:
    case kind::TableWindow3:
    case kind::TableWindow4:
        return new CKTableWindow(outline, item);
    case kind::ChildTable:
    case kind::ChildTableWindow:
        return new CKChildTable(outline, item);
    case kind::DataField:
        return new CKDataField(outline, item);
    case kind::CheckBox:
        return new CKCheckBox(outline, item);
    case kind::BackgroundText:
        return new CKBackgroundText(outline, item);
    case kind::MDIWindow:
    case kind::MDIWindow2:
        return new CKMDIWindow(outline, item);
    case kind::Application:
        // Made from the outline alone: it finds the outline's application item itself.
        return new CKApplication(outline);
    case kind::BooleanDeclaration:
    case kind::DateTimeDeclaration:
    case kind::NumberDeclaration:
    case kind::StringDeclaration:
        // For example, a number declaration whose parent is a constants section becomes a
        // CKConstant, while the same declaration under a variables section becomes a CKVariable.
        if (IsUnderConstants(outline, item))
            return new CKConstant(outline, item);
        return new CKVariable(outline, item);
    case kind::DialogBox:
    case kind::DialogBox2:
        return new CKDialog(outline, item);
    case kind::Actions:
    case kind::MessageActions:
        return new CKActionBlock(outline, item);
    // These declaration kinds always become variables, with no parent check.
    case kind::WindowHandleDeclaration:
    case kind::LongStringDeclaration:
    case kind::SessionHandleDeclaration:
    case kind::FileHandleDeclaration:
    case kind::ClassInstance:
        return new CKVariable(outline, item);
    case kind::LibraryInclude:
    case kind::DynamicLibraryInclude:
        return new CKLibrary(outline, item);
    case kind::Function:
    case kind::Function2:
        return new CKFunction(outline, item);
    case kind::MessageAction:
        return new CKMessageAction(outline, item);
    // An unknown kind still yields an object: a plain item bound to the same handles.
    default:
        return new CKItem(outline, item);
    }
}

CKFactory* GetItemFactory() { return new CKFactory; }
