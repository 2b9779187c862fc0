// The item operations of the library: texts, both forms of numbered
// properties, named properties, classes, protection and names.
#include <cctype>
#include <cstring>

#include "HeldProperties.h"
#include "ItemKinds.h"
#include "Library.h"
#include "StatementParser.h"

namespace mervik {

int Library::ItemKind(uint32_t o, uint32_t i) const {
    Item* item = Find(o, i);
    return item != nullptr ? item->kind : 0;
}

// With *h of 0, the name goes into a new string kept in the library scratch and its handle is
// stored in *h. Otherwise the existing string is written. An unknown kind fails either way.
bool Library::KindName(int itemKind, uint32_t* h) {
    const char* name = mervik::KindName(itemKind);
    if (name == nullptr || h == nullptr)
        return false;
    if (*h == 0)
        return (*h = strings.WriteKept(libraryScratch_, name)) != 0;
    return strings.WriteText(h, name);
}

bool Library::ItemText(uint32_t o, uint32_t i, int mode, uint32_t* h) {
    Item* item = Find(o, i);
    if (item == nullptr || h == nullptr || (mode != 0 && mode != 1))
        return false;
    std::string name;
    // Mode 0 gives the name that NameOfText takes from the text and mode 1 the raw text. The local
    // name holds the derived string, because text is only a reference to it.
    const std::string& text = mode == 0 ? (name = NameOfText(item->text)) : item->text;
    // A new handle is kept in the scratch of the item's own outline.
    if (*h == 0)
        return (*h = strings.WriteKept(OutlineOf(*item).scratch, text)) != 0;
    return strings.WriteText(h, text);
}

bool Library::SetItemText(uint32_t o, uint32_t i, const char* text, int lines) {
    Item* item = Find(o, i);
    // The caller's line count must match what LineCount finds in the text, and the byte length may
    // not pass kMaxItemTextBytes. A failed check leaves the item unchanged.
    if (item == nullptr || text == nullptr || lines != LineCount(text) ||
        std::strlen(text) > kMaxItemTextBytes)
        return false;
    BeforeChange(*item);
    item->text = text;
    // The store is told of the new text only after it is written.
    outlines.NoteText(*item);
    OutlineOf(*item).modified = true;
    return true;
}

bool Library::ItemProperty(uint32_t o, uint32_t i, int propertyKind, int flag, uint32_t* h) {
    Item* item = Find(o, i);
    if (item == nullptr || h == nullptr)
        return false;
    std::string held;
    const std::string* value = nullptr;
    // The value is looked up in this order: the item's numbered property, then a child item of
    // that kind, then the default held for the item's kind. held keeps the default's string alive
    // for value to point at.
    if (const NumberedProperty* property = item->FindNumbered(propertyKind))
        value = &property->text;
    else if (const Item* sub = item->FindChildOfKind(propertyKind))
        value = &sub->text;
    else if (const char* unwritten = HeldPropertyDefault(item->kind, propertyKind))
        value = &(held = unwritten);
    if (value == nullptr)
        return false;
    // A new kept handle is made only when *h is 0 and flag is 1. Every other case writes through
    // WriteText into *h.
    if (*h == 0 && flag == 1)
        return (*h = strings.WriteKept(OutlineOf(*item).scratch, *value)) != 0;
    return strings.WriteText(h, *value);
}

bool Library::SetItemProperty(uint32_t o, uint32_t i, int propertyKind, const char* text,
                              int lines) {
    Item* item = Find(o, i);
    if (item == nullptr || text == nullptr || lines != LineCount(text) || propertyKind <= 0 ||
        std::strlen(text) > kMaxItemTextBytes)
        return false;
    // A child item of the kind takes the text only when the item has no numbered property of that
    // kind. Otherwise, whether the property exists or no such child does, the item gets or
    // replaces the numbered property.
    if (item->FindNumbered(propertyKind) == nullptr) {
        if (Item* sub = item->FindChildOfKind(propertyKind)) {
            BeforeChange(*sub);
            sub->text = text;
            outlines.NoteText(*sub);
            OutlineOf(*item).modified = true;
            return true;
        }
    }
    BeforeChange(*item);
    item->SetNumbered(propertyKind, text);
    OutlineOf(*item).modified = true;
    return true;
}

bool Library::NotifyItemChanged(uint32_t o, uint32_t i, int propertyKind) {
    Item* item = Find(o, i);
    if (item == nullptr)
        return false;
    // A notification changes nothing to reverse; noting the item lists it as touched.
    BeforeChange(*item);
    // Notifications are counted per property kind on the item itself.
    item->notifications.Add(propertyKind);
    return true;
}

int Library::Notifications(uint32_t o, uint32_t i, int propertyKind) const {
    Outline* outline = outlines.FindOutline(o);
    if (outline == nullptr)
        return -1;
    // With i of 0 the counts of every item in the outline are summed. An item handle that is not
    // found adds nothing and gives 0, while only a missing outline gives -1.
    unsigned count = 0;
    auto add = [&](const Item& item) { count += item.notifications.Count(propertyKind); };
    if (i == 0)
        WalkSubtree(*outline->root, add);
    else if (const Item* item = Find(o, i))
        add(*item);
    // The unsigned sum is clamped to the largest int, so a total of 0x80000000 comes back as
    // 0x7FFFFFFF and never as a negative number.
    return count > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(count);
}

bool Library::NamedProperty(uint32_t o, uint32_t i, const char* name, uint32_t* h) {
    Item* item = Find(o, i);
    if (item == nullptr || name == nullptr || h == nullptr)
        return false;
    mervik::NamedProperty* property = item->FindNamed(name);
    // The value goes out through WriteBytes, so a named value may hold any bytes, zeros included.
    return property != nullptr && strings.WriteBytes(h, property->bytes);
}

bool Library::SetNamedProperty(uint32_t o, uint32_t i, const char* name, const void* data,
                               uint32_t length) {
    Item* item = Find(o, i);
    // The name may not be empty, and a value may hold at most 65535 bytes, the same limit the file
    // loader keeps. Null data is allowed only with a length of 0.
    if (item == nullptr || name == nullptr || *name == '\0' || length > 0xFFFF ||
        (data == nullptr && length != 0))
        return false;
    std::string value(static_cast<const char*>(data), length);
    BeforeChange(*item);
    item->SetNamed(name, value);
    OutlineOf(*item).modified = true;
    return true;
}

bool Library::RemoveNamedProperty(uint32_t o, uint32_t i, const char* name) {
    Item* item = Find(o, i);
    // Removing a name the item does not hold fails before BeforeChange, so nothing is marked
    // touched.
    if (item == nullptr || name == nullptr || item->FindNamed(name) == nullptr)
        return false;
    BeforeChange(*item);
    item->RemoveNamed(name);
    OutlineOf(*item).modified = true;
    return true;
}

bool Library::SetItemClass(uint32_t o, uint32_t i, const char* className) {
    Item* item = Find(o, i);
    if (item == nullptr || className == nullptr || *className == '\0')
        return false;
    BeforeChange(*item);
    // The class name is held as the numbered property kind::ClassName, replacing any class set
    // before.
    item->SetNumbered(kind::ClassName, className);
    OutlineOf(*item).modified = true;
    return true;
}

bool Library::IsItemProtected(uint32_t o, uint32_t i) const {
    Item* item = Find(o, i);
    return item != nullptr && item->isProtected;
}

bool Library::MarkItemModified(uint32_t o, uint32_t i, uint32_t flags) {
    Item* item = Find(o, i);
    if (item == nullptr)
        return false;
    BeforeChange(*item);
    // The flags are OR-ed in and never cleared here, so repeated calls only add bits.
    item->modifiedFlags |= flags;
    OutlineOf(*item).modified = true;
    return true;
}

bool Library::SetDefaultName(uint32_t o, uint32_t i) {
    Item* item = Find(o, i);
    if (item == nullptr)
        return false;
    BeforeChange(*item);
    // The outline's modified flag is not set here; the result is the store's answer.
    return outlines.SetDefaultName(*item);
}

// The outline stores a name as one line without blanks around it.
uint32_t Library::PrepareItemText(const char* text) {
    if (text == nullptr)
        return 0;
    std::string prepared(text);
    // The text is cut at its first CR or LF, then blanks and tabs are trimmed from both ends: "
    // ab \r\ncd" becomes "  ab " and then "ab". With no line end, find_first_of gives npos and
    // substr keeps the whole text.
    prepared = prepared.substr(0, prepared.find_first_of("\r\n"));
    std::size_t begin = prepared.find_first_not_of(" \t");
    std::size_t end = prepared.find_last_not_of(" \t");
    // A text of only blanks and tabs has no first non-blank, and it becomes the empty string.
    prepared = begin == std::string::npos ? std::string() : prepared.substr(begin, end - begin + 1);
    uint32_t handle = 0;
    // The handle starts at 0 on every call, and a failed write gives 0.
    return strings.WriteText(&handle, prepared) ? handle : 0;
}

uint32_t Library::ParseStatement(const char* text, uint32_t o, uint32_t i, int* statementKind) {
    // The item must exist, although only the text is parsed.
    if (text == nullptr || Find(o, i) == nullptr)
        return 0;
    ParsedStatement parsed;
    if (!mervik::ParseStatement(text, parsed))
        return 0;
    if (statementKind != nullptr)
        *statementKind = parsed.kind;
    // The parsed text is kept in the library scratch, and statementKind is written only when
    // given.
    return strings.WriteKept(libraryScratch_, parsed.text);
}

bool Library::UpdateClassDefinition(uint32_t o, uint32_t i) {
    Item* item = Find(o, i);
    if (item == nullptr || !IsClassDefinitionKind(item->kind))
        return false;
    // Here a class update only counts; the counter is all this call changes.
    ++classUpdates;
    return true;
}

// Reading an included library again needs an include that names one.
bool Library::RefreshLibrary(uint32_t o, uint32_t i) {
    Item* item = Find(o, i);
    // The include's text must hold a character other than a blank or a tab, so an empty text or
    // one of only blanks and tabs is refused.
    if (item == nullptr || !IsLibraryIncludeKind(item->kind) ||
        item->text.find_first_not_of(" \t") == std::string::npos)
        return false;
    ++libraryRefreshes;
    return true;
}

} // namespace mervik
