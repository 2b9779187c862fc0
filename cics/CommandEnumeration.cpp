#include "CommandEnumeration.h"

#include "CListBox.h"
#include "KWiringObject.h"
#include "ServiceProperties.h"

namespace cics {

int EnumerateCommands(HWND componentWindow, HWND listBoxWindow) {
    CKWiringObject component(componentWindow);
    BOOL async = cics::ReadFlag(component, cics::ASYNC);
    BOOL transaction = cics::ReadFlag(component, cics::TRANSACTION);
    BOOL autoStart = cics::ReadFlag(component, cics::AUTOSTART);

    // A temporary wrapper on the handle, never entered in the window map: the
    // messages reach the box even when another window object holds it, and
    // the box stays the host's (and that object's) when the call ends.
    CListBox listBox;
    listBox.m_hWnd = listBoxWindow;
    struct Release {
        CListBox& box;
        ~Release() { box.m_hWnd = nullptr; }
    } release{listBox};
    listBox.ResetContent();
    int count = 0;
    if (transaction) {
        listBox.AddString("Commit");
        listBox.AddString("Abort");
        count = 2;
        if (!autoStart) {
            listBox.AddString("Start");
            ++count;
        }
    } else {
        listBox.AddString("Invoke");
        count = 1;
    }
    if (async) {
        listBox.AddString("Get Reply");
        listBox.AddString("Get Reply Wait");
        count += 2;
    }
    return count;
}

} // namespace cics
