// The change records of MERVIK11.DLL's named API (MervikApi.h): marks, steps, undo,
// and the design windows of what a record touched.
#include <string>
#include <vector>

#include "CopyOut.h"
#include "DesignWindows.h"
#include "ExportGuard.h"
#include "Library.h"
#include "MervikApi.h"

using mervik::Guarded;
using mervik::TheLibrary;

// Answers the library's mark for the outline, or 0 when the library throws, since Guarded catches
// every exception and returns its first argument.
DWORD MervikMarkChanges(DWORD outline) {
    return Guarded<DWORD>(0, [&] { return DWORD(TheLibrary().MarkChanges(outline)); });
}

BOOL MervikKeepChanges(DWORD outline, DWORD mark, BOOL asStep) {
    return Guarded<BOOL>(FALSE, [&] {
        // asStep is compared with FALSE rather than TRUE, so any nonzero BOOL asks for a step.
        return BOOL(TheLibrary().KeepChanges(outline, mark, asStep != FALSE));
    });
}

BOOL MervikRevertChanges(DWORD outline, DWORD mark) {
    return Guarded<BOOL>(FALSE, [&] {
        mervik::Library& library = TheLibrary();
        mervik::ChangeRecord undone;
        // A failed reversal leaves no record to forget and no window to refresh, so it returns
        // before Release exists.
        if (!library.RevertChanges(outline, mark, undone))
            return FALSE;
        // The record keeps what the reversal took out of the tree until the windows of
        // it are gone; then it is let go of, whatever happens.
        struct Release {
            mervik::Library& library;
            DWORD outline;
            mervik::ChangeRecord& record;
            // The destructor runs as the lambda leaves, after Refresh returns or throws, so the
            // record is forgotten in both cases.
            ~Release() { library.ForgetChanges(outline, record); }
        } release{library, outline, undone};
        // The refresh must come before the record is forgotten, since Refresh finds the deleted
        // items through the store while the record still keeps them.
        mervik::DesignWindows::Instance().Refresh(outline, library.ChangedItemsOf(outline, undone));
        return TRUE;
    });
}

int MervikTextChanged(DWORD outline, DWORD mark) {
    return Guarded<int>(-1, [&] { return TheLibrary().TextChanged(outline, mark); });
}

int MervikChangedItems(DWORD outline, DWORD mark, DWORD* items, int* how, int size) {
    return Guarded<int>(-1, [&] {
        std::vector<mervik::ChangedItem> changed;
        // The size check keeps the count that is returned within int; above it the call answers
        // -1.
        if (!TheLibrary().ChangedItemsOf(outline, mark, changed) || changed.size() > 0x7FFFFFFF)
            return -1;
        // At most size entries are written, and none when size is 0 or less, but the full count is
        // returned. For example, 5 changes with size 3 fill 3 slots and answer 5.
        for (std::size_t i = 0; i < changed.size() && static_cast<int>(i) < size; ++i) {
            // Either array may be null to skip it, so null arrays just ask for the count.
            if (items != nullptr)
                items[i] = changed[i].item;
            if (how != nullptr)
                how[i] = static_cast<int>(changed[i].how);
        }
        return static_cast<int>(changed.size());
    });
}

int MervikRefreshDesignWindows(DWORD outline, DWORD mark) {
    return Guarded<int>(-1, [&] {
        std::vector<mervik::ChangedItem> changed;
        // -1 means no changed items were found for mark; otherwise the answer is the count Refresh
        // touched.
        if (!TheLibrary().ChangedItemsOf(outline, mark, changed))
            return -1;
        return mervik::DesignWindows::Instance().Refresh(outline, changed);
    });
}

int MervikTextBeforeChanges(DWORD outline, DWORD mark, char* buffer, int size) {
    return Guarded<int>(-1, [&] {
        std::string text;
        // CopyOut gives the length even when the buffer is too small, so -1 here means a failed
        // lookup or an over-long text.
        return TheLibrary().TextBefore(outline, mark, text) ? mervik::CopyOut(text, buffer, size)
                                                            : -1;
    });
}
