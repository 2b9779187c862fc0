/*
 * Gives CStringList a run-time record under CObject, with no construct entry.
 */
#include "CStringList.h"

IMPLEMENT_DYNAMIC(CStringList, CObject)
