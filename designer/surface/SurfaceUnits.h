// Screen pixels and the inches a command takes: a point of a click, a drag's distance
// and a nudge written as `place ... at X,Y` and `move ... to X,Y` read them.
#pragma once

#include <string>

// The screen's pixels an inch, across or down.
int PixelsPerInch(bool vertical);
// Inches to the thousandth, as a command takes them: no trailing zeros, no inch mark.
std::string TypedInches(double inches);
// Pixels as inches to the hundredth, as a command takes them.
std::string PixelsAsInches(int pixels, bool vertical);
