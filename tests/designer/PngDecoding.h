// Reads a PNG file back with the system's own decoder (GDI+), so that a test checks
// our encoder against an independent reader.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct DecodedImage {
    UINT width = 0, height = 0;
    std::vector<DWORD> argb; // row by row
};

// False when the decoder refuses the file.
bool DecodePng(const std::string& path, DecodedImage& image);
