/*
 * Packs a double into a 16-byte block after eight fixed tag bytes, copied in the machine's own
 * byte order. It reads the value back only when the tag matches and the value is finite, and
 * converts such inch values to and from pixels.
 */
#include "HostNumberLayout.h"

#include <cmath>
#include <cstring>

namespace mervik {
namespace {
const unsigned char kTag[8] = {'M', 'V', 'N', '1', 0, 0, 0, 0};
}

void EncodeHostNumber(double value, unsigned char (&bytes)[kHostNumberBytes]) {
    std::memcpy(bytes, kTag, sizeof kTag);
    std::memcpy(bytes + sizeof kTag, &value, sizeof value);
}

bool DecodeHostNumber(const unsigned char (&bytes)[kHostNumberBytes], double& value) {
    if (std::memcmp(bytes, kTag, sizeof kTag) != 0)
        return false;
    double read = 0;
    std::memcpy(&read, bytes + sizeof kTag, sizeof read);
    if (!std::isfinite(read))
        return false;
    value = read;
    return true;
}

int HostNumberToPixels(const unsigned char (&bytes)[kHostNumberBytes], int perInch) {
    double inches = 0;
    if (perInch == 0 || !DecodeHostNumber(bytes, inches))
        return 0;
    // Rounds halves up: 0.3 inch at 96 per inch is 28.8, and floor(29.3) gives 29; the check below
    // keeps the cast within int range.
    double pixels = std::floor(inches * perInch + 0.5);
    return std::fabs(pixels) < 1e9 ? static_cast<int>(pixels) : 0;
}

bool PixelsToHostNumber(int pixels, int perInch, unsigned char (&bytes)[kHostNumberBytes]) {
    if (perInch == 0)
        return false;
    EncodeHostNumber(static_cast<double>(pixels) / perInch, bytes);
    return true;
}

} // namespace mervik
