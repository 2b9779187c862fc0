// A wired window being formatted: the data type and maximum length that fit
// the data item it shows, its font, the text measures of its design window,
// and its rectangle in dialog units.  A value object over the wiring object's
// handles, with no fields of its own.
#pragma once

#include "KWiringObject.h"

// What a data source tells about one data item, as the caller hands it over:
// 32-bit values of which the formatter reads the 16th and the 17th.
struct KDataDescription {
    int leading[15];
    int length;
    int typeCode;
};

// Type codes of a data description.
enum {
    DATA_NUMBER_FIRST = 1, // 1, 2, 3 and 7 are numbers
    DATA_TEXT = 4,         // 4 and 5: texts of the described length
    DATA_TEXT_VARYING = 5,
    DATA_LONG_TEXT = 6,
    DATA_NUMBER_OTHER = 7,
    DATA_DATE = 8,
    DATA_TIME = 9,
    DATA_DATE_TIME = 10,
};

class CKFormatter : public CKWiringObject {
public:
    CKFormatter() : CKWiringObject(HITEM(0)) {}
    explicit CKFormatter(HITEM item) : CKWiringObject(item) {}
    CKFormatter(HOUTLINE outline, HITEM item) : CKWiringObject(outline, item) {}
    explicit CKFormatter(HWND window) : CKWiringObject(window) {}
    ~CKFormatter() override = default;

    // Places for a subclass's own formatting steps; these do nothing.
    virtual BOOL FormatHook1(DWORD) { return 1; }
    virtual BOOL FormatHook2(DWORD, DWORD) { return 1; }
    virtual BOOL FormatHook3(DWORD) { return 1; }
    virtual BOOL FormatHook4() { return 0; }
    virtual BOOL FormatHook5(DWORD) { return 1; }
    virtual BOOL FormatHook6() { return 0; }
    virtual BOOL FormatHook7(DWORD) { return 1; }
    virtual BOOL FormatHook8() { return 1; }

    // Data type, format and maximum length for the described data item: a
    // String of class-default format unless the type code says otherwise.
    // 0 for no description.
    virtual BOOL ApplyDataType(const KDataDescription* description);
    // Writes the maximum data length and tells the host; 1.
    virtual BOOL SetMaxLength(int length);
    virtual DWORD GetWindowValue();
    // The design window's font measures in pixels; 0 without a window.
    virtual int GetAverageCharWidth();
    virtual int GetLineHeight();
    // The item's rectangle (left, top, width, height; a line's from its end
    // points) into out.  With convert, the stored layout values are turned
    // into dialog units of the system font through the reference window's
    // pixels (a dialog box's without its frame and caption); without it, a
    // line only orders the two points the caller put in out.
    virtual void GetDialogRect(int out[4], BOOL convert, HWND reference);

    BOOL SetFont(const char* name, int size);
    // The font size (0 when not a number); the font name into name.
    int GetFont(CKString& name);
};
