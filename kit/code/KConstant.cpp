/*
 * Limits constants to boolean, date-time, number and string declarations.
 */
#include "KConstant.h"

IMPLEMENT_DYNAMIC(CKConstant, CKItem)

BOOL CKConstant::IsValidKind(int k) {
    return k == kind::BooleanDeclaration || k == kind::DateTimeDeclaration ||
           k == kind::NumberDeclaration || k == kind::StringDeclaration;
}
