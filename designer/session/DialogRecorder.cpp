/*
 * Records the answers a person gives a dialog by watching messages on the thread that runs the
 * dialog. The constructor installs two hooks limited to the calling thread and makes itself that
 * thread's current recorder. Both hooks pass each message to Seen, which keeps only an OK or
 * Cancel command aimed at a #32770 window owned by owner_. Take then reads the controls into
 * script lines and parses them back into Commands. The destructor removes the hooks and puts back
 * any enclosing recorder, so recorders nest like scopes.
 */
#include "DialogRecorder.h"

#include <cctype>
#include <cstring>

namespace {

// Hooks carry no data of their own: the recorder of this thread.
thread_local DialogRecorder* current = nullptr;

// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
std::string Lower(const char* text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Lower-cased so that the comparisons with "edit", "combobox", "listbox" and "button" match
// whatever case the class was registered in; a class name longer than 63 characters is cut short.
std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return Lower(name);
}

// The buffer holds one extra character for the terminator, and the resize to strlen trims it to
// what was actually copied, for example when the text shrank between the two calls.
std::string TextOf(HWND window) {
    int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(window, &text[0], length + 1);
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::string ListText(HWND list, bool combo, LRESULT index) {
    LRESULT length = SendMessageA(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
    // A negative length is an error from the list, so the entry gives empty text instead of a
    // buffer sized from it.
    if (length < 0)
        return std::string();
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(list, combo ? CB_GETLBTEXT : LB_GETTEXT, index,
                 reinterpret_cast<LPARAM>(&text[0]));
    text.resize(std::strlen(text.c_str()));
    return text;
}

} // namespace

// outer_ takes whatever recorder was current first, so the destructor can put it back.
DialogRecorder::DialogRecorder(HWND owner) : owner_(owner), outer_(current) {
    current = this;
    DWORD thread = GetCurrentThreadId();
    // Both hooks are limited to this thread, because the dialog runs modally on the thread that
    // records.
    sent_ = SetWindowsHookExA(WH_CALLWNDPROC, SentHook, nullptr, thread);
    posted_ = SetWindowsHookExA(WH_GETMESSAGE, PostedHook, nullptr, thread);
}

DialogRecorder::~DialogRecorder() {
    if (sent_ != nullptr)
        UnhookWindowsHookEx(sent_);
    if (posted_ != nullptr)
        UnhookWindowsHookEx(posted_);
    current = outer_;
}

LRESULT CALLBACK DialogRecorder::SentHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && current != nullptr) {
        auto sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        current->Seen(sent->hwnd, sent->message, sent->wParam);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// OK and Cancel also arrive posted: the close box's, and a click played from elsewhere.
LRESULT CALLBACK DialogRecorder::PostedHook(int code, WPARAM wParam, LPARAM lParam) {
    // Only messages taken off the queue count, so a peek that leaves a message in place is not
    // seen twice.
    if (code == HC_ACTION && wParam == PM_REMOVE && current != nullptr) {
        auto posted = reinterpret_cast<const MSG*>(lParam);
        current->Seen(posted->hwnd, posted->message, posted->wParam);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void DialogRecorder::Seen(HWND window, UINT message, WPARAM wParam) {
    if (message != WM_COMMAND || window == nullptr)
        return;
    WORD button = LOWORD(wParam), notification = HIWORD(wParam);
    // Only OK or Cancel, sent with BN_CLICKED or with notification code 1, closes the dialog as
    // far as the recorder is concerned.
    if ((button != IDOK && button != IDCANCEL) || (notification != BN_CLICKED && notification != 1))
        return;
    // Dialogs of other owners, and windows of any other class, are ignored even when they carry an
    // OK command.
    if (GetWindow(window, GW_OWNER) != owner_ || ClassOf(window) != "#32770")
        return;
    Take(window, button == IDOK);
}

void DialogRecorder::Take(HWND dialog, bool ok) {
    // Each OK or Cancel replaces what the one before it recorded, so the last close wins.
    answers_.clear();
    unwritable_.clear();
    std::vector<std::string> lines;
    // Cancel keeps nothing the person typed: the answer is Cancel alone.
    for (HWND control = ok ? GetWindow(dialog, GW_CHILD) : nullptr; control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        int id = GetDlgCtrlID(control);
        // A disabled or hidden control takes no answer when the line is played again.
        if (id <= 0 || id > 0xFFFF - 1 || id == IDOK || id == IDCANCEL ||
            !IsWindowEnabled(control) || !IsWindowVisible(control))
            continue;
        std::string kind = ClassOf(control), number = std::to_string(id), text;
        LONG style = GetWindowLongA(control, GWL_STYLE);
        bool typed = false;
        // A combo box that is not a drop-down list has an edit part, so its text is read as typed
        // ("set"); a drop-down list answers only by its selection ("pick").
        if (kind == "edit" || (kind == "combobox" && (style & 3) != CBS_DROPDOWNLIST)) {
            text = TextOf(control);
            typed = true;
        } else if (kind == "combobox" || kind == "listbox") {
            bool combo = kind == "combobox";
            LRESULT index = SendMessageA(control, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
            // A list with no selection gives no line at all.
            if (index < 0)
                continue;
            text = ListText(control, combo, index);
        } else if (kind == "button") {
            LONG type = style & BS_TYPEMASK;
            if (type != BS_CHECKBOX && type != BS_AUTOCHECKBOX)
                continue;
            // Only BST_CHECKED counts as checked, so an indeterminate box is written as "uncheck".
            bool checked = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
            lines.push_back((checked ? "check " : "uncheck ") + number);
            continue;
        } else {
            continue;
        }
        // A word of a script line is quoted, and no quote may stand inside it.
        if (text.find('"') != std::string::npos) {
            // For example, quotes found in controls 12 and then 15 give "12, 15".
            unwritable_ += (unwritable_.empty() ? "" : ", ") + number;
            continue;
        }
        lines.push_back((typed ? "set " : "pick ") + number + " \"" + text + "\"");
    }
    lines.push_back(ok ? "ok" : "cancel");
    for (const std::string& line : lines) {
        Command answer;
        std::string error;
        // A line that does not parse is dropped from answers_ without a word.
        if (ParseCommand(line, answer, error))
            answers_.push_back(answer);
    }
}
