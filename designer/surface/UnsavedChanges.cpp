/*
 * Asks the unsaved-changes question in a Yes/No/Cancel message box and relabels its buttons
 * through a CBT hook on the calling thread. The hook is set just before the box opens and removed
 * once the box activates.
 */
#include "UnsavedChanges.h"

namespace {

HHOOK hook = nullptr;

// The message box's Yes, No and Cancel say what they do, as the IDE's question does.
LRESULT CALLBACK Relabel(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        SetDlgItemTextA(box, IDYES, "&Save");
        SetDlgItemTextA(box, IDNO, "&Don't save");
        // The hook comes off at the first activation, so later windows of this thread are left
        // alone.
        UnhookWindowsHookEx(hook);
        hook = nullptr;
        return 0;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

UnsavedAnswer AskAboutUnsaved(HWND owner, const std::string& file, const std::string& doing) {
    std::string text = file + " has changes that are not saved.\n\nSave them before " + doing +
                       "?";
    hook = SetWindowsHookExA(WH_CBT, Relabel, nullptr, GetCurrentThreadId());
    int answer = MessageBoxA(owner, text.c_str(), "Unsaved changes",
                             MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON1);
    // If the box never activated, the hook is still set and is removed here.
    if (hook != nullptr) {
        UnhookWindowsHookEx(hook);
        hook = nullptr;
    }
    // Cancel, Escape and a box that failed to open all answer Cancel.
    return answer == IDYES ? UnsavedAnswer::Save
           : answer == IDNO ? UnsavedAnswer::DontSave
                            : UnsavedAnswer::Cancel;
}
