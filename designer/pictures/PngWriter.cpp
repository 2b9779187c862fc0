/*
 * Encodes an RgbImage as a PNG file held in a string, together with the two checksums that format
 * needs. EncodePng checks the size and puts filter byte 0 before each row. It wraps the rows in a
 * zlib stream of stored deflate blocks closed by their Adler-32, then writes the signature and the
 * IHDR, IDAT and IEND chunks through Chunk. Chunk stamps each chunk with a CRC-32 of its type and
 * data, and Put32 writes every multi-byte field big-endian.
 */
#include "PngWriter.h"

#include <array>

namespace {

// Most significant byte first: 258 gives the bytes 0, 0, 1, 2.
void Put32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// The length field counts the data only, while the CRC covers the four type bytes and the data,
// hence the concatenation before checksumming.
void Chunk(std::string& out, const char type[4], const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    std::string typed = std::string(type, 4) + data;
    out += typed;
    Put32(out, Crc32(reinterpret_cast<const unsigned char*>(typed.data()), typed.size()));
}

} // namespace

uint32_t Crc32(const unsigned char* data, std::size_t size, uint32_t crc) {
    // Made once, safely also when two threads write images.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> made{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    // Inverting on entry and exit lets a previous result be passed back as crc to continue over
    // more bytes; the default 0 starts a fresh checksum.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t Adler32(const unsigned char* data, std::size_t size, uint32_t adler) {
    // The low half is the byte sum and the high half the sum of those sums, both modulo the
    // Adler-32 prime; the default 1 starts afresh, a previous result continues.
    uint32_t a = adler & 0xFFFF, b = adler >> 16;
    for (std::size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::string EncodePng(const RgbImage& image) {
    const int limit = 16384;
    if (image.width <= 0 || image.height <= 0 || image.width > limit || image.height > limit ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3)
        return std::string();
    // Each row starts with its filter type, 0: the bytes as they are.
    std::string raw;
    std::size_t row = static_cast<std::size_t>(image.width) * 3;
    raw.reserve((row + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(&image.pixels[y * row]), row);
    }
    // The zlib stream: header (deflate, 32 KiB window, no dictionary), stored blocks of
    // at most 65535 bytes, the Adler-32 of the raw bytes.
    std::string zlib = "\x78\x01";
    std::size_t offset = 0;
    do {
        // A 200x200 image has rows of 601 bytes, 120200 in all, so it gets two blocks of 65535 and
        // 54665 bytes, the second marked last.
        std::size_t length = raw.size() - offset < 65535 ? raw.size() - offset : 65535;
        bool last = offset + length == raw.size();
        zlib += static_cast<char>(last ? 1 : 0);
        zlib += static_cast<char>(length & 0xFF);
        zlib += static_cast<char>(length >> 8);
        zlib += static_cast<char>(~length & 0xFF);
        zlib += static_cast<char>((~length >> 8) & 0xFF);
        zlib.append(raw, offset, length);
        offset += length;
    } while (offset < raw.size());
    Put32(zlib, Adler32(reinterpret_cast<const unsigned char*>(raw.data()), raw.size()));

    std::string header;
    Put32(header, static_cast<uint32_t>(image.width));
    Put32(header, static_cast<uint32_t>(image.height));
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, filter 0, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", std::string());
    return png;
}
