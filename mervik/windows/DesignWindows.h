// The design-time windows of outline items: a real window for a top-level
// window item and for each child window item inside it, placed where the
// outline's geometry properties say.
#pragma once

#include <windows.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ChangeRecord.h"

namespace mervik {

class DesignWindows {
public:
    static DesignWindows& Instance();

    // Creates the windows of a top-level window item and its child windows; the top window.
    HWND Open(uint32_t outline, uint32_t item);
    // The item's window while both live, else null.
    HWND ItemWindow(uint32_t outline, uint32_t item);
    // The item and outline of a design window whose item is alive, else 0.
    uint32_t WindowItem(HWND window);
    uint32_t WindowOutline(HWND window);
    // Replaces the item's window (and those of its child windows) by new ones.
    HWND Rebuild(uint32_t outline, uint32_t item);
    // A window for a new child window item inside a container open for design, in its
    // place among its siblings' windows.
    HWND CreateInOpenContainer(uint32_t outline, uint32_t item);
    // Brings the design windows up to date with what a change record touched, and with
    // nothing else: a changed item's window is rebuilt (a top-level window's updated in
    // place), an inserted child window gets its window, a deleted item's window goes,
    // and an inserted or deleted section that holds child windows rebuilds the window of
    // its container.  The record's detached items must still be kept.  Answers how many
    // windows were rebuilt, created, updated or destroyed.
    int Refresh(uint32_t outline, const std::vector<ChangedItem>& changes);
    void CloseOutline(uint32_t outline);
    // A window whose new title was left for when it shows gets it now: one handed out by
    // the library may be read, and a container's children get theirs before they paint
    // in its area (all of them when it is printed, area null).
    void ShowTitle(uint32_t item);
    void ShowTitlesIn(HWND container, const RECT* area);

    // Pixels per inch of the window's display, across or down; the screen's
    // when the handle is no window; 0 when the display cannot be measured.
    static int PixelsPerInch(HWND window, bool vertical);

private:
    struct Entry {
        uint32_t outline;
        HWND window;
    };
    // Pixels per inch across and down of the display the windows are made on.
    struct Scale {
        int x, y;
    };
    HWND Create(uint32_t outline, uint32_t item, HWND parent, const Scale& scale);
    void CreateChildren(uint32_t outline, uint32_t item, HWND window, const Scale& scale);
    void Forget(uint32_t item);
    // Destroys a window with its child windows, forgetting each of them.
    void Destroy(HWND window);
    // Destroys the item's window, if it has one.
    bool Drop(uint32_t item);
    // A top-level window's title and geometry from its item, without making it anew.
    void Update(const Item& item, HWND window);
    // A child window of a standard control class that its item still asks for gets its
    // geometry in place, and its title too when any of it can show (else when it does);
    // false when it must be made anew.
    bool UpdateChild(const Item& item, HWND window, const Scale& scale);
    // Puts a window made after its siblings where a window made in outline order lies.
    void PlaceAmongSiblings(const Item& item, HWND window);

    std::unordered_map<uint32_t, Entry> byItem_;
    std::unordered_map<HWND, uint32_t> byWindow_;
    // Items whose windows lay off the visible part of their containers when their titles
    // changed, and still show the title before.
    std::unordered_set<uint32_t> staleTitles_;
    // What shows of each container, measured once in a refresh, and whether titles of
    // its children out of sight may wait until they show.
    struct Shown {
        bool waits = false;
        RECT part{0, 0, 0, 0};
    };
    std::unordered_map<HWND, Shown> visibleParts_;
};

} // namespace mervik
