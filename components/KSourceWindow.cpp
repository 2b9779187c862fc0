/*
 * Binds a data-source child window to its item, loads the module its DataSourceModule property
 * names, then lets that module judge which window kinds may show a value.
 */
#include "KSourceWindow.h"

CKSourceWindow::CKSourceWindow(HOUTLINE outline, HITEM item) : CKWiredChild(outline, item) {
    Attach(outline, item);
}

BOOL CKSourceWindow::Attach(HOUTLINE outline, HITEM item) {
    if (!CKWiredChild::Attach(outline, item))
        return 0;
    if (m_bLoaded)
        return 1;
    CString name;
    if (!GetProperty(kind::DataSourceModule, name))
        return 0;
    m_strModule = name;
    if (!m_module.Load(m_strModule, DS_ENTRY_COUNT))
        return 0;
    m_bLoaded = 1;
    return 1;
}

BOOL CKSourceWindow::IsValidVisualizer(CKItem& candidate, int value) {
    auto check = m_module.Entry<PFN_DSIsValidVisualizer>(DS_IS_VALID_VISUALIZER);
    // A module without this entry point accepts every candidate.
    if (check == nullptr)
        return 1;
    return check(HostGetItemKind(candidate.m_hOutline, candidate.m_hItem), value);
}
