// The object form of a component: one object per component module answers the
// IDE's calls about the component through virtual operations.  Almost every
// operation is a hook with a fixed default so that a component module replaces
// only what it needs; the IDE relies on the order of the operations and on
// their argument counts, so neither may change.  The base itself hands out an
// item factory and runs the application being designed.
#pragma once

#include <windows.h>

#include "KObject.h"

class CKFactory;
class CKItem;

class CKZarvoObjectInterface : public CKObject {
    DECLARE_DYNCREATE(CKZarvoObjectInterface)
public:
    CKZarvoObjectInterface() : CKObject(FALSE) {}
    CKZarvoObjectInterface(const CKZarvoObjectInterface&) = delete;
    CKZarvoObjectInterface& operator=(const CKZarvoObjectInterface&) = delete;
    // Destroys the attachment, if any.
    ~CKZarvoObjectInterface() override;

    virtual DWORD Hook1(DWORD, DWORD);
    virtual DWORD Hook2(DWORD, DWORD, DWORD);
    // A new item factory, owned by the caller; null when memory runs out.
    virtual CKFactory* CreateFactory();
    virtual DWORD Hook3(DWORD, DWORD);
    virtual DWORD Hook4(DWORD, DWORD, DWORD);
    virtual void Hook5(DWORD, DWORD);
    virtual void Hook6(DWORD, DWORD);
    // The two hooks that answer "yes" unless a component says otherwise.
    virtual DWORD Hook7(DWORD, DWORD);
    virtual DWORD Hook8(DWORD, DWORD);
    virtual void Hook9(DWORD, DWORD, DWORD, DWORD);
    virtual void Hook10(DWORD, DWORD, DWORD, DWORD);
    virtual void Hook11(DWORD, DWORD);
    virtual void Hook12(DWORD, DWORD);
    virtual void Hook13(DWORD, DWORD);
    virtual void Hook14(DWORD, DWORD);
    virtual void Hook15(DWORD, DWORD);
    virtual DWORD Hook16(DWORD, DWORD);
    virtual DWORD Hook17(DWORD, DWORD, DWORD);
    virtual DWORD Hook18(DWORD, DWORD, DWORD, DWORD);
    virtual void Hook19(DWORD, DWORD, DWORD);
    virtual void Hook20(DWORD, DWORD);
    virtual void Hook21(DWORD);
    virtual void Hook22(DWORD, DWORD, DWORD);
    virtual void Hook23(DWORD, DWORD, DWORD);
    // The test run of the application (see KTestRun.h): 0 no run settings,
    // 1 started, 2 not started.
    virtual int RunApplication(CKItem& application, HWND window);

    // Owned: destroyed with the interface.  Nothing in the module sets it.
    CObject* m_pAttachment = nullptr;
};
