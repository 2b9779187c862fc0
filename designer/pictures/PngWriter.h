// PNG images of our own making: 8-bit RGB, the image data compressed by zlib.
#pragma once

#include <string>
#include <vector>

// width * height * 3 bytes, rows top to bottom, each pixel red, green, blue.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// The PNG file's bytes; empty for an image without pixels or of an absurd size.
std::string EncodePng(const RgbImage& image);
