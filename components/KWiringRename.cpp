// Following a data source whose name changed: the windows of a form or dialog
// that name it as their source or master table are rewired to the new name.
#include "KWiringObject.h"

#include <cstring>

#include "KindTable.h"

namespace {
void FollowRename(CKWiringObject& child, const char* key, const char* oldName,
                  const char* newName) {
    CKString value;
    child.GetNamedProperty(key, value);
    if (std::strcmp(value, oldName) == 0 && child.SetNamedProperty(key, newName))
        child.MarkModified(0);
}
} // namespace

BOOL CKWiringObject::RenameSourceReferences(const char* oldName, const char* newName) {
    // A window without a source reads its SOURCE as "": an empty old name
    // would wire every such window, labels included, to the new one.
    if (oldName == nullptr || newName == nullptr || *oldName == '\0')
        return 1;
    BOOL mdi = GetKind() == kind::MDIWindow;
    CKWiringObject section;
    if (mdi)
        FindSubItem(kind::NestedContainer, section);
    else
        GetContentsSection(section);
    if (section.m_hItem == 0)
        return 1;
    auto follow = [&](CKWiringObject& child) {
        FollowRename(child, "SOURCE", oldName, newName);
        FollowRename(child, "MASTER TABLE", oldName, newName);
        return false;
    };
    WalkChildWindows(section, true, follow);
    // The nested container is walked whatever the window's own contents hold,
    // an empty section included.
    if (!mdi) {
        CKWiringObject nested, contents;
        FindSubItem(kind::NestedContainer, nested);
        nested.GetContentsSection(contents);
        if (contents.m_hItem != 0)
            WalkChildWindows(contents, true, follow);
    }
    return 1;
}
