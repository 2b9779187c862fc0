// The 16-byte host number: a tag that marks the bytes as ours, then the value
// as an IEEE double.  Bytes without the tag are refused when read.
#pragma once

#include <cstddef>

namespace mervik {

constexpr std::size_t kHostNumberBytes = 16;

void EncodeHostNumber(double value, unsigned char (&bytes)[kHostNumberBytes]);
// False for bytes that hold no host number or a value that is not finite.
bool DecodeHostNumber(const unsigned char (&bytes)[kHostNumberBytes], double& value);

// A host number of inches in pixels at perInch pixels an inch, to the nearest pixel
// (halves up); 0 for bytes that hold no number, a display that was not measured
// (perInch 0) or a result past a billion pixels.
int HostNumberToPixels(const unsigned char (&bytes)[kHostNumberBytes], int perInch);
// The pixels in inches at perInch pixels an inch; false, the bytes untouched, when
// the display was not measured (perInch 0).
bool PixelsToHostNumber(int pixels, int perInch, unsigned char (&bytes)[kHostNumberBytes]);

} // namespace mervik
