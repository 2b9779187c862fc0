#include "KFactory.h"

#include "KActionBlock.h"
#include "KConstant.h"
#include "KFunction.h"
#include "KLibrary.h"
#include "KMessageAction.h"
#include "KVariable.h"

IMPLEMENT_DYNAMIC(CKFactory, CKObject)

namespace {
// A declaration under a constants section declares a constant.
bool IsUnderConstants(HOUTLINE outline, HITEM item) {
    int parentKind = CKItem(outline, HostGetParent(outline, item)).GetKind();
    return parentKind == kind::SystemConstants || parentKind == kind::Constants;
}
} // namespace

CKItem* CKFactory::CreateItem(CKItem& item) { return CreateItem(item.m_hOutline, item.m_hItem); }

// The one table from item kinds to kit classes.  The window, application and
// class-definition kinds are still made plain items; each class takes its
// kinds here when it is added.
CKItem* CKFactory::CreateItem(HOUTLINE outline, HITEM item) {
    switch (HostGetItemKind(outline, item)) {
    case kind::BooleanDeclaration:
    case kind::DateTimeDeclaration:
    case kind::NumberDeclaration:
    case kind::StringDeclaration:
        if (IsUnderConstants(outline, item))
            return new CKConstant(outline, item);
        return new CKVariable(outline, item);
    case kind::Actions:
    case kind::MessageActions:
        return new CKActionBlock(outline, item);
    case kind::WindowHandleDeclaration:
    case kind::LongStringDeclaration:
    case kind::SqlHandleDeclaration:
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
    default:
        return new CKItem(outline, item);
    }
}

CKFactory* GetItemFactory() { return new CKFactory; }
