// The benchmarks' clock: the performance counter, which no change of the wall clock moves.
#pragma once

#include <windows.h>

// Seconds since some fixed moment; only differences mean anything.
inline double Now() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return double(count.QuadPart) / double(frequency.QuadPart);
}
