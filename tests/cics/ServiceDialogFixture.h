// The module's property dialogs as its property editor runs them: templates
// from the loaded KORVAL11.DLL, the dialog colours the module sets when it is
// loaded, a host window as the parent (a temporary window object while the
// temporary maps are locked) and a user played through the real controls.
#pragma once

#include <gtest/gtest.h>

#include "AfxModule.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "DialogUser.h"
#include "TempMaps.h"
#include "TestPaths.h"
#include "resource.h"

class ServiceDialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_module = LoadLibraryA(KorvalPath().c_str());
        ASSERT_NE(nullptr, m_module);
        AfxSetResourceHandle(m_module);
        m_app.SetDialogBkColor(); // as the module does at load
        m_host = CreateWindowExA(0, "STATIC", "Designer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                 600, 400, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_host);
        AfxLockTempMaps();
    }
    void TearDown() override {
        AfxUnlockTempMaps();
        DestroyWindow(m_host);
        AfxSetResourceHandle(nullptr);
        FreeLibrary(m_module);
    }

    CWnd* Host() const { return CWnd::FromHandle(m_host); }
    // The window that owns the running dialog.
    static HWND Owner(const DialogUser& user) { return GetWindow(user.Dialog(), GW_OWNER); }

    HMODULE m_module = nullptr;
    HWND m_host = nullptr;
    CWinApp m_app{"KORVAL11.DLL"};
};
