#pragma once
// Writing a file so that a crash or a full disk never leaves it half-written: the text goes to
// a temporary file in the same folder, is flushed to disk and renamed over the old file.
#include <string>

namespace engine {

// Returns an empty text on success, else what went wrong (the old file is left as it was).
std::string WriteFileAtomically(const std::string& path, const std::string& contents);
// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace engine
