#include "CommandTiming.h"

#include <windows.h>

#include <cstdio>

namespace {

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) * 1e3 / double(frequency.QuadPart);
}

} // namespace

bool CommandTiming::Execute(DesignSession& session, const Command& command,
                            std::string& error) const {
    if (!enabled_)
        return session.Execute(command, error);
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    bool done = session.Execute(command, error);
    QueryPerformanceCounter(&end);
    // Standard output holds what the command printed, so the figure goes after it, on its own
    // stream: a reader of the timings need not parse the session's output.
    std::fflush(stdout);
    std::fprintf(stderr, "time: %.3f %s\n", Milliseconds(start, end), command.text.c_str());
    std::fflush(stderr);
    return done;
}
