// The run-time class records of the component framework, among them
// `CKWiredSource`: a record with no class behind it (no object of it is made
// and it has no operations), registered so that the class name is known to
// whoever walks the module's list.  As with the kit's table, naming this one
// links every component class record into the module.
#pragma once

#include "CRuntimeClass.h"

// "CKWiredSource": base CKContainer, the size of a CKContainer, schema 0xFFFF,
// no construct entry.
extern CRuntimeClass classCKWiredSource;

// The component framework's records; *count receives how many.
CRuntimeClass* const* ComponentRuntimeClasses(int* count);
