// The module's list of run-time classes names every class record of the kit
// and of the component framework from load.  Both are static libraries, which
// give the DLL only the object files it names; naming their record tables
// here links every record, so the list does not depend on which classes the
// module's code happens to use.
#include "KComponentClasses.h"
#include "KRuntimeClasses.h"

namespace {

int LinkedRecordCount() {
    int kit = 0, components = 0;
    KitRuntimeClasses(&kit);
    ComponentRuntimeClasses(&components);
    return kit + components;
}

} // namespace

// Read by nothing: its initialisation is what names the tables.
extern const int g_nLinkedRuntimeClasses;
const int g_nLinkedRuntimeClasses = LinkedRecordCount();
