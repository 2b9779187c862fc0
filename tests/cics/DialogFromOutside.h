// Plays the user of a dialog that the loaded module opens, from outside it:
// the module runs its own copy of the framework, so its dialogs are reached
// the way another program would reach them, as the visible dialog window that
// a given window owns, worked by window messages from a thread of our own.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>

class DialogFromOutside {
public:
    // The script gets the dialog and closes it (with Click(dialog, IDOK) or IDCANCEL).
    DialogFromOutside(HWND owner, std::function<void(HWND dialog)> script)
        : m_owner(owner), m_script(std::move(script)), m_thread([this] { Run(); }) {}
    ~DialogFromOutside() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    DialogFromOutside(const DialogFromOutside&) = delete;
    DialogFromOutside& operator=(const DialogFromOutside&) = delete;

    // Whether the script ran to its end.  The dialog may close (and the module's
    // call return) while our thread is still inside the script's last message, so
    // the answer waits for the thread: it is final once the call has returned.
    bool Played() {
        if (m_thread.joinable())
            m_thread.join();
        return m_played;
    }

    static void Click(HWND dialog, int id) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     LPARAM(GetDlgItem(dialog, id)));
    }
    static void Check(HWND dialog, int id, bool on) {
        SendDlgItemMessageA(dialog, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    static void Choose(HWND dialog, int id, const char* text) {
        LRESULT index = SendDlgItemMessageA(dialog, id, CB_FINDSTRINGEXACT, WPARAM(-1),
                                            LPARAM(text));
        SendDlgItemMessageA(dialog, id, CB_SETCURSEL, WPARAM(index), 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                     LPARAM(GetDlgItem(dialog, id)));
    }

private:
    struct Search {
        HWND owner;
        HWND found;
    };
    static BOOL CALLBACK Owned(HWND window, LPARAM context) {
        Search* search = reinterpret_cast<Search*>(context);
        char name[16] = {};
        GetClassNameA(window, name, sizeof name);
        if (GetWindow(window, GW_OWNER) == search->owner && IsWindowVisible(window) &&
            lstrcmpA(name, "#32770") == 0) {
            search->found = window;
            return FALSE;
        }
        return TRUE;
    }
    void Run() {
        for (int wait = 0; wait < 1000 && !m_stop; ++wait) {
            Search search{m_owner, nullptr};
            EnumWindows(Owned, LPARAM(&search));
            if (search.found != nullptr) {
                m_script(search.found);
                m_played = true;
                return;
            }
            Sleep(10);
        }
    }

    HWND m_owner;
    std::function<void(HWND)> m_script;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_played{false};
    std::thread m_thread;
};
