// A data-source module as its importer holds it: the library loaded by name
// and the entries of the protocol found in it.  Releasing it (or destroying
// it) frees the library and forgets every entry, so no entry outlives the
// code it points into.
#pragma once

#include "DataSourceEntries.h"

class CKDataSourceModule {
public:
    CKDataSourceModule() = default;
    ~CKDataSourceModule() { Release(); }
    CKDataSourceModule(const CKDataSourceModule&) = delete;
    CKDataSourceModule& operator=(const CKDataSourceModule&) = delete;

    // Loads the module (the name goes to LoadLibraryA as it is) and looks up
    // the first `entries` entries in lookup order.  False, with nothing
    // loaded, for a null or empty name or one the loader refuses; a file that
    // is no module fails here without the system's error box.
    bool Load(const char* name, int entries);
    void Release();

    HMODULE Handle() const { return m_hModule; }
    bool Has(DataSourceEntry entry) const { return m_entries.Has(entry); }
    template <class Pfn> Pfn Entry(DataSourceEntry entry) const {
        return m_entries.Entry<Pfn>(entry);
    }
    const DataSourceEntries& Entries() const { return m_entries; }

private:
    HMODULE m_hModule = nullptr;
    DataSourceEntries m_entries;
};
