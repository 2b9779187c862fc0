/*
 * Supplies the default behaviour behind the component interface object. The class is registered
 * with CKObject as its base and an in-place construction routine. CreateFactory hands out a new
 * item factory. RunApplication forwards to the global test run. The numbered hooks ignore their
 * arguments: Hook7 and Hook8 return 1, the other hooks that return a value return 0, and the rest
 * do nothing.
 */
#include "KZarvoObjectInterface.h"

#include <new> // placement new for the construct-in-place entry; std::nothrow

#include "KFactory.h"
#include "KTestRun.h"

// The IDE may hand the record no memory: then nothing is constructed.
void CKZarvoObjectInterface::Construct(void* memory) {
    // Placement new builds the object inside memory the caller supplies, so the caller keeps
    // ownership of that memory and must later run the destructor itself.
    if (memory != nullptr)
        new (memory) CKZarvoObjectInterface;
}
// Registers the class with CKObject as its base and Construct as the routine that builds an
// instance in place.
IMPLEMENT_RUNTIMECLASS(CKZarvoObjectInterface, CKObject, 0xFFFF, CKZarvoObjectInterface::Construct)

CKZarvoObjectInterface::~CKZarvoObjectInterface() {
    // delete on a null pointer does nothing, so an interface whose attachment was never set is
    // destroyed without effect.
    delete m_pAttachment;
}

// The parameters are unnamed because the defaults read none of them, so any values a caller passes
// are accepted.
DWORD CKZarvoObjectInterface::Hook1(DWORD, DWORD) {
    return 0;
}
DWORD CKZarvoObjectInterface::Hook2(DWORD, DWORD, DWORD) {
    return 0;
}

CKFactory* CKZarvoObjectInterface::CreateFactory() {
    // With std::nothrow a failed allocation yields null instead of throwing bad_alloc, so every
    // caller must test the result before using it.
    return new (std::nothrow) CKFactory;
}

DWORD CKZarvoObjectInterface::Hook3(DWORD, DWORD) {
    return 0;
}
DWORD CKZarvoObjectInterface::Hook4(DWORD, DWORD, DWORD) {
    return 0;
}
void CKZarvoObjectInterface::Hook5(DWORD, DWORD) {}
void CKZarvoObjectInterface::Hook6(DWORD, DWORD) {}
DWORD CKZarvoObjectInterface::Hook7(DWORD, DWORD) {
    return 1;
}
DWORD CKZarvoObjectInterface::Hook8(DWORD, DWORD) {
    return 1;
}
void CKZarvoObjectInterface::Hook9(DWORD, DWORD, DWORD, DWORD) {}
void CKZarvoObjectInterface::Hook10(DWORD, DWORD, DWORD, DWORD) {}
void CKZarvoObjectInterface::Hook11(DWORD, DWORD) {}
void CKZarvoObjectInterface::Hook12(DWORD, DWORD) {}
void CKZarvoObjectInterface::Hook13(DWORD, DWORD) {}
void CKZarvoObjectInterface::Hook14(DWORD, DWORD) {}
void CKZarvoObjectInterface::Hook15(DWORD, DWORD) {}
DWORD CKZarvoObjectInterface::Hook16(DWORD, DWORD) {
    return 0;
}
DWORD CKZarvoObjectInterface::Hook17(DWORD, DWORD, DWORD) {
    return 0;
}
DWORD CKZarvoObjectInterface::Hook18(DWORD, DWORD, DWORD, DWORD) {
    return 0;
}
void CKZarvoObjectInterface::Hook19(DWORD, DWORD, DWORD) {}
void CKZarvoObjectInterface::Hook20(DWORD, DWORD) {}
void CKZarvoObjectInterface::Hook21(DWORD) {}
void CKZarvoObjectInterface::Hook22(DWORD, DWORD, DWORD) {}
void CKZarvoObjectInterface::Hook23(DWORD, DWORD, DWORD) {}

int CKZarvoObjectInterface::RunApplication(CKItem& application, HWND window) {
    // The leading :: picks the free RunApplication from KTestRun.h; without it the name would
    // resolve to this member, which would then call itself forever.
    return ::RunApplication(application, window);
}
