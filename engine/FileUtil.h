#pragma once
// Writing a file so that a crash or a full disk never leaves it half-written: the text goes to
// a temporary file in the same folder, is flushed to disk and renamed over the old file, and the
// rename itself is made durable. Reading tells a missing file from one that cannot be read.
#include <string>
#include <string_view>

namespace engine {

// Returns an empty text on success, else what went wrong (the old file is left as it was).
std::string WriteFileAtomically(const std::string& path, std::string_view contents);

enum class ReadResult { Ok, Missing, Failed };
// Reads a whole file; on Failed, `error` says why.
ReadResult ReadFile(const std::string& path, std::string& out, std::string& error);
// Reads a whole file; false when it is missing or cannot be read.
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace engine
