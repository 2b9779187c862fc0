/*
 * Wraps the two scratch containers a data-source entry fills: a list box window and a host string
 * array. Each is created by its constructor, destroyed by its destructor, and read back as a
 * vector of std::string. JoinNames turns such a vector into one line of text.
 */
#include "SourceLists.h"

// Without WS_VISIBLE the box stays hidden; it is a child window when an owner is given and a popup
// otherwise.
ScratchListBox::ScratchListBox(HWND owner)
    : list_(CreateWindowExA(0, "LISTBOX", "", owner != nullptr ? WS_CHILD : WS_POPUP, 0, 0, 200,
                            200, owner, nullptr, GetModuleHandleA(nullptr), nullptr)) {}

ScratchListBox::~ScratchListBox() {
    if (list_ != nullptr)
        DestroyWindow(list_);
}

std::vector<std::string> ScratchListBox::Strings() const {
    std::vector<std::string> strings;
    LRESULT count = SendMessageA(list_, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = SendMessageA(list_, LB_GETTEXTLEN, i, 0);
        // A length of 0 or LB_ERR skips LB_GETTEXT and keeps an empty string for that index, so
        // the indices still line up.
        std::string text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
        if (length > 0)
            SendMessageA(list_, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        strings.push_back(text);
    }
    return strings;
}

ScratchStringArray::ScratchStringArray(const MervikBinding& mervik)
    : mervik_(mervik), array_(HOST_OPERATION_OF(mervik, HostCreateStringArray)(5)) {}

ScratchStringArray::~ScratchStringArray() {
    if (array_ != 0)
        HOST_OPERATION_OF(mervik_, HostDestroyStringArray)(array_);
}

std::vector<std::string> ScratchStringArray::Strings(int count) const {
    std::vector<std::string> strings;
    for (int i = 0; i < count; ++i) {
        HOSTSTR owned = 0; // the array's own string, read in place
        // Reading stops at the first index the array refuses, so fewer than count strings may come
        // back.
        if (!HOST_OPERATION_OF(mervik_, HostGetArrayString)(array_, &owned, i))
            break;
        const char* text = HOST_OPERATION_OF(mervik_, HostLockString)(owned, nullptr);
        strings.push_back(text != nullptr ? text : "");
    }
    return strings;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "nothing" : text;
}
