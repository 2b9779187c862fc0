/*
 * Only the variable class's run-time class record is defined here.
 */
#include "KVariable.h"

IMPLEMENT_DYNAMIC(CKVariable, CKItem)
