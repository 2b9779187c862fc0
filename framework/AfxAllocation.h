// What the framework's allocation does, for the tests of a program built on the
// framework: it counts the blocks alive and can be told to fail once, so that a
// test sweeps a failure over every allocation an operation makes and checks
// that the operation reports it and leaks nothing.  Nothing in a shipped module
// calls these; each program (and each DLL) has its own allocation.
#pragma once

// The allocation after `count` more succeed fails with the framework's memory
// exception (count 0: the very next one); a negative count turns failing off.
void AfxFailAllocationAfter(long count);
// TRUE while a failure is armed and has not happened yet.
bool AfxAllocationFailureArmed();
// Blocks allocated through operator new and not yet deleted.
long AfxLiveAllocations();
