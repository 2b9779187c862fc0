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
    if (entries > DS_ENTRY_COUNT)
        entries = DS_ENTRY_COUNT;
    for (int i = 0; i < entries; ++i)
        m_entries[i] = GetProcAddress(m_hModule, kDataSourceEntryNames[i]);
    return true;
}

void CKDataSourceModule::Release() {
    for (FARPROC& entry : m_entries)
        entry = nullptr;
    if (m_hModule != nullptr)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
}
