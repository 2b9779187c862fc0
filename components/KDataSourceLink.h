// The wiring side's binding to a data-source component's module: the lists
// the designer offers for wiring (data items, commands, values) and the
// formatting of the windows wired to the component, each asked of the module
// that the component's property 455 names.
//
// The module is loaded once per binding: at construction on an item or a
// window, or at the first operation; a load that failed is not tried again
// until the object is attached anew.  Without a module every entry is
// missing: the lists answer -1 and the formatting 0.  The module is freed when
// the object is attached elsewhere (also through the wiring object's own
// attach: the next operation loads the new item's) or dies.
#pragma once

#include "KDataSourceModule.h"
#include "KWiringObject.h"

class CKDataSourceLink : public CKWiringObject {
public:
    CKDataSourceLink();
    explicit CKDataSourceLink(HITEM item); // in the current outline
    explicit CKDataSourceLink(HWND window);
    ~CKDataSourceLink() override = default;
    CKDataSourceLink(const CKDataSourceLink&) = delete;
    CKDataSourceLink& operator=(const CKDataSourceLink&) = delete;

    // Binds anew, frees the module held so far and loads the new item's.
    HWND AttachItem(HITEM item);
    HOUTLINE AttachWindow(HWND window);
    // 1 once a load succeeded, or at once when one was attempted already.
    BOOL LoadModule();

    // Inserts one data-item row per data item at the position (-1: appended);
    // the rows' records belong to the list's owner (FreeListRecords).  0 for
    // a handle that is no window, -1 when the module lists no items, else the
    // module's count.
    int FillItemList(HWND list, int position);
    // The module fills the list with the commands; its answer, 0 for a handle
    // that is no window, -1 when the module lists no commands.
    int ListCommands(HWND list, DWORD unused);
    // Adds the values for the key to the list: 0, or -1 when the module lists no values.
    int FillValueList(HWND list, DWORD key);
    // The values for the key appended to the caller's array: the module's
    // count, 0 for no array, -1 when the module lists no values.
    int EnumValues(DWORD stringArray, DWORD key);
    // The module's answer, or 0 when it does not format such windows.
    int FormatCommander(DWORD outline, DWORD item);
    int FormatVisualizer(DWORD outline, DWORD item, DWORD option = 0);
    // The module's check for the candidate window, made with the module
    // loaded for the check alone; 1 when the module does not check.
    BOOL IsValidVisualizer(CKWiringObject& candidate, int* value);

    BOOL LoadAttempted() const { return m_bAttempted; }
    const CKString& GetModuleName() const { return m_strModule; }
    const CKDataSourceModule& GetModule() const { return m_module; }

private:
    // The component as the module's listing entries address it.
    DataSourceTarget Target() const { return {m_hOutline, m_hItem, m_hWnd}; }

    CKString m_strModule;
    CKDataSourceModule m_module;
    BOOL m_bAttempted = 0;
    // The item the module was loaded for: any other means the link was re-targeted.
    HOUTLINE m_hLoadedOutline = 0;
    HITEM m_hLoadedItem = 0;
};
