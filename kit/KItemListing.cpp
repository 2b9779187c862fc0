// The item base's listings: children or following siblings as kit objects,
// as texts or straight into a list control.
#include <memory>

#include "KFactory.h"
#include "KItem.h"
#include "KListControls.h"
#include "KObjectList.h"

namespace {
// Appends a kit object for every taken item from `first` on, along the siblings.
int ListFrom(CKItemRef first, CObList& list, int kindFilter) {
    std::unique_ptr<CKFactory> factory(GetItemFactory());
    int count = 0;
    for (CKItemRef item = first; item.IsBound(); item = item.At(item.NextSibling())) {
        int kind = item.Kind();
        bool taken = kindFilter != 0 ? kind == kindFilter : kind != kind::Comment;
        if (!taken)
            continue;
        // Held until the list has taken it: a list that cannot grow throws.
        std::unique_ptr<CKItem> made(factory->CreateItem(item.Outline(), item.Item()));
        list.AddTail(made.get());
        made.release();
        ++count;
    }
    return count;
}
} // namespace

int CKItem::GetChildren(CObList& list, int sectionKind, int kindFilter) {
    if (!IsValid())
        return -1;
    CKItemRef start = Ref();
    if (sectionKind != 0) {
        start = Ref().At(Ref().SubItem(sectionKind, 1));
        if (!start.IsBound())
            return -1;
    }
    return ListFrom(start.At(start.FirstChild()), list, kindFilter);
}

int CKItem::GetNextSiblings(CObList& list, int kindFilter) {
    if (!IsValid())
        return -1;
    return ListFrom(Ref().At(Ref().NextSibling()), list, kindFilter);
}

int CKItem::GetChildNames(CStringList& names, int sectionKind, int kindFilter, BOOL namesOnly) {
    CKObjectList objects;
    int result = GetChildren(objects, sectionKind, kindFilter);
    GetObjectNames(objects, names, namesOnly);
    return result;
}

int CKItem::GetNextSiblingNames(CStringList& names, int kindFilter, BOOL namesOnly) {
    CKObjectList objects;
    int result = GetNextSiblings(objects, kindFilter);
    GetObjectNames(objects, names, namesOnly);
    return result;
}

int CKItem::FillListBox(CListBox* box, int sectionKind, int kindFilter, BOOL namesOnly,
                        BOOL reset) {
    CKObjectList objects;
    int result = GetChildren(objects, sectionKind, kindFilter);
    FillListBoxWithObjects(box, objects, namesOnly, reset);
    return result;
}

int CKItem::FillComboBox(CComboBox* box, int sectionKind, int kindFilter, BOOL reset) {
    CKObjectList objects;
    int result = GetChildren(objects, sectionKind, kindFilter);
    FillComboBoxWithObjects(box, objects, reset);
    return result;
}
