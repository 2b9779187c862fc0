#include "KDataSourceInterface.h"

#include <new> // placement new for the construct-in-place entry

IMPLEMENT_DYNCREATE(CKDataSourceInterface, CKZarvoObjectInterface)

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
