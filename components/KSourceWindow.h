// A data-source component taken as a child window, with its module loaded for
// as long as the object lives: built for one check or one wiring operation.
// The module is the one the item's property 455 names; it is loaded when the
// object is attached to its item and freed when the object dies.
#pragma once

#include "KDataSourceModule.h"
#include "KWiredWindows.h"

class CKSourceWindow : public CKWiredChild {
public:
    // Attaches at once, which normally loads the module.
    CKSourceWindow(HOUTLINE outline, HITEM item);
    ~CKSourceWindow() override = default;
    CKSourceWindow(const CKSourceWindow&) = delete;
    CKSourceWindow& operator=(const CKSourceWindow&) = delete;

    // The child window's attach, then the module: 0 when the item is refused,
    // names no module or the module does not load (the next attach tries
    // again); 1 at once when a module is loaded already (it stays).
    BOOL Attach(HOUTLINE outline, HITEM item) override;

    // Whether a window like the candidate may show a data item of this
    // source: the module's answer for the candidate's kind and the value, or
    // 1 when the module does not check.
    BOOL IsValidVisualizer(CKItem& candidate, int value);

    BOOL IsLoaded() const { return m_bLoaded; }
    const CKString& GetModuleName() const { return m_strModule; }
    const CKDataSourceModule& GetModule() const { return m_module; }

private:
    CKString m_strModule;
    CKDataSourceModule m_module;
    BOOL m_bLoaded = 0;
};
