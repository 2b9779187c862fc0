/*
 * Turns a data item's description and the item's stored layout into the wired window's properties
 * and measures. ApplyDataType first resets the data type and format to String and Class Default,
 * then overwrites them according to the type code, using SetMaxLength, which writes the length and
 * notifies the host. GetDialogRect reads four layout properties, converts them through the host's
 * pixels into dialog units of the system font, and for a line turns its two end points into an
 * origin and an extent. The font name and size are written straight to the host item and read back
 * through the item's properties.
 */
#include "KFormatter.h"

#include "DecimalText.h"
#include "KTextMetrics.h"
#include "KindTable.h"

namespace {
// The maximum data length written for a long text, whatever its description says.
const int kLongTextLength = 32700;
const int kLongestString = 254; // a longer text is a Long String

// A zero dialog base unit gives 0 instead of a division fault; integer division truncates, so -7 /
// 4 is -1.
int DivideTowardZero(int value, int divisor) {
    return divisor != 0 ? value / divisor : 0;
}
} // namespace

BOOL CKFormatter::ApplyDataType(const KDataDescription* description) {
    if (description == nullptr)
        return 0;
    // The reset comes first, so a type code with no case below leaves the item a String of Class
    // Default format.
    SetProperty(kind::DataType, "String");
    SetProperty(kind::Format, "Class Default");
    // A multiline field keeps its text type apart; its data type stays String.
    int typeProperty = GetKind() == kind::MultilineField ? kind::MultilineDataType : kind::DataType;
    switch (description->typeCode) {
    case DATA_NUMBER_FIRST:
    case DATA_NUMBER_FIRST + 1:
    case DATA_NUMBER_FIRST + 2:
    case DATA_NUMBER_OTHER:
        SetProperty(kind::DataType, "Number");
        break;
    case DATA_TEXT:
    case DATA_TEXT_VARYING:
        // The maximum length is written before and after the type property, so it is the last
        // value written; a length of 300 gives Long String, 254 gives String.
        SetMaxLength(description->length);
        SetProperty(typeProperty, description->length > kLongestString ? "Long String" : "String");
        SetMaxLength(description->length);
        break;
    case DATA_LONG_TEXT:
        SetMaxLength(kLongTextLength);
        SetProperty(typeProperty, "Long String");
        break;
    case DATA_DATE:
    case DATA_TIME:
    case DATA_DATE_TIME:
        SetProperty(kind::DataType, "Date/Time");
        // Code 8 gives the format Date, 9 gives Time, and 10 gives DateTime, all with the data
        // type Date/Time.
        SetProperty(kind::Format, description->typeCode == DATA_DATE   ? "Date"
                                  : description->typeCode == DATA_TIME ? "Time"
                                                                       : "DateTime");
        break;
    default:
        break;
    }
    return 1;
}

BOOL CKFormatter::SetMaxLength(int length) {
    CKString text;
    text.Format("%d", length);
    SetProperty(kind::MaxDataLength, text);
    NotifyChanged(kind::MaxDataLength);
    return 1;
}

DWORD CKFormatter::GetWindowValue() {
    return HostGetWindowValue(m_hWnd);
}

int CKFormatter::GetAverageCharWidth() {
    return AverageCharWidth(m_hWnd);
}

int CKFormatter::GetLineHeight() {
    return LineHeight(m_hWnd);
}

void CKFormatter::GetDialogRect(int out[4], BOOL convert, HWND reference) {
    if (out == nullptr)
        return;
    int k = GetKind();
    bool line = k == kind::Line;
    const int properties[4] = {
        line ? kind::LineFirstX : kind::Left, line ? kind::LineFirstY : kind::Top,
        line ? kind::LineSecondX : kind::Width, line ? kind::LineSecondY : kind::Height};
    // The stored texts are read as decimals into host numbers, so that the host can turn them into
    // pixels of the reference window.
    HOSTNUMBER values[4] = {};
    for (int i = 0; i < 4; ++i) {
        CKString text;
        GetProperty(properties[i], text);
        HostNumberFromDouble(ReadDecimalText(text), &values[i]);
    }
    if (convert) {
        LONG base = GetDialogBaseUnits();
        int bx = LOWORD(base), by = HIWORD(base);
        auto px = [&](int i, BOOL vertical) {
            return HostUnitsToPixels(reference, values[i], vertical);
        };
        // Dialog units are pixels times 4 over the base width horizontally and times 8 over the
        // base height vertically; 150 pixels with a base width of 8 gives 75.
        out[0] = DivideTowardZero(px(0, 0) * 4, bx);
        out[1] = DivideTowardZero(px(1, 1) * 8, by);
        if (k == kind::DialogBox) {
            // A dialog box's frame is taken off both sides, and its caption off the height; a
            // width of 300 pixels with a frame of 3 and a base of 8 gives (300 - 6) * 4 / 8 = 147.
            out[2] = DivideTowardZero((px(2, 0) - 2 * GetSystemMetrics(SM_CXDLGFRAME)) * 4, bx);
            out[3] = DivideTowardZero(
                (px(3, 1) - 2 * GetSystemMetrics(SM_CYDLGFRAME) - GetSystemMetrics(SM_CYCAPTION)) *
                    8,
                by);
        } else {
            out[2] = DivideTowardZero(px(2, 0) * 4, bx);
            out[3] = DivideTowardZero(px(3, 1) * 8, by);
        }
    }
    if (line) {
        // End points (50,30) and (10,40) become left 10, width 40, top 30, height 10.
        int x1 = out[0], y1 = out[1], x2 = out[2], y2 = out[3];
        out[0] = x1 < x2 ? x1 : x2;
        out[2] = (x1 < x2 ? x2 - x1 : x1 - x2);
        out[1] = y1 < y2 ? y1 : y2;
        out[3] = (y1 < y2 ? y2 - y1 : y1 - y2);
        // A horizontal or vertical line has a zero extent, which becomes 1, so the rectangle is
        // never empty.
        if (out[2] < 1)
            out[2] = 1;
        if (out[3] < 1)
            out[3] = 1;
    }
}

BOOL CKFormatter::SetFont(const char* name, int size) {
    if (!Bound() || name == nullptr)
        return 0;
    CKString sizeText;
    sizeText.Format("%d", size);
    // The size is written only when the name write succeeds; the answer reflects both writes, not
    // the notification below.
    BOOL written = HostSetItemProperty(m_hOutline, m_hItem, kind::FontName, name, 1) &&
                   HostSetItemProperty(m_hOutline, m_hItem, kind::FontSize, sizeText, 1);
    if (m_hWnd != nullptr && IsWindow(m_hWnd))
        NotifyChanged(kind::FontName);
    return written;
}

int CKFormatter::GetFont(CKString& name) {
    CKString size;
    GetProperty(kind::FontName, name);
    // Without a size the answer is 0, but name has already been filled; the int conversion drops
    // any fraction, so "10.5" gives 10.
    if (!GetProperty(kind::FontSize, size))
        return 0;
    return int(ReadDecimalText(size));
}
