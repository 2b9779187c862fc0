#include "KToolPalette.h"

#include <new> // placement new for the construct-in-place entry

IMPLEMENT_DYNCREATE(CKToolPalette, CKObject)

HBITMAP CKToolPalette::QueryBitmapItem(HBITMAP bitmap, COLORREF* colour, DWORD* value) const {
    if (colour != nullptr)
        *colour = kTransparentColour;
    if (value != nullptr)
        *value = 0;
    return bitmap;
}
