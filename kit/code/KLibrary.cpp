/*
 * Accepts the three library-include kinds and has the host reload the included library.
 */
#include "KLibrary.h"

IMPLEMENT_DYNAMIC(CKLibrary, CKItem)

BOOL CKLibrary::IsValidKind(int k) {
    return k == kind::LibraryInclude || k == kind::DynamicLibraryInclude ||
           k == kind::LibraryInclude457;
}

BOOL CKLibrary::Refresh() { return HostRefreshLibrary(m_hOutline, m_hItem); }
