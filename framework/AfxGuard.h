// The guard around every entry that the host calls: nothing thrown inside may
// cross into the host.  A framework exception is deleted and any other
// exception (allocation failure of the standard library included) is
// swallowed; the entry then answers its ordinary failure result.
#pragma once

#include "CException.h"
#include "TempMaps.h"

template <class Result, class Body> Result AfxGuard(Result failure, Body&& body) {
    try {
        return body();
    } catch (CException* e) {
        if (e != nullptr)
            e->Delete();
    } catch (...) {
    }
    return failure;
}

// The guard of every entry of a module: besides catching, it holds the
// temporary maps for the whole call, so the window objects made on the fly for
// the caller's handles live until the entry returns.
template <class Result, class Body> Result AfxEntryGuard(Result failure, Body&& body) {
    CTempMapLock lock;
    return AfxGuard(failure, static_cast<Body&&>(body));
}
