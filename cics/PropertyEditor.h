// The property editor and item notification of a CICS component.  The editor
// shows the dialog of the component's kind filled from its properties and
// writes them back after OK, and writes nothing when the dialog did not run;
// for a Program Service it also (re)writes the join-transaction code whenever
// JOINTRAN names a service, after Cancel too, and removes the code it wrote
// when OK leaves JOINTRAN empty.
// The notification keeps SYMBOLNAME equal to the component's name and, on a
// rename, carries the new name through the component's container window.
#pragma once

#include <windows.h>

#include "HostOutline.h"

class CStringList;
class CKItem;

namespace cics {
// The notification codes acted upon: the name recorded, and a rename (code and detail).
const DWORD NOTIFY_NAMED = 1;
const DWORD NOTIFY_RENAMED = 4;
const DWORD NOTIFY_RENAMED_DETAIL = 4;

// No dialog opens for an item the outline does not hold.
void EditServiceProperties(HWND parent, HOUTLINE outline, HITEM component);
// 1, except 0 for a rename to the name the component already had, which changes nothing.
int NotifyServiceItem(HOUTLINE outline, HITEM component, DWORD code, DWORD detail);

// The Transaction Services among the direct children of the component's
// window, in outline order; the list is left untouched when that window has
// no listed children.
void CollectJoinCandidates(CKItem& component, CStringList& names);
} // namespace cics
