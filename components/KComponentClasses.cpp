/*
 * Defines a run-time class record that has no class of its own and publishes it, with three
 * framework classes, as one fixed array.
 */
#include "KComponentClasses.h"

#include "KContainer.h"
#include "KDataSourceInterface.h"
#include "KToolPalette.h"
#include "KZarvoObjectInterface.h"

CRuntimeClass classCKWiredSource = {
    "CKWiredSource", int(sizeof(CKContainer)), 0xFFFF, nullptr, RUNTIME_CLASS(CKContainer),
    nullptr};
static const AFX_CLASSINIT s_initWiredSource(&classCKWiredSource);

namespace {

CRuntimeClass* const kRecords[] = {
    &classCKWiredSource,
    RUNTIME_CLASS(CKZarvoObjectInterface),
    RUNTIME_CLASS(CKDataSourceInterface),
    RUNTIME_CLASS(CKToolPalette),
};

} // namespace

CRuntimeClass* const* ComponentRuntimeClasses(int* count) {
    if (count != nullptr)
        *count = int(sizeof(kRecords) / sizeof(kRecords[0]));
    return kRecords;
}
