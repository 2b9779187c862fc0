#include "PngWriter.h"

#include <cstdint>

#include <zlib.h>

namespace {

void Put32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void Chunk(std::string& out, const char type[4], const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    std::string typed = std::string(type, 4) + data;
    out += typed;
    Put32(out,
          crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

} // namespace

std::string EncodePng(const RgbImage& image) {
    const int limit = 16384;
    if (image.width <= 0 || image.height <= 0 || image.width > limit || image.height > limit ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3)
        return std::string();
    // Each row starts with its filter type, 0: the bytes as they are.  A form's flat
    // colours repeat along a row, which deflate finds without a filter's help.
    std::string raw;
    std::size_t row = static_cast<std::size_t>(image.width) * 3;
    raw.reserve((row + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(&image.pixels[y * row]), row);
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string compressed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(&compressed[0]), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return std::string();
    compressed.resize(size);

    std::string header;
    Put32(header, static_cast<uint32_t>(image.width));
    Put32(header, static_cast<uint32_t>(image.height));
    header +=
        std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, filter 0, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", compressed);
    Chunk(png, "IEND", std::string());
    return png;
}
