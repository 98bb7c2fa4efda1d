#pragma once
// Writes a picture as a PNG file: eight-bit RGBA, rows from the top, one zlib stream.
#include <string>

namespace engine::platform {

// Empty on success, else why the file could not be written. Written whole or not at all.
std::string WritePng(const std::string& path, const unsigned char* rgba, int width, int height, int pitch);

}  // namespace engine::platform
