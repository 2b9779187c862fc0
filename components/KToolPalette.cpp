#include "KToolPalette.h"

#include <new> // placement new for the construct-in-place entry

// The IDE may hand the record no memory: then nothing is constructed.
void CKToolPalette::Construct(void* memory) {
    if (memory != nullptr)
        new (memory) CKToolPalette;
}
IMPLEMENT_RUNTIMECLASS(CKToolPalette, CKObject, 0xFFFF, CKToolPalette::Construct)

HBITMAP CKToolPalette::QueryBitmapItem(HBITMAP bitmap, COLORREF* colour, DWORD* value) const {
    if (colour != nullptr)
        *colour = kTransparentColour;
    if (value != nullptr)
        *value = 0;
    return bitmap;
}
