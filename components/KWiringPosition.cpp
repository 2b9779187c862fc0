// The wiring object's geometry: positions and sizes stored in outline units,
// read and written in pixels of the design window they are measured against.
#include "KWiringObject.h"

#include <cstdlib>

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
    GetProperty(kind, text);
    text.Replace('"', ' ');
    double value = std::strtod(text, nullptr);
    HOSTNUMBER number;
    HostNumberFromDouble(value, &number);
    int result = HostUnitsToPixels(container.m_hWnd, number, IsVertical(kind));
    if (pixels != nullptr)
        *pixels = result;
    return 1;
}

BOOL CKWiringObject::SetPosition(int kind, int pixels) {
    CKWiringObject parent, grandparent;
    GetParent(parent);
    parent.GetParent(grandparent);
    HWND reference = IsWindow(grandparent.m_hWnd) ? grandparent.m_hWnd : m_hWnd;
    HOSTNUMBER number;
    double value = 0;
    HostNumberToDouble(HostPixelsToUnits(&number, reference, pixels, IsVertical(kind)), &value);
    CKString text;
    text.Format("%f", value);
    BOOL result = SetProperty(kind, text);
    NotifyChanged(kind);
    return result;
}
