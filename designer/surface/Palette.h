// The tool palette: what a click on a form places.  The module's components, shown with
// the bitmap of its class-palette entry, beside the IDE's own push button and data field.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "KorvalBinding.h"
#include "OutlineView.h"

struct PaletteEntry {
    const char* kind;   // as `place` names it
    const char* label;  // on the palette
    const char* prefix; // of its default names: pb1, df1, ps1, tx1
    bool fromModule;    // one of the module's components
};

const std::vector<PaletteEntry>& PaletteEntries();

// The first of prefix1, prefix2, ... that no item of the outline has.
std::string NextFreeName(const OutlineView& view, const std::string& prefix);

class Palette {
public:
    // The entries as push-like radio buttons down the left of parent, from (x, y).
    void Create(HWND parent, const KorvalBinding& korval, int x, int y, int width);
    // The entry armed for the next click on a form, or null.
    const PaletteEntry* Armed() const;
    void Disarm();
    // Buttons take ids from this one up, one an entry.
    static constexpr int kFirstId = 200;

private:
    std::vector<HWND> buttons_;
};
