/*
 * Turns screen pixels into the inch text a command takes, reading the screen's logical pixels per
 * inch and dropping the inch mark OutlineInches writes.
 */
#include "SurfaceUnits.h"

#include <windows.h>

#include <cmath>

#include "OutlineInches.h"

int PixelsPerInch(bool vertical) {
    HDC screen = GetDC(nullptr);
    int perInch = GetDeviceCaps(screen, vertical ? LOGPIXELSY : LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return perInch;
}

std::string TypedInches(double inches) {
    std::string text = OutlineInches(inches);
    text.pop_back(); // the inch mark would open a quoted word on a command line
    return text;
}

std::string PixelsAsInches(int pixels, bool vertical) {
    int perInch = PixelsPerInch(vertical);
    double inches = perInch > 0 ? double(pixels) / perInch : 0.0;
    // Rounds to the hundredth: 150 pixels at 96 per inch is 1.5625, written as 1.56.
    return TypedInches(std::round(inches * 100) / 100);
}
