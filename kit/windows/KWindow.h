// The window base: an outline item that stands for a window, together with
// the design-time window the host shows for it.  The window handle is a
// snapshot taken when the object is bound to its item; a window the host
// recreates needs a fresh object (or Attach) to be seen.
//
// Geometry is stored in the outline's units as decimal text with "." as the
// decimal point and read and written here in pixels of the reference window
// (the window's parent when it has one), through the host's conversions.
#pragma once

#include "KItem.h"

class CKMessageAction;

// What GetMaxDataLength answers besides a length.
const int MAXLENGTH_UNREADABLE = -1;    // the property cannot be read
const int MAXLENGTH_DEFAULT = -2;       // "Default"
const int MAXLENGTH_CLASS_DEFAULT = -3; // "Class Default"

// Measurements for a window handle that is no window.
const int DEFAULT_CHARACTER_WIDTH = 11;
const int DEFAULT_LINE_HEIGHT = 16;

class CKWindow : public CKItem {
    DECLARE_DYNAMIC(CKWindow)
public:
    CKWindow();
    // As the item base's (no kind check), then the item's window from the host.
    CKWindow(HOUTLINE outline, HITEM item);
    CKWindow(const CKWindow& other);
    // The item base's assignment (kind check, kit error 1000), then the other's window.
    CKWindow& operator=(const CKWindow& other);
    // The item base's assignment, then the window the host has for the new item.
    CKWindow& operator=(const CKItem& other);
    ~CKWindow() override = default;

    // Replaced operations of the item base.
    BOOL Attach(HOUTLINE outline, HITEM item) override;
    BOOL IsValidKind(int kind) override;

    // The window operations, in their order.
    // Appends a message action to the window's message-actions section and
    // names it; the comment, when given, becomes its description.
    virtual BOOL CreateMessageAction(const char* name, CKMessageAction& out, const char* comment);
    // The names of the message actions; each answers their number, or -1
    // for an invalid window or one without a message-actions section.
    virtual int FillMessageActionCombo(CComboBox* box, BOOL reset);
    virtual int FillMessageActionList(CListBox* box, BOOL reset);
    // One line per message action: short kind name, a tab, its name.
    virtual int GetMessageActionNames(CStringList& names);
    virtual int GetMessageActions(CObList& list);
    // The window font's average character width and line height in pixels.
    virtual int GetCharacterWidth();
    virtual int GetLineHeight();
    // A geometry property (Height, Left, Top, Width) in pixels.
    virtual BOOL GetDimension(int propertyKind, int* pixels);
    // The data type as the kind that declares it (String, Number, Long
    // String, Date/Time), 0 for none.
    virtual int GetDataType();
    // The maximum data length, or one of the MAXLENGTH_ values.
    virtual int GetMaxDataLength();
    virtual BOOL FindMessageAction(const char* name, CKMessageAction& out);
    virtual BOOL GetTitle(CString& out);
    // Whether the window lets the designer change the given aspect: every window does.
    virtual BOOL CanChange(int aspect);
    virtual BOOL DeleteMessageAction(const char* name);
    virtual BOOL CopyDataType(CKWindow& other);
    // Writes the data type's name as given, unchecked.
    virtual BOOL SetDataTypeName(const CString& name);
    virtual BOOL SetDataType(int dataType);
    virtual BOOL SetMaxDataLength(int length);
    virtual BOOL SetDimension(int propertyKind, int pixels, BOOL notify);
    // Left, top, width and height from the rectangle, in that order; always nonzero.
    virtual BOOL SetRect(const RECT& rect);
    virtual BOOL SetTitle(const char* title);
    // The width for the maximum data length (or the fallback for a default
    // length) plus extra characters, kept between minimum and maximum (0: no
    // maximum); 0 and nothing written when the length cannot be read.
    virtual BOOL SizeToDataLength(int minimum, int maximum, int fallback, int extra);
    // The width for at least 5 characters plus extra ones.
    virtual BOOL SizeToChars(int characters, int extra);

    HWND GetWindowHandle() const { return m_hWnd; }
    // Whether the item is now a top-level window (form, table, MDI window, dialog box).
    BOOL IsTopLevel() const;
    // The nearest enclosing container window, or with topLevel the highest
    // container reached from it.  0, and out unchanged, when there is none;
    // kit error 1000 when out's class refuses a container on the way.
    BOOL GetContainerWindow(CKWindow& out, BOOL topLevel);

    HWND m_hWnd;

private:
    // The window the geometry is measured against: the parent window, else this one.
    HWND ReferenceWindow() const;
};
