// The object form of a data-source component: every operation of the component
// interface, then five hooks of its own, all answering 0 by default.  As with
// the base, the IDE relies on their order and argument counts.
#pragma once

#include "KString.h"
#include "KZarvoObjectInterface.h"

class CKDataSourceInterface : public CKZarvoObjectInterface {
    DECLARE_DYNCREATE(CKDataSourceInterface)
public:
    CKDataSourceInterface() = default;
    ~CKDataSourceInterface() override = default;

    virtual DWORD DataSourceHook1(DWORD, DWORD);
    // The text comes by value: the hook owns its copy and releases it.
    virtual DWORD DataSourceHook2(DWORD, DWORD, CKString);
    virtual DWORD DataSourceHook3(DWORD, DWORD);
    virtual DWORD DataSourceHook4(DWORD);
    virtual DWORD DataSourceHook5(DWORD, DWORD);
};
