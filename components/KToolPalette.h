// The component's entry in the IDE's class palette.  It adds no virtual
// operation (the IDE relies on the object's layout being that of the kit's
// root); the module's palette entries give its answers.
#pragma once

#include <windows.h>

#include "KObject.h"

class CKToolPalette : public CKObject {
    DECLARE_DYNCREATE(CKToolPalette)
public:
    // The colour of the palette bitmap that the IDE draws as transparent.
    static constexpr COLORREF kTransparentColour = RGB(0, 255, 0);

    CKToolPalette() : CKObject(FALSE) {}
    ~CKToolPalette() override = default;

    // The palette asks nothing of the component when it is created or told of
    // a change.
    LRESULT Create(DWORD, DWORD) const { return 0; }
    LRESULT Notify(DWORD, DWORD, DWORD, DWORD) const { return 0; }
    // The bitmap to show, with its transparent colour and 0 through the
    // pointers that are given (a null one is skipped).
    HBITMAP QueryBitmapItem(HBITMAP bitmap, COLORREF* colour, DWORD* value) const;
};
