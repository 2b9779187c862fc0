// The property editor and the item notification of a CICS component.  Both
// answer 1 whatever happens inside (the host takes it for "handled"; a kit or
// framework failure is caught here rather than reaching the host), except a
// rename to the same name, which changes nothing and answers 0.
#include "AfxGuard.h"
#include "KorvalExports.h"
#include "PropertyEditor.h"

extern "C" WORD NWinPropEditorItem(HWND parent, DWORD outline, DWORD item) {
    AfxEntryGuard(0, [&] {
        cics::EditServiceProperties(parent, outline, item);
        return 1;
    });
    return 1;
}

extern "C" int NWinPropNotifyItem(DWORD outline, DWORD item, DWORD, DWORD code, DWORD detail,
                                  DWORD) {
    int answer = 1;
    AfxEntryGuard(0, [&] {
        answer = cics::NotifyServiceItem(outline, item, code, detail);
        return 1;
    });
    return answer;
}
