// The run-time class records of every kit class.  A module that links the kit
// as a static library gets only the object files it names; naming this table
// links every kit class, so the module's list of run-time classes holds each
// kit record from load, whether or not the module's own code uses the class.
#pragma once

#include "CRuntimeClass.h"

// The kit's records, in no particular order; *count receives how many.
CRuntimeClass* const* KitRuntimeClasses(int* count);
