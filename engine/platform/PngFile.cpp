/*
 * Builds a complete PNG in memory and passes it to WriteFileAtomically in one piece. WritePng
 * gathers the rows, compresses them and lines up the chunks, which PutChunk frames with a length
 * and a checksum.
 */
#include "engine/platform/PngFile.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

#include "engine/FileUtil.h"

namespace engine::platform {
namespace {
// The highest byte goes first, as PNG wants: 640 becomes 0, 0, 2, 128.
void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// Length, type, data, and the CRC of type and data.
void PutChunk(std::vector<unsigned char>& out, const char type[4], const std::vector<unsigned char>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    // Marked after the length, which the checksum must not cover.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}
}  // namespace

// The caller's buffer must hold `height` rows, `pitch` bytes apart; bytes beyond width * 4 in a
// row are skipped.
std::string WritePng(const std::string& path, const unsigned char* rgba, int width, int height, int pitch) {
    if (width <= 0 || height <= 0) return "the picture is empty";
    // Every row starts with filter type 0 (none).
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> raw;
    // The extra byte is the row's filter type: a 2 x 2 picture takes 2 * (8 + 1) = 18 bytes.
    raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const unsigned char* row = rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        raw.insert(raw.end(), row, row + rowBytes);
    }
    // Going in, packedSize is the room available; compress2 replaces it with the bytes used, and
    // the buffer is then cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return "cannot compress the picture";
    packed.resize(packedSize);

    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace engine::platform
