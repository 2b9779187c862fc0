/*
 * Gives CObList a run-time record under CObject, with no construct entry.
 */
#include "CObList.h"

IMPLEMENT_DYNAMIC(CObList, CObject)
