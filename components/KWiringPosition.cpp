// The wiring object's geometry: positions and sizes stored in outline units,
// read and written in pixels of the design window they are measured against.
#include "KWiringObject.h"

#include "DecimalText.h"
#include "KindTable.h"

namespace {
bool IsVertical(int kind) {
    return kind == kind::Height || kind == kind::Top;
}
} // namespace

BOOL CKWiringObject::GetPosition(int kind, int* pixels) {
    CKWiringObject container;
    GetContainer(container);
    CKString text;
    double value = 0;
    // Only a stored layout value converts: "0x2", "inf" or an absent value
    // would otherwise pass for a position.
    if (!GetProperty(kind, text) || !ReadPlainDecimal(text, value))
        return 0;
    HOSTNUMBER number;
    int result = HostUnitsToPixels(container.m_hWnd, *HostNumberFromDouble(value, &number),
                                   IsVertical(kind));
    if (pixels != nullptr)
        *pixels = result;
    return 1;
}

BOOL CKWiringObject::SetPosition(int kind, int pixels) {
    CKWiringObject parent, grandparent;
    GetParent(parent);
    parent.GetParent(grandparent);
    HWND reference = IsWindow(grandparent.m_hWnd) ? grandparent.m_hWnd : m_hWnd;
    // Left empty, the number is refused when read unless the host converted into it.
    HOSTNUMBER number = {};
    double value = 0;
    if (!HostNumberToDouble(HostPixelsToUnits(&number, reference, pixels, IsVertical(kind)),
                            &value))
        return 0; // no conversion: nothing is written
    CKString text;
    text.Format("%f", value);
    BOOL result = SetProperty(kind, text);
    NotifyChanged(kind);
    return result;
}
