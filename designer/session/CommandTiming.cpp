#include "CommandTiming.h"

#include <cstdio>

namespace {

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) * 1e3 / double(frequency.QuadPart);
}

} // namespace

LARGE_INTEGER CommandTiming::Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

bool CommandTiming::Execute(DesignSession& session, const Command& command,
                            std::string& error) const {
    if (!enabled_)
        return session.Execute(command, error);
    LARGE_INTEGER start = Now();
    bool done = session.Execute(command, error);
    Report(start, Now(), command.text);
    return done;
}

void CommandTiming::Report(const LARGE_INTEGER& start, const LARGE_INTEGER& end,
                           const std::string& what) const {
    if (!enabled_)
        return;
    // Standard output holds what the command printed, so the figure goes after it, on its own
    // stream: a reader of the timings need not parse the session's output.
    std::fflush(stdout);
    std::fprintf(stderr, "time: %.3f %s\n", Milliseconds(start, end), what.c_str());
    std::fflush(stderr);
}
