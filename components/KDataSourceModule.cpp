#include "KDataSourceModule.h"

bool CKDataSourceModule::Load(const char* name, int entries) {
    Release();
    if (name == nullptr || *name == '\0')
        return false;
    // The designer runs unattended between the developer's clicks: a damaged
    // or foreign file must not stop it with the loader's message box.
    UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    SetErrorMode(previous | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    m_hModule = LoadLibraryA(name);
    SetErrorMode(previous);
    if (m_hModule == nullptr)
        return false;
    m_entries.Find(m_hModule, entries);
    return true;
}

void CKDataSourceModule::Release() {
    m_entries.Clear();
    if (m_hModule != nullptr)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
}
