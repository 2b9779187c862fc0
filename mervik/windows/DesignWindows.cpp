#include "DesignWindows.h"

#include <string>
#include <unordered_set>

#include "DecimalText.h"
#include "ItemKinds.h"
#include "Library.h"

namespace mervik {
namespace {

const char kGenericClass[] = "MervikDesignWindow";

// A container's children whose titles were left for later get them before any of them is
// painted or printed: the container (of this class) paints first, then its children.
LRESULT CALLBACK DesignWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        RECT update;
        if (message == WM_PAINT && GetUpdateRect(window, &update, FALSE))
            DesignWindows::Instance().ShowTitlesIn(window, &update);
        else if (message == WM_PRINT || message == WM_PRINTCLIENT)
            DesignWindows::Instance().ShowTitlesIn(window, nullptr);
    } catch (...) {
        // Out of memory while listing them: the titles stay for the next paint.
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterGenericClass() {
    static bool registered = false; // once a process: asking the system each window is slow
    WNDCLASSA wc = {};
    if (registered || GetClassInfoA(GetModuleHandleA(nullptr), kGenericClass, &wc)) {
        registered = true;
        return;
    }
    registered = true;
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = DesignWindowProcedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kGenericClass;
    RegisterClassA(&wc);
}

// A geometry property in pixels; the outline stores inches, possibly followed by a '"'.
// A property that holds no layout value, or a display that cannot be measured,
// gives the fallback.
int Dimension(const Item& item, int propertyKind, int perInchAcross, int perInchDown,
              int fallback) {
    const NumberedProperty* property = item.FindNumbered(propertyKind);
    double inches = 0;
    if (property == nullptr || !ReadPlainDecimal(property->text.c_str(), inches))
        return fallback;
    bool vertical = propertyKind == kind::Height || propertyKind == kind::Top;
    int perInch = vertical ? perInchDown : perInchAcross;
    if (perInch == 0)
        return fallback;
    return static_cast<int>(inches * perInch + 0.5);
}

BOOL CALLBACK AddWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The child windows of a window, its children's children too.
std::vector<HWND> Descendants(HWND window) {
    std::vector<HWND> found;
    EnumChildWindows(window, AddWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Sections whose children may be windows: a change to one concerns its container's window.
bool MayHoldWindows(const Item& item) {
    if (IsChildWindowKind(item.kind))
        return true;
    bool holds = false;
    WalkSubtree(const_cast<Item&>(item), [&](Item& each) { holds = holds || IsChildWindowKind(each.kind); });
    return holds;
}

struct WindowForm {
    std::string className;
    DWORD style;
};

WindowForm FormOf(const Item& item) {
    switch (item.kind) {
    case kind::PushButton:
        return {"BUTTON", BS_PUSHBUTTON};
    case kind::RadioButton:
        return {"BUTTON", BS_AUTORADIOBUTTON};
    case kind::CheckBox:
        return {"BUTTON", BS_AUTOCHECKBOX};
    case kind::DataField:
        return {"EDIT", WS_BORDER | ES_AUTOHSCROLL};
    case kind::MultilineField:
        return {"EDIT", WS_BORDER | ES_MULTILINE};
    case kind::BackgroundText:
        return {"STATIC", SS_LEFT};
    case kind::ListBox:
        return {"LISTBOX", WS_BORDER};
    case kind::ComboBox:
        return {"COMBOBOX", CBS_DROPDOWN};
    default:
        break;
    }
    // A component's window is of the class its component registers, when it is registered.
    const NumberedProperty* className = item.FindNumbered(kind::ClassName);
    WNDCLASSA wc;
    if (className != nullptr &&
        GetClassInfoA(GetModuleHandleA(nullptr), className->text.c_str(), &wc))
        return {className->text, 0};
    return {kGenericClass, 0};
}

std::string TitleOf(const Item& item) {
    const NumberedProperty* title = item.FindNumbered(kind::Title);
    return title != nullptr ? title->text : NameOfText(item.text);
}

// The part of a window's client area that can show on the screen, in its client
// coordinates: clipped by the client area of each window it lies in and by the screen.
// Nothing of a hidden window shows: it is painted whole when it is shown.
bool VisiblePart(HWND window, RECT& part) {
    if (!IsWindowVisible(window) || !GetClientRect(window, &part))
        return false;
    for (HWND up = window; GetWindowLongPtrA(up, GWL_STYLE) & WS_CHILD;) {
        HWND parent = GetParent(up);
        if (parent == nullptr)
            break;
        RECT client;
        GetClientRect(parent, &client);
        MapWindowPoints(parent, window, reinterpret_cast<POINT*>(&client), 2);
        if (!IntersectRect(&part, &part, &client))
            return false;
        up = parent;
    }
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    RECT screen{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&screen), 2);
    return IntersectRect(&part, &part, &screen) != FALSE;
}

} // namespace

DesignWindows& DesignWindows::Instance() {
    static DesignWindows windows;
    return windows;
}

int DesignWindows::PixelsPerInch(HWND window, bool vertical) {
    // Without a window of its own a value is measured on the screen (GetDC of null).
    if (window != nullptr && !IsWindow(window))
        window = nullptr;
    HDC dc = GetDC(window);
    if (dc == nullptr)
        return 0;
    int perInch = GetDeviceCaps(dc, vertical ? LOGPIXELSY : LOGPIXELSX);
    ReleaseDC(window, dc);
    return perInch > 0 ? perInch : 0;
}

HWND DesignWindows::Open(uint32_t outline, uint32_t item) {
    Item* top = TheLibrary().outlines.FindItem(outline, item);
    if (top == nullptr || !IsTopLevelWindowKind(top->kind))
        return nullptr;
    if (HWND existing = ItemWindow(outline, item))
        return existing;
    // A top-level window is measured on the screen.
    return Create(outline, item, nullptr, {PixelsPerInch(nullptr, false), PixelsPerInch(nullptr, true)});
}

HWND DesignWindows::Create(uint32_t outline, uint32_t handle, HWND parent, const Scale& scale) {
    RegisterGenericClass();
    Item* item = TheLibrary().outlines.FindItem(outline, handle);
    if (item == nullptr)
        return nullptr;
    bool topLevel = parent == nullptr;
    WindowForm form = topLevel || item->kind == kind::NestedContainer ? WindowForm{kGenericClass, 0}
                                                                      : FormOf(*item);
    DWORD style = form.style | (topLevel ? WS_OVERLAPPEDWINDOW : WS_CHILD | WS_VISIBLE);
    int x = Dimension(*item, kind::Left, scale.x, scale.y, topLevel ? CW_USEDEFAULT : 0);
    int y = Dimension(*item, kind::Top, scale.x, scale.y, topLevel ? CW_USEDEFAULT : 0);
    int width = Dimension(*item, kind::Width, scale.x, scale.y, topLevel ? 480 : 96);
    int height = Dimension(*item, kind::Height, scale.x, scale.y, topLevel ? 320 : 24);
    if (!topLevel && item->kind == kind::NestedContainer &&
        item->FindNumbered(kind::Width) == nullptr) {
        RECT client;
        GetClientRect(parent, &client);
        width = client.right;
        height = client.bottom;
    }
    HWND window =
        CreateWindowExA(0, form.className.c_str(), TitleOf(*item).c_str(), style, x, y, width,
                        height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr)
        return nullptr;
    byItem_[handle] = {outline, window};
    staleTitles_.erase(handle);
    byWindow_[window] = handle;
    CreateChildren(outline, handle, window, scale);
    return window;
}

// A container's child windows lie in its contents section (a table's in its table
// contents, an MDI window's in its MDI contents); a child table is a child window that
// holds its columns in turn; a nested container is a sub-item of its own and gets a
// window that holds its child windows.
void DesignWindows::CreateChildren(uint32_t outline, uint32_t handle, HWND window,
                                   const Scale& scale) {
    Item* item = TheLibrary().outlines.FindItem(outline, handle);
    if (item == nullptr || !IsContainerWindowKind(item->kind))
        return;
    if (Item* contents = item->FindChildOfKind(ContentsSectionKind(item->kind)))
        for (Item* child = contents->firstChild; child != nullptr; child = child->next)
            if (IsChildWindowKind(child->kind))
                Create(outline, child->handle, window, scale);
    if (Item* nested = item->FindChildOfKind(kind::NestedContainer))
        Create(outline, nested->handle, window, scale);
}

HWND DesignWindows::ItemWindow(uint32_t outline, uint32_t item) {
    auto found = byItem_.find(item);
    if (found == byItem_.end() || found->second.outline != outline)
        return nullptr;
    if (!IsWindow(found->second.window)) {
        Forget(item);
        return nullptr;
    }
    // The window of an item that left the tree goes with it (an undo makes it anew).
    if (TheLibrary().outlines.FindItem(outline, item) == nullptr) {
        Destroy(found->second.window);
        return nullptr;
    }
    return found->second.window;
}

uint32_t DesignWindows::WindowItem(HWND window) {
    auto found = byWindow_.find(window);
    if (found == byWindow_.end())
        return 0;
    uint32_t item = found->second;
    return ItemWindow(byItem_[item].outline, item) == window ? item : 0;
}

uint32_t DesignWindows::WindowOutline(HWND window) {
    uint32_t item = WindowItem(window);
    return item != 0 ? byItem_[item].outline : 0;
}

void DesignWindows::Forget(uint32_t item) {
    auto found = byItem_.find(item);
    if (found == byItem_.end())
        return;
    byWindow_.erase(found->second.window);
    staleTitles_.erase(item);
    byItem_.erase(found);
}

void DesignWindows::Destroy(HWND window) {
    // Its children go with it: forget them first, each, and nothing else.
    for (HWND child : Descendants(window)) {
        auto found = byWindow_.find(child);
        if (found != byWindow_.end()) {
            staleTitles_.erase(found->second);
            byItem_.erase(found->second);
            byWindow_.erase(found);
        }
    }
    auto found = byWindow_.find(window);
    if (found != byWindow_.end()) {
        staleTitles_.erase(found->second);
        byItem_.erase(found->second);
        byWindow_.erase(found);
    }
    DestroyWindow(window);
}

bool DesignWindows::Drop(uint32_t item) {
    auto found = byItem_.find(item);
    if (found == byItem_.end())
        return false;
    HWND window = found->second.window;
    if (!IsWindow(window)) {
        Forget(item);
        return false;
    }
    Destroy(window);
    return true;
}

HWND DesignWindows::Rebuild(uint32_t outline, uint32_t item) {
    HWND old = ItemWindow(outline, item);
    if (old == nullptr)
        return CreateInOpenContainer(outline, item);
    HWND parent = (GetWindowLongPtrA(old, GWL_STYLE) & WS_CHILD) ? GetParent(old) : nullptr;
    HWND previous = parent != nullptr ? GetWindow(old, GW_HWNDPREV) : nullptr;
    Destroy(old);
    HWND made = Create(outline, item, parent,
                       {PixelsPerInch(parent, false), PixelsPerInch(parent, true)});
    // The new window lies where the old one lay among its siblings.
    if (made != nullptr && parent != nullptr)
        SetWindowPos(made, previous != nullptr ? previous : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return made;
}

HWND DesignWindows::CreateInOpenContainer(uint32_t outline, uint32_t handle) {
    // A child window added to the contents of a container that is open for design
    // gets its window there, as the ones opened with it did.
    Item* item = TheLibrary().outlines.FindItem(outline, handle);
    if (item == nullptr || !IsChildWindowKind(item->kind) || item->parent == nullptr ||
        item->parent->parent == nullptr ||
        item->parent->kind != ContentsSectionKind(item->parent->parent->kind))
        return nullptr;
    HWND container = ItemWindow(outline, item->parent->parent->handle);
    if (container == nullptr)
        return nullptr;
    HWND made = Create(outline, handle, container,
                       {PixelsPerInch(container, false), PixelsPerInch(container, true)});
    if (made != nullptr)
        PlaceAmongSiblings(*item, made);
    return made;
}

// Windows made one after another in outline order lie in that order among their
// siblings; a window made later for an item between them is moved to its place.
void DesignWindows::PlaceAmongSiblings(const Item& item, HWND window) {
    HWND parent = GetParent(window);
    HWND first = GetWindow(parent, GW_CHILD);
    if (first == nullptr || GetWindow(first, GW_HWNDNEXT) == nullptr)
        return; // alone among its siblings
    // Whether the window system puts a new window above its siblings or below them.
    bool newOnTop = first == window;
    HWND before = nullptr; // the window of the nearest item before it that has one
    for (const Item* sibling = item.previous; sibling != nullptr && before == nullptr;
         sibling = sibling->previous)
        before = ItemWindow(item.outline, sibling->handle);
    HWND after;
    if (before == nullptr)
        after = newOnTop ? HWND_BOTTOM : HWND_TOP;
    else if (newOnTop)
        after = GetWindow(before, GW_HWNDPREV) != nullptr ? GetWindow(before, GW_HWNDPREV) : HWND_TOP;
    else
        after = before;
    if (after != window)
        SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void DesignWindows::Update(const Item& item, HWND window) {
    SetWindowTextA(window, TitleOf(item).c_str());
    RECT now;
    GetWindowRect(window, &now);
    int acrossInch = PixelsPerInch(nullptr, false), downInch = PixelsPerInch(nullptr, true);
    int width = Dimension(item, kind::Width, acrossInch, downInch, now.right - now.left);
    int height = Dimension(item, kind::Height, acrossInch, downInch, now.bottom - now.top);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    int x = 0, y = 0;
    // A window its viewer holds as a child (the design surface's form pane) stays where
    // the viewer put it.
    if (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) {
        flags |= SWP_NOMOVE;
    } else {
        x = Dimension(item, kind::Left, acrossInch, downInch, now.left);
        y = Dimension(item, kind::Top, acrossInch, downInch, now.top);
    }
    SetWindowPos(window, nullptr, x, y, width, height, flags);
}

// A rename or a wiring changes many titles at once: a window of the library's own class or a
// standard control whose class stays the same takes its new title and place as it is, so
// the window system does not make each anew.  A component's window is made anew: its
// class's procedure reads its item when the window is made.
bool DesignWindows::UpdateChild(const Item& item, HWND window, const Scale& scale) {
    WindowForm form = item.kind == kind::NestedContainer ? WindowForm{kGenericClass, 0} : FormOf(item);
    static const char* const kInPlace[] = {kGenericClass, "BUTTON", "EDIT", "STATIC", "LISTBOX",
                                           "COMBOBOX"};
    bool standard = false;
    for (const char* name : kInPlace)
        standard = standard || lstrcmpiA(name, form.className.c_str()) == 0;
    char now[64] = {};
    GetClassNameA(window, now, sizeof now);
    HWND parent = GetParent(window);
    if (!standard || lstrcmpiA(now, form.className.c_str()) != 0 || parent == nullptr)
        return false;
    int x = Dimension(item, kind::Left, scale.x, scale.y, 0);
    int y = Dimension(item, kind::Top, scale.x, scale.y, 0);
    int width = Dimension(item, kind::Width, scale.x, scale.y, 96);
    int height = Dimension(item, kind::Height, scale.x, scale.y, 24);
    if (item.kind == kind::NestedContainer && item.FindNumbered(kind::Width) == nullptr) {
        RECT client;
        GetClientRect(parent, &client);
        width = client.right;
        height = client.bottom;
    }
    RECT at;
    GetWindowRect(window, &at);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&at), 2);
    if (at.left != x || at.top != y || at.right - at.left != width || at.bottom - at.top != height)
        SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    std::string title = TitleOf(item);
    std::string shown(title.size() + 2, '\0');
    shown.resize(static_cast<std::size_t>(
        GetWindowTextA(window, &shown[0], static_cast<int>(shown.size()))));
    if (shown == title) {
        staleTitles_.erase(item.handle);
        return true;
    }
    // A control measures its text anew with each title it is given, a large part of a
    // rename's cost: a window nobody can see gets its title when it comes into view.
    auto known = visibleParts_.find(parent);
    if (known == visibleParts_.end()) {
        // Only a container of the library's own class gives its children their titles as
        // they come into view, and only when it paints where they lie (a container that
        // clips its children out of what it paints does not).
        char container[64] = {};
        GetClassNameA(parent, container, sizeof container);
        Shown part;
        part.waits = lstrcmpiA(container, kGenericClass) == 0 &&
                     !(GetWindowLongPtrA(parent, GWL_STYLE) & WS_CLIPCHILDREN);
        if (!part.waits || !VisiblePart(parent, part.part))
            part.part = RECT{0, 0, 0, 0};
        known = visibleParts_.emplace(parent, part).first;
    }
    RECT overlap, place{x, y, x + width, y + height};
    if (!known->second.waits || IntersectRect(&overlap, &known->second.part, &place)) {
        SetWindowTextA(window, title.c_str());
        staleTitles_.erase(item.handle);
    } else {
        staleTitles_.insert(item.handle);
    }
    return true;
}

void DesignWindows::ShowTitle(uint32_t item) {
    if (staleTitles_.count(item) == 0)
        return;
    staleTitles_.erase(item);
    auto found = byItem_.find(item);
    if (found == byItem_.end() || !IsWindow(found->second.window))
        return;
    if (const Item* kept = TheLibrary().outlines.FindItem(found->second.outline, item))
        SetWindowTextA(found->second.window, TitleOf(*kept).c_str());
}

void DesignWindows::ShowTitlesIn(HWND container, const RECT* area) {
    if (staleTitles_.empty())
        return;
    std::vector<uint32_t> due;
    for (uint32_t item : staleTitles_) {
        auto found = byItem_.find(item);
        if (found == byItem_.end() || GetParent(found->second.window) != container)
            continue;
        RECT place, overlap;
        GetWindowRect(found->second.window, &place);
        MapWindowPoints(nullptr, container, reinterpret_cast<POINT*>(&place), 2);
        if (area == nullptr || IntersectRect(&overlap, area, &place))
            due.push_back(item);
    }
    for (uint32_t item : due)
        ShowTitle(item);
}

int DesignWindows::Refresh(uint32_t outline, const std::vector<ChangedItem>& changes) {
    OutlineStore& store = TheLibrary().outlines;
    int touched = 0;
    // The design windows all lie on one display, measured once for the lot.
    const Scale scale{PixelsPerInch(nullptr, false), PixelsPerInch(nullptr, true)};
    visibleParts_.clear(); // what shows of each container is measured once a refresh
    std::vector<uint32_t> rebuild, create;
    std::unordered_set<uint32_t> rebuilding;
    auto rebuildWindowOf = [&](Item* item) {
        for (Item* up = item; up != nullptr; up = up->parent)
            if (ItemWindow(outline, up->handle) != nullptr) {
                if (rebuilding.insert(up->handle).second)
                    rebuild.push_back(up->handle);
                return;
            }
    };
    for (const ChangedItem& change : changes) {
        Item* item = store.FindKept(change.item);
        if (change.how == ItemChange::Deleted) {
            // A deleted subtree is kept by its record until now: each window in it goes.
            if (item == nullptr)
                touched += Drop(change.item) ? 1 : 0;
            else
                WalkSubtree(*item, [&](Item& each) { touched += Drop(each.handle) ? 1 : 0; });
            continue;
        }
        if (item == nullptr || item->detached || item->outline != outline)
            continue;
        if (change.how == ItemChange::Inserted) {
            if (IsChildWindowKind(item->kind) && ItemWindow(outline, item->handle) != nullptr)
                rebuildWindowOf(item); // made during the command: made again as it is now
            else if (IsChildWindowKind(item->kind))
                create.push_back(item->handle);
            else if (item->parent != nullptr && MayHoldWindows(*item))
                rebuildWindowOf(item->parent);
        } else if (HWND window = ItemWindow(outline, item->handle)) {
            if (IsTopLevelWindowKind(item->kind)) {
                Update(*item, window); // it keeps its child windows
                ++touched;
            } else if (UpdateChild(*item, window, scale)) {
                ++touched;
            } else if (rebuilding.insert(item->handle).second) {
                rebuild.push_back(item->handle);
            }
        }
    }
    // A window rebuilt makes its child windows anew: those need nothing more.
    auto underRebuilt = [&](uint32_t handle) {
        Item* item = store.FindItem(outline, handle);
        for (Item* up = item != nullptr ? item->parent : nullptr; up != nullptr; up = up->parent)
            if (rebuilding.count(up->handle) != 0)
                return true;
        return false;
    };
    for (uint32_t handle : rebuild)
        if (!underRebuilt(handle) && Rebuild(outline, handle) != nullptr)
            ++touched;
    for (uint32_t handle : create)
        if (!underRebuilt(handle) && ItemWindow(outline, handle) == nullptr &&
            CreateInOpenContainer(outline, handle) != nullptr)
            ++touched;
    return touched;
}

void DesignWindows::CloseOutline(uint32_t outline) {
    for (auto it = byItem_.begin(); it != byItem_.end();) {
        if (it->second.outline == outline) {
            HWND window = it->second.window;
            byWindow_.erase(window);
            staleTitles_.erase(it->first);
            it = byItem_.erase(it);
            if (IsWindow(window) && !(GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD))
                DestroyWindow(window);
        } else {
            ++it;
        }
    }
}

} // namespace mervik
