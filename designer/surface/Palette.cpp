/*
 * Builds the tool palette from a fixed table of four entries, one push-like radio button per
 * entry, stacked down a column. Entries marked fromModule also get the module's class-palette
 * bitmap beside them when the module supplies one. Armed finds the checked button and maps its
 * index back into the same table, so buttons_ must stay in table order. NextFreeName gives the
 * default name for an item about to be placed.
 */
#include "Palette.h"

namespace {
// The pitch of a row; each button is 4 pixels shorter, which leaves a gap between rows.
constexpr int kEntryHeight = 28;
constexpr int kBitmapSide = 24;
} // namespace

const std::vector<PaletteEntry>& PaletteEntries() {
    // Built once on first call and shared by Create and Armed, which index it the same way.
    static const std::vector<PaletteEntry> entries = {
        {"program-service", "Program Service", "ps", true},
        {"transaction-service", "Transaction Service", "tx", true},
        {"pushbutton", "Push Button", "pb", false},
        {"datafield", "Data Field", "df", false},
    };
    return entries;
}

// Tries prefix1, prefix2, and so on with no upper bound: with pb1 and pb2 taken, "pb" gives "pb3".
std::string NextFreeName(const OutlineView& view, const std::string& prefix) {
    for (int n = 1;; ++n) {
        std::string name = prefix + std::to_string(n);
        if (view.FindByName(name) == 0)
            return name;
    }
}

void Palette::Create(HWND parent, const KorvalBinding& korval, int x, int y, int width) {
    // The module's class-palette entry gives the picture its components carry in the palette.
    HBITMAP moduleBitmap = nullptr;
    auto queryBitmap = korval.Entry<PFN_NWinClassPaletteQueryBitmapItem>(
        ORD_NWinClassPaletteQueryBitmapItem);
    // When the module has no such entry, no pictures are shown and the buttons are made all the
    // same.
    if (queryBitmap != nullptr) {
        COLORREF colour = 0;
        DWORD value = 0;
        // One bitmap serves every module entry; the colour and value it reports are not used here.
        moduleBitmap = queryBitmap(0, &colour, &value);
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    const std::vector<PaletteEntry>& entries = PaletteEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        int top = y + static_cast<int>(i) * kEntryHeight;
        // Labels start past the bitmap column plus a 4-pixel gap whether or not a picture is
        // shown, so all labels line up.
        int left = x + kBitmapSide + 4;
        if (entries[i].fromModule && moduleBitmap != nullptr) {
            HWND picture = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BITMAP |
                                           SS_CENTERIMAGE, x, top, kBitmapSide, kBitmapSide,
                                           parent, nullptr, instance, nullptr);
            SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP,
                         reinterpret_cast<LPARAM>(moduleBitmap));
        }
        HWND button = CreateWindowExA(
            0, "BUTTON", entries[i].label,
            WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | BS_PUSHLIKE | (i == 0 ? WS_GROUP : 0),
            left, top, width - (left - x), kEntryHeight - 4, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstId + i)), instance, nullptr);
        // The dialog font, as the IDE's palette has: the system font cuts the longer
        // labels ("Transaction Service") at the column's width.
        SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                     FALSE);
        buttons_.push_back(button);
    }
}

// Returns the first checked button's entry, found by the same index into PaletteEntries.
const PaletteEntry* Palette::Armed() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (SendMessageA(buttons_[i], BM_GETCHECK, 0, 0) == BST_CHECKED)
            return &PaletteEntries()[i];
    return nullptr;
}

void Palette::Disarm() {
    for (HWND button : buttons_)
        SendMessageA(button, BM_SETCHECK, BST_UNCHECKED, 0);
}
