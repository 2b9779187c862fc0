// The window base's measurements: the font's character width and line height,
// geometry properties in pixels, and sizing to a number of characters.
#include <climits>

#include "DecimalText.h"
#include "KTextMetrics.h"
#include "KWindow.h"

namespace {
bool IsVertical(int propertyKind) {
    return propertyKind == kind::Height || propertyKind == kind::Top;
}

// Pixels are ints: an absurd count of characters or size is refused rather
// than left to wrap round into some other width.
bool FitsPixels(long long value) { return value >= INT_MIN && value <= INT_MAX; }
} // namespace

HWND CKWindow::ReferenceWindow() const {
    HWND parent = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
    return parent != nullptr && IsWindow(parent) ? parent : m_hWnd;
}

// A live window that cannot be measured (no device context, no metrics) is
// sized as if there were no window: a zero width would be stored as a size.
int CKWindow::GetCharacterWidth() {
    int width = IsWindow(m_hWnd) ? AverageCharWidth(m_hWnd) : 0;
    return width > 0 ? width : DEFAULT_CHARACTER_WIDTH;
}

int CKWindow::GetLineHeight() {
    int height = IsWindow(m_hWnd) ? LineHeight(m_hWnd) : 0;
    return height > 0 ? height : DEFAULT_LINE_HEIGHT;
}

BOOL CKWindow::GetDimension(int propertyKind, int* pixels) {
    CString text;
    if (!GetProperty(propertyKind, text))
        return 0;
    int quote = text.Find('"'); // a unit mark may follow the number
    if (quote >= 0)
        text = text.Left(quote);
    HOSTNUMBER units;
    HostNumberFromDouble(ReadDecimalText(text), &units);
    int result = HostUnitsToPixels(ReferenceWindow(), units, IsVertical(propertyKind));
    if (pixels != nullptr)
        *pixels = result;
    return 1;
}

BOOL CKWindow::SetDimension(int propertyKind, int pixels, BOOL notify) {
    // Left empty, the number is refused when read unless the host converted
    // into it: a display that cannot be measured writes nothing.
    HOSTNUMBER units = {};
    double value = 0;
    if (!HostNumberToDouble(
            HostPixelsToUnits(&units, ReferenceWindow(), pixels, IsVertical(propertyKind)), &value))
        return 0;
    CString text;
    text.Format("%f", value); // the framework writes "." whatever the locale
    return SetProperty(propertyKind, text, notify);
}

BOOL CKWindow::SetRect(const RECT& rect) {
    SetDimension(kind::Left, rect.left, FALSE);
    SetDimension(kind::Top, rect.top, FALSE);
    long long width = (long long)rect.right - rect.left;
    long long height = (long long)rect.bottom - rect.top;
    if (FitsPixels(width))
        SetDimension(kind::Width, int(width), FALSE);
    if (FitsPixels(height))
        SetDimension(kind::Height, int(height), FALSE);
    return TRUE;
}

BOOL CKWindow::SizeToChars(int characters, int extra) {
    if (characters < 5)
        characters = 5;
    long long width = (long long)GetCharacterWidth() * ((long long)characters + extra);
    return FitsPixels(width) && SetDimension(kind::Width, int(width), TRUE);
}

BOOL CKWindow::SizeToDataLength(int minimum, int maximum, int fallback, int extra) {
    int length = GetMaxDataLength();
    if (length == MAXLENGTH_UNREADABLE)
        return 0;
    if (length == MAXLENGTH_DEFAULT || length == MAXLENGTH_CLASS_DEFAULT)
        length = fallback;
    long long characters = (long long)length + extra;
    if (characters < minimum)
        characters = minimum;
    if (maximum != 0 && characters > maximum)
        characters = maximum;
    long long width = GetCharacterWidth() * characters;
    return FitsPixels(width) && SetDimension(kind::Width, int(width), TRUE);
}
