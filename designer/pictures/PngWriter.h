// PNG images of our own making: 8-bit RGB, the image data in stored (uncompressed)
// deflate blocks, so no compression library is needed.
#pragma once

#include <cstdint>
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

uint32_t Crc32(const unsigned char* data, std::size_t size, uint32_t crc = 0);
uint32_t Adler32(const unsigned char* data, std::size_t size, uint32_t adler = 1);
