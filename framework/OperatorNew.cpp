// Allocation failure anywhere in a module built on the framework is raised as
// the framework raises it, a CMemoryException*, so that the guards around the
// exports catch it like every other framework error.  The nothrow forms answer
// null instead and throw nothing: the runtime's own would call the throwing
// form and swallow the exception object it throws, which would leak it.
//
// The counters serve the tests (AfxAllocation.h); the module runs on one
// thread, as every caller of the framework does.
#include <cstdlib>
#include <new>

#include "AfxAllocation.h"
#include "CException.h"

namespace {
long g_failAfter = -1; // allocations that still succeed before one fails; -1: none fails
long g_live = 0;

// Null when the allocation fails, or when it is the one a test made fail.
void* TryAllocate(std::size_t size) noexcept {
    if (g_failAfter >= 0 && g_failAfter-- == 0)
        return nullptr;
    void* memory = std::malloc(size != 0 ? size : 1);
    if (memory != nullptr)
        ++g_live;
    return memory;
}

void* Allocate(std::size_t size) {
    void* memory = TryAllocate(size);
    if (memory == nullptr)
        AfxThrowMemoryException();
    return memory;
}

void Release(void* memory) {
    if (memory != nullptr)
        --g_live;
    std::free(memory);
}
} // namespace

void AfxFailAllocationAfter(long count) {
    g_failAfter = count < 0 ? -1 : count;
}
bool AfxAllocationFailureArmed() {
    return g_failAfter >= 0;
}
long AfxLiveAllocations() {
    return g_live;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete(void* memory) noexcept {
    Release(memory);
}
void operator delete[](void* memory) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    Release(memory);
}
