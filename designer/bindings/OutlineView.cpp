/*
 * Wraps one open outline handle and the host binding so the designer can walk, read and edit
 * items, with every call passing outline_ first. Walking goes through FirstChild and NextSibling,
 * and Section and Subtree are built on them. Texts come back as host strings that are locked and
 * copied into std::string. Strings the host keeps are only read, while the string NamedProperty
 * gets is freed once its bytes are copied.
 */
#include "OutlineView.h"

#include "TextLines.h"

// Expands against a member or variable named m_, which is why ItemText names its binding parameter
// m_ too.
#define HOST(name) HOST_OPERATION_OF(m_, name)

HITEM OutlineView::Root() const { return HOST(HostGetRootItem)(outline_); }
HITEM OutlineView::Parent(HITEM item) const { return HOST(HostGetParent)(outline_, item); }
HITEM OutlineView::FirstChild(HITEM item) const {
    return HOST(HostGetFirstChild)(outline_, item);
}
HITEM OutlineView::LastChild(HITEM item) const { return HOST(HostGetLastChild)(outline_, item); }
HITEM OutlineView::NextSibling(HITEM item) const {
    return HOST(HostGetNextSibling)(outline_, item);
}

HITEM OutlineView::FindByName(const std::string& name) const {
    // An empty name is answered with 0 without asking the host.
    return name.empty() ? 0 : m_.findByName(outline_, name.c_str());
}

HITEM OutlineView::Section(HITEM item, int sectionKind) const {
    // Only direct children are searched, in sibling order, so the first child of that kind wins; a
    // childless item gives 0.
    for (HITEM child = FirstChild(item); child != 0; child = NextSibling(child))
        if (Kind(child) == sectionKind)
            return child;
    return 0;
}

std::vector<HITEM> OutlineView::Subtree(HITEM root) const {
    std::vector<HITEM> items;
    if (root == 0)
        return items;
    // An explicit stack: an outline may be deeper than the program's stack allows.
    std::vector<HITEM> pending{root};
    while (!pending.empty()) {
        HITEM item = pending.back();
        pending.pop_back();
        items.push_back(item);
        std::vector<HITEM> children;
        for (HITEM child = FirstChild(item); child != 0; child = NextSibling(child))
            children.push_back(child);
        // Children are pushed in reverse so the first child is popped next: for a root with
        // children A and B, and A1 under A, the result is root, A, A1, B.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return items;
}

int OutlineView::Kind(HITEM item) const { return HOST(HostGetItemKind)(outline_, item); }

std::string OutlineView::KindName(int itemKind) const {
    HOSTSTR kept = 0; // a string the library keeps
    // When the host has no name for the kind, the kind is shown as its number, so kind 42 becomes
    // "42".
    if (!HOST(HostGetKindName)(itemKind, &kept))
        return std::to_string(itemKind);
    const char* text = HOST(HostLockString)(kept, nullptr);
    return text != nullptr ? text : "";
}

namespace {
// Mode 0 gives the item's name and mode 1 its text, as Name and Text use them; a refused call
// gives an empty string.
std::string ItemText(const MervikBinding& m_, DWORD outline, HITEM item, int mode) {
    HOSTSTR kept = 0;
    if (!HOST(HostGetItemText)(outline, item, mode, &kept))
        return std::string();
    const char* text = HOST(HostLockString)(kept, nullptr);
    return text != nullptr ? text : "";
}
} // namespace

std::string OutlineView::Name(HITEM item) const { return ItemText(m_, outline_, item, 0); }
std::string OutlineView::Text(HITEM item) const { return ItemText(m_, outline_, item, 1); }

std::string OutlineView::Line(HITEM item) const {
    std::string text = Text(item);
    // Gives the kind name alone when the text is empty, otherwise the kind name, a space and the
    // text.
    return KindName(Kind(item)) + (text.empty() ? "" : " " + text);
}

std::vector<std::string> OutlineView::PropertyLines(HITEM item) const {
    std::vector<std::string> lines;
    // The first call, with no buffer, asks for the length; the second fills a buffer one byte
    // longer for the terminating NUL, which resize then drops.
    int length = m_.propertyText(outline_, item, nullptr, 0);
    if (length <= 0)
        return lines;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    m_.propertyText(outline_, item, &text[0], static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
    return SplitLines(text);
}

bool OutlineView::SetText(HITEM item, const std::string& text) const {
    return HOST(HostSetItemText)(outline_, item, text.c_str(), 1) != FALSE;
}

bool OutlineView::NamedProperty(HITEM item, const char* name, std::string& value) const {
    HOSTSTR owned = 0; // a new string of ours
    if (!HOST(HostGetNamedProperty)(outline_, item, name, &owned))
        return false;
    DWORD size = 0;
    const char* bytes = HOST(HostLockString)(owned, &size);
    // The bytes are copied before HostFreeString, since bytes points into the string that call
    // releases.
    value.assign(bytes != nullptr ? bytes : "");
    HOST(HostFreeString)(owned);
    return true;
}

bool OutlineView::HasNamedProperty(HITEM item, const char* name) const {
    std::string ignored;
    return NamedProperty(item, name, ignored);
}

bool OutlineView::SetNamedText(HITEM item, const char* name, const std::string& value) const {
    // The host takes the length as a WORD that counts the NUL, so 65534 characters (65535 with the
    // NUL) is the most that fits; longer text is refused here.
    if (value.size() + 1 > 0xFFFF)
        return false;
    return HOST(HostSetNamedProperty)(outline_, item, name, value.c_str(),
                                      static_cast<WORD>(value.size() + 1)) != FALSE;
}

bool OutlineView::Property(HITEM item, int propertyKind, std::string& value) const {
    HOSTSTR kept = 0;
    if (!HOST(HostGetItemProperty)(outline_, item, propertyKind, 1, &kept))
        return false;
    const char* text = HOST(HostLockString)(kept, nullptr);
    value.assign(text != nullptr ? text : "");
    return true;
}

bool OutlineView::SetProperty(HITEM item, int propertyKind, const std::string& value) const {
    return HOST(HostSetItemProperty)(outline_, item, propertyKind, value.c_str(), 1) != FALSE;
}

bool OutlineView::SetClass(HITEM item, const char* className) const {
    return HOST(HostSetItemClass)(outline_, item, className) != FALSE;
}

HITEM OutlineView::Append(HITEM parent, int itemKind) const {
    // Inserting after the current last child is what makes the new item the last one.
    return HOST(HostInsertItem)(outline_, parent, LastChild(parent), itemKind);
}

bool OutlineView::Delete(HITEM item) const {
    return HOST(HostDeleteItem)(outline_, item) != FALSE;
}

HWND OutlineView::ItemWindow(HITEM item) const { return HOST(HostGetItemWindow)(outline_, item); }
HWND OutlineView::RebuildWindow(HITEM item) const {
    return HOST(HostRebuildItemWindow)(outline_, item);
}
HITEM OutlineView::WindowItem(HWND window) const { return HOST(HostGetWindowItem)(window); }
