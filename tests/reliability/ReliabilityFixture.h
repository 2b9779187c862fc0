// What the allocation sweep and the session-records test share: the reliability
// outline opened with its form's design windows, a string array and a list box
// for the entries to fill, and the module's data-item table emptied afterwards.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "HostOutline.h"
#include "MervikApi.h"
#include "ModuleGlobals.h"
#include "ReliabilityOutline.h"

class ReliabilityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_array = HostCreateStringArray(5);
        m_listBox = CreateWindowA("LISTBOX", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(nullptr, m_listBox);
    }
    void TearDown() override {
        CloseOutline();
        DestroyWindow(m_listBox);
        HostDestroyStringArray(m_array);
        DataItemTable.RemoveAllItems();
    }
    // A fresh copy of the outline, its form's design windows open.
    void OpenOutline() {
        int line = 0;
        char message[128] = {};
        m_outline = MervikLoadOutlineText(kReliabilityOutline, &line, message, sizeof message);
        ASSERT_NE(0u, m_outline) << line << ": " << message;
        ASSERT_NE(nullptr, MervikOpenDesignWindows(m_outline, Item("frmStorm")));
    }
    void CloseOutline() {
        if (m_outline != 0)
            HostCloseOutline(m_outline);
        m_outline = 0;
    }
    HITEM Item(const char* name) { return MervikFindItemByName(m_outline, name); }
    HWND Window(const char* name) { return HostGetItemWindow(m_outline, Item(name)); }

    HOUTLINE m_outline = 0;
    HOSTSTRARRAY m_array = 0;
    HWND m_listBox = nullptr;
};
