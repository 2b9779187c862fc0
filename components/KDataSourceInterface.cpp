#include "KDataSourceInterface.h"

#include <new> // placement new for the construct-in-place entry

// The IDE may hand the record no memory: then nothing is constructed.
void CKDataSourceInterface::Construct(void* memory) {
    if (memory != nullptr)
        new (memory) CKDataSourceInterface;
}
IMPLEMENT_RUNTIMECLASS(CKDataSourceInterface, CKZarvoObjectInterface, 0xFFFF, CKDataSourceInterface::Construct)

DWORD CKDataSourceInterface::DataSourceHook1(DWORD, DWORD) {
    return 0;
}
DWORD CKDataSourceInterface::DataSourceHook2(DWORD, DWORD, CKString) {
    return 0;
}
DWORD CKDataSourceInterface::DataSourceHook3(DWORD, DWORD) {
    return 0;
}
DWORD CKDataSourceInterface::DataSourceHook4(DWORD) {
    return 0;
}
DWORD CKDataSourceInterface::DataSourceHook5(DWORD, DWORD) {
    return 0;
}
