/*
 * Keeps DataItemInfo records as untyped pointers in a string map, so each insert, replacement and
 * clear must free the record it drops; the destructor clears the table.
 */
#include "DataItemTable.h"

namespace cics {

int DataItemInfo::s_live = 0;

CDataItemTable::~CDataItemTable() { RemoveAllItems(); }

void CDataItemTable::RemoveAllItems() {
    for (POSITION pos = GetStartPosition(); pos != nullptr;) {
        const char* name = nullptr;
        void* info = nullptr;
        GetNextAssoc(pos, name, info);
        delete static_cast<DataItemInfo*>(info);
    }
    RemoveAll();
}

void CDataItemTable::SetItem(const char* name, DataItemInfo* info) {
    void** found = nullptr;
    try {
        found = &(*this)[name];
    } catch (...) {
        delete info; // the table took the record: it is freed, not lost, when it cannot be held
        throw;
    }
    void*& slot = *found;
    // Storing the same record again under its name must not free it, or the slot would point at
    // freed memory.
    if (slot != info)
        delete static_cast<DataItemInfo*>(slot);
    slot = info;
}

DataItemInfo* CDataItemTable::FindItem(const char* name) const {
    void* info = nullptr;
    return Lookup(name, info) ? static_cast<DataItemInfo*>(info) : nullptr;
}

} // namespace cics
