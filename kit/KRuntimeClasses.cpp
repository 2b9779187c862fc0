/*
 * Keeps the kit's run-time class records in one constant array and hands it out together with its
 * length.
 */
#include "KRuntimeClasses.h"

#include "KActionBlock.h"
#include "KApplication.h"
#include "KChildWindow.h"
#include "KConstant.h"
#include "KContainer.h"
#include "KFactory.h"
#include "KFunction.h"
#include "KItem.h"
#include "KLibrary.h"
#include "KMessageAction.h"
#include "KObject.h"
#include "KObjectList.h"
#include "KTopLevelWindows.h"
#include "KVariable.h"
#include "KWindow.h"
#include "KXDKException.h"

namespace {

// Each RUNTIME_CLASS entry refers to its class's record, and that reference is what makes the
// linker bring in the class's object file.
CRuntimeClass* const kRecords[] = {
    RUNTIME_CLASS(CKObject),         RUNTIME_CLASS(CKObjectList),   RUNTIME_CLASS(CKXDKException),
    RUNTIME_CLASS(CKItem),           RUNTIME_CLASS(CKWindow),       RUNTIME_CLASS(CKContainer),
    RUNTIME_CLASS(CKForm),           RUNTIME_CLASS(CKDialog),       RUNTIME_CLASS(CKTableWindow),
    RUNTIME_CLASS(CKChildTable),     RUNTIME_CLASS(CKMDIWindow),    RUNTIME_CLASS(CKChildWindow),
    RUNTIME_CLASS(CKDataField),      RUNTIME_CLASS(CKCheckBox),     RUNTIME_CLASS(CKBackgroundText),
    RUNTIME_CLASS(CKMessageAction),  RUNTIME_CLASS(CKActionBlock),  RUNTIME_CLASS(CKFunction),
    RUNTIME_CLASS(CKVariable),       RUNTIME_CLASS(CKConstant),     RUNTIME_CLASS(CKLibrary),
    RUNTIME_CLASS(CKApplication),    RUNTIME_CLASS(CKFactory),
};

} // namespace

CRuntimeClass* const* KitRuntimeClasses(int* count) {
    // count may be null for a caller that wants only the array. The count comes from the array's
    // size (23 entries now), so a new entry needs no other change.
    if (count != nullptr)
        *count = int(sizeof(kRecords) / sizeof(kRecords[0]));
    return kRecords;
}
