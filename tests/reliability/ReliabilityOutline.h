// What the storm and the allocation sweep share: the outline they call into
// (a form with a Program Service that offers three items, a Transaction
// Service, a push button wired to it and a field wired to the first), and a
// timer that cancels any dialog an entry opens, from inside its message loop.
#pragma once

#include <windows.h>

#include <cstring>

const char kReliabilityOutline[] =
    "Application Storm\n"
    "  FormWindow frmStorm\n"
    "    Contents\n"
    "      CustomControl cicsProgram\n"
    "        =287 \"ZCicsDataSource\"\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        @\"DSITEMS\" \"3 CUSTNO IN STR 8 NAME OUT STR 30 BAL OUT NUM 12\\0\"\n"
    "      CustomControl cicsTran\n"
    "        =287 \"ZCicsDataSource\"\n"
    "        @\"DATASOURCE\" \"YES\\0\"\n"
    "        @\"TRANSACTION\" \"YES\\0\"\n"
    "      PushButton pbCommit\n"
    "        @\"SOURCE\" \"cicsTran\\0\"\n"
    "        @\"COMMAND\" \"Commit\\0\"\n"
    "        MessageActions\n"
    "      DataField dfName\n"
    "        @\"SOURCE\" \"cicsProgram\\0\"\n"
    "        @\"ITEM\" \"NAME\\0\"\n"
    "    MessageActions\n"
    "      On DVM_Create\n"
    "        Set nCount = nCount + 1\n";

// While it lives, every dialog of this thread is cancelled within 50 ms.
class DialogCanceller {
public:
    DialogCanceller() : m_timer(SetTimer(nullptr, 0, 50, Tick)) {}
    ~DialogCanceller() { KillTimer(nullptr, m_timer); }
    DialogCanceller(const DialogCanceller&) = delete;
    DialogCanceller& operator=(const DialogCanceller&) = delete;

private:
    static BOOL CALLBACK CancelIfDialog(HWND w, LPARAM) {
        char name[16] = {};
        GetClassNameA(w, name, sizeof name);
        if (std::strcmp(name, "#32770") == 0)
            PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    }
    static VOID CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(GetCurrentThreadId(), CancelIfDialog, 0);
    }
    UINT_PTR m_timer;
};
