/*
 * Plays scripted answers into a modal dialog that another thread runs, from a worker thread of its
 * own. Start launches Run, which polls for a visible dialog-class window owned by owner_. Run then
 * plays each answer through Play until an ok or cancel answer hands over to Close. Finish or the
 * destructor sets callReturned_ and joins the thread, which also ends a wait for a dialog that
 * never came. outcome_ is written by the worker and read only after the join.
 */
#include "DialogAutomation.h"

#include <cctype>
#include <chrono>
#include <cstring>

#include "DialogControls.h"
#include "Screenshot.h"

namespace {

const DWORD kMessageTimeout = 5000; // ms a dialog may take to answer one message
const int kCloseTimeout = 10000;    // ms a dialog may take to close after OK or Cancel
// ms between looks for the dialog opening or closing: short, since a step waits on it.
const DWORD kPollInterval = 2;

// GetClassNameA keeps at most 63 characters; lowering the name lets callers compare against
// lowercase literals such as "edit" and "combobox".
std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    std::string text(name);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kMessageTimeout,
                             &result))
        return -1;
    return static_cast<LRESULT>(result);
}

std::string WindowText(HWND window) {
    LRESULT length = Send(window, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0)
        return std::string();
    // One extra byte for the terminator; the string is then cut at the first NUL, since the copied
    // text can be shorter than the reported length.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(std::strlen(text.c_str()));
    return text;
}

// The entries of a list box or combo box, for a message that says what it offers.
std::string Entries(HWND list, bool combo) {
    LRESULT count = Send(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    std::string entries;
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = Send(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0);
        // Entries whose length cannot be read are skipped; a failed count is negative, so nothing
        // is added and the result reads "nothing". Red and Blue give "Red, Blue".
        if (length < 0)
            continue;
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        Send(list, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(std::strlen(text.c_str()));
        entries += (entries.empty() ? "" : ", ") + text;
    }
    return entries.empty() ? "nothing" : entries;
}

std::string Trimmed(std::string lines) {
    while (!lines.empty() && lines.back() == '\n')
        lines.pop_back();
    return lines;
}

void Notify(HWND dialog, HWND control, int code) {
    // Reports the change as the control itself would, with its id and handle, because setting the
    // value by message leaves the dialog unaware of it.
    Send(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
         reinterpret_cast<LPARAM>(control));
}

struct OwnedSearch {
    HWND owner;
    HWND found;
};

// Another visible dialog of the dialog's thread: the message box it shows, whatever its owner.
BOOL CALLBACK FindOther(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<OwnedSearch*>(data);
    // A message box has the dialog class too; the first visible one of the thread other than the
    // dialog matches, and FALSE stops the enumeration there.
    if (window != search->owner && IsWindowVisible(window) && ClassOf(window) == "#32770") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND MessageBoxBeside(HWND dialog) {
    OwnedSearch search = {dialog, nullptr};
    EnumThreadWindows(GetWindowThreadProcessId(dialog, nullptr), FindOther,
                      reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BOOL CALLBACK FindOwned(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<OwnedSearch*>(data);
    // Only a visible dialog-class window owned by owner_ matches, so other windows and hidden
    // dialogs are passed over.
    if (GetWindow(window, GW_OWNER) == search->owner && IsWindowVisible(window) &&
        ClassOf(window) == "#32770") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

DialogAutomation::DialogAutomation(HWND owner, std::vector<Command> answers)
    : owner_(owner), answers_(std::move(answers)) {}

DialogAutomation::~DialogAutomation() {
    // Ends a Run still waiting for a dialog and joins it, so the thread never outlives the object
    // whose members it uses.
    callReturned_ = true;
    if (thread_.joinable())
        thread_.join();
}

HWND DialogAutomation::FindOwnedDialog(HWND owner) {
    OwnedSearch search = {owner, nullptr};
    EnumWindows(FindOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void DialogAutomation::Start() { thread_ = std::thread([this] { Run(); }); }

DialogAutomation::Outcome DialogAutomation::Finish() {
    // If Run is still polling, this makes it fail with "no dialog opened"; after the join outcome_
    // is complete and is returned as a copy.
    callReturned_ = true;
    if (thread_.joinable())
        thread_.join();
    return outcome_;
}

bool DialogAutomation::Fail(const std::string& message) {
    outcome_.ok = false;
    outcome_.message = message;
    return false;
}

void DialogAutomation::Run() {
    HWND dialog = nullptr;
    // Polls every kPollInterval ms with no limit of its own; only callReturned_ ends a wait for a
    // dialog that never opens.
    while ((dialog = FindOwnedDialog(owner_)) == nullptr) {
        if (callReturned_) {
            Fail("no dialog opened: the answers were not played");
            return;
        }
        Sleep(kPollInterval);
    }
    outcome_.dialogSeen = true;
    char caption[128] = {};
    GetWindowTextA(dialog, caption, sizeof caption);
    outcome_.log.push_back(std::string("dialog \"") + caption + "\" opened");
    for (const Command& answer : answers_) {
        // ReadCommands makes ok or cancel the last answer of a dialog, so returning here drops
        // nothing.
        if (answer.EndsDialog()) {
            outcome_.ok = Close(dialog, answer.verb == "ok" ? IDOK : IDCANCEL);
            return;
        }
        if (!Play(dialog, answer)) {
            // The module's call must return: leave the dialog as a person would.
            std::string message = outcome_.message;
            Close(dialog, IDCANCEL);
            Fail(message + " (the dialog was cancelled)");
            return;
        }
    }
}

bool DialogAutomation::Play(HWND dialog, const Command& answer) {
    if (answer.verb == "screenshot") {
        RgbImage image;
        std::string error;
        // The dialog belongs to another thread, so with paintFirst its own thread paints it before
        // the capture.
        if (!SaveScreenshot(dialog, true, answer.value, image, error))
            return Fail("screenshot dialog: " + error);
        outcome_.log.push_back("screenshot of the dialog (" + std::to_string(image.width) + "x" +
                               std::to_string(image.height) + ") saved to " + answer.value);
        return true;
    }
    std::string id = std::to_string(answer.control);
    HWND control = GetDlgItem(dialog, answer.control);
    if (control == nullptr)
        return Fail("the dialog has no control " + id + "; its controls (id, kind, caption):\n" +
                    Trimmed(DescribeControls(LiveDialog(dialog), "    ")));
    if (!IsWindowEnabled(control) || !IsWindowVisible(control))
        return Fail("control " + id + " is disabled or hidden");
    std::string kind = ClassOf(control);
    LONG style = GetWindowLongA(control, GWL_STYLE);

    if (answer.verb == "set") {
        bool edit = kind == "edit";
        // The low two bits of a combo box style give its type; only the drop-down list has no edit
        // field to type into.
        bool editableCombo = kind == "combobox" && (style & 3) != CBS_DROPDOWNLIST;
        if (!edit && !editableCombo)
            return Fail("control " + id + " takes no typed text");
        if (edit) {
            // No more than a person could type into the field.
            LRESULT limit = Send(control, EM_GETLIMITTEXT, 0, 0);
            if (limit > 0 && answer.value.size() > static_cast<std::size_t>(limit))
                return Fail("field " + id + " takes at most " + std::to_string(limit) +
                            " characters");
        }
        Send(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(answer.value.c_str()));
        if (editableCombo)
            Notify(dialog, control, CBN_EDITCHANGE);
        // Reading the text back catches a control that altered or refused it; a failed read yields
        // an empty string, which fails unless the value was empty.
        if (WindowText(control) != answer.value)
            return Fail("field " + id + " did not take the text \"" + answer.value + "\"");
        outcome_.log.push_back("set " + id + " to \"" + answer.value + "\"");
        return true;
    }
    if (answer.verb == "check" || answer.verb == "uncheck") {
        LONG type = style & BS_TYPEMASK;
        if (kind != "button" || (type != BS_CHECKBOX && type != BS_AUTOCHECKBOX &&
                                 type != BS_3STATE && type != BS_AUTO3STATE))
            return Fail("control " + id + " is no check box");
        WPARAM wanted = answer.verb == "check" ? BST_CHECKED : BST_UNCHECKED;
        // The state is set and BN_CLICKED sent only when it differs, so a box already right is
        // left alone; a three-state box in its third state is set as well.
        if (static_cast<WPARAM>(Send(control, BM_GETCHECK, 0, 0)) != wanted) {
            Send(control, BM_SETCHECK, wanted, 0);
            Notify(dialog, control, BN_CLICKED);
        }
        outcome_.log.push_back(answer.verb + " " + id);
        return true;
    }
    // pick
    bool combo = kind == "combobox";
    if (!combo && kind != "listbox")
        return Fail("control " + id + " is no list");
    LRESULT index = Send(control, combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT,
                         static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(answer.value.c_str()));
    if (index < 0)
        return Fail("list " + id + " does not offer \"" + answer.value + "\"; it offers " +
                    Entries(control, combo));
    Send(control, combo ? CB_SETCURSEL : LB_SETCURSEL, index, 0);
    Notify(dialog, control, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
    outcome_.log.push_back("pick \"" + answer.value + "\" in " + id);
    return true;
}

bool DialogAutomation::Close(HWND dialog, int button) {
    const char* name = button == IDOK ? "OK" : "Cancel";
    // Posted rather than sent, so the worker keeps polling while the dialog handles the click and
    // perhaps shows a message box; lParam carries the button's handle, as a real click does.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
    auto start = std::chrono::steady_clock::now();
    while (IsWindow(dialog) && IsWindowVisible(dialog)) {
        // A dialog that refuses the values says why in a message box of its own.
        if (HWND box = MessageBoxBeside(dialog)) {
            // The box's text is kept for the failure message, its OK is posted, and the short
            // sleep gives it time to close before the dialog is cancelled, so the module's call
            // can return.
            std::string text = WindowText(GetDlgItem(box, 0xFFFF));
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            Sleep(50);
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return Fail(std::string("the dialog refused ") + name + ": " + text);
        }
        // After kCloseTimeout ms with the dialog still showing, it is cancelled and the step
        // fails.
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(kCloseTimeout)) {
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return Fail(std::string("the dialog stayed open after ") + name);
        }
        Sleep(kPollInterval);
    }
    outcome_.log.push_back(std::string("clicked ") + name);
    return true;
}
