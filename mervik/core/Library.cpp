/*
 * Implements the library's tree navigation, its process-wide instance and the closing of outlines.
 * Each navigation call resolves an outline handle and an item handle through the outline store,
 * then answers the handle of the linked item. A 0 handle stands both for an unknown handle and for
 * a missing link.
 */
#include "Library.h"

#include "ItemKinds.h"

namespace mervik {

Library& TheLibrary() {
    // A function-local static, so it is constructed on the first call and the same instance is
    // shared by every later caller.
    static Library library;
    return library;
}

// Counts line feeds only, so "" gives 1 and "a\nb\n" gives 3. A CR LF pair counts once, and a lone
// CR counts not at all.
int LineCount(const char* text) {
    int lines = 1;
    for (; *text != '\0'; ++text)
        if (*text == '\n')
            ++lines;
    return lines;
}

namespace {
// Turns a null link, such as the last child's next sibling, into handle 0.
uint32_t HandleOf(const Item* item) {
    return item != nullptr ? item->handle : 0;
}
} // namespace

uint32_t Library::RootItem(uint32_t o) const {
    Outline* outline = outlines.FindOutline(o);
    return outline != nullptr ? outline->root->handle : 0;
}

uint32_t Library::Parent(uint32_t o, uint32_t i) const {
    Item* item = Find(o, i);
    return item != nullptr ? HandleOf(item->parent) : 0;
}

uint32_t Library::FirstChild(uint32_t o, uint32_t i) const {
    Item* item = Find(o, i);
    return item != nullptr ? HandleOf(item->firstChild) : 0;
}

uint32_t Library::LastChild(uint32_t o, uint32_t i) const {
    Item* item = Find(o, i);
    return item != nullptr ? HandleOf(item->lastChild) : 0;
}

uint32_t Library::NextSibling(uint32_t o, uint32_t i) const {
    Item* item = Find(o, i);
    return item != nullptr ? HandleOf(item->next) : 0;
}

uint32_t Library::PreviousSibling(uint32_t o, uint32_t i) const {
    Item* item = Find(o, i);
    return item != nullptr ? HandleOf(item->previous) : 0;
}

uint32_t Library::FindSubItem(uint32_t o, uint32_t i, int kind) const {
    Item* item = Find(o, i);
    return item != nullptr ? HandleOf(OutlineStore::FindSubItem(*item, kind)) : 0;
}

uint32_t Library::FindNamedChild(uint32_t o, uint32_t i, int sectionKind, const char* name) const {
    Item* item = Find(o, i);
    if (item == nullptr || name == nullptr)
        return 0;
    return HandleOf(OutlineStore::FindNamedChild(*item, sectionKind, name));
}

int Library::ChildKind(int parentKind, const char* typeName) const {
    if (typeName == nullptr)
        return 0;
    // The outline that is current when the call is made takes part in the lookup.
    return outlines.ChildKind(parentKind, typeName, outlines.current);
}

bool Library::CloseOutline(uint32_t o) {
    Outline* outline = outlines.FindOutline(o);
    if (outline == nullptr)
        return false;
    // The outline's scratch strings are freed through the string store before the outline itself
    // is closed.
    strings.FreeKept(outline->scratch);
    return outlines.Close(o);
}

} // namespace mervik
