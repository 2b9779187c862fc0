// The outline library's operations by ordinal, as names (ORD_HostGetRootItem, ...),
// for the programs that bind MERVIK11.DLL at run time with GetProcAddress: the
// designer and the tests.  Made from the one ordinal list, so it cannot disagree
// with the import library or the library's export table.
#pragma once

enum HostOrdinal {
#define HOST_OPERATION(ordinal, name, bytes) ORD_##name = ordinal,
#include "HostOrdinals.h"
#undef HOST_OPERATION
};
