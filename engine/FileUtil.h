#pragma once
// Writing a file so that a crash or a full disk never leaves it half-written: the text goes to
// a temporary file in the same folder, is flushed to disk and renamed over the old file, and the
// rename itself is made durable. Reading tells a missing file from one that cannot be read, and
// refuses anything that is not a plain file or is larger than any file the game writes.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The largest file a reader takes: far above any save or settings store the game writes (a few
// kilobytes), low enough that a file linked to an endless device or filled by hand cannot
// exhaust memory.
inline constexpr size_t kMaxReadBytes = size_t{8} << 20;  // 8 MiB

// Returns an empty text on success, else what went wrong (the old file is left as it was).
// Each call writes through a temporary name of its own (process id and a counter), so two
// writers of the same file, in one process or two, never share one.
std::string WriteFileAtomically(const std::string& path, std::string_view contents);

enum class ReadResult { Ok, Missing, Failed };
// Reads a whole file; on Failed, `error` says why (cannot be opened or read, not a plain file,
// larger than maxBytes).
ReadResult ReadFile(const std::string& path, std::string& out, std::string& error,
                    size_t maxBytes = kMaxReadBytes);
// Reads a whole file; false when it is missing or cannot be read.
bool ReadWholeFile(const std::string& path, std::string& out);

// Renames a file that could not be read to path + ".broken" (replacing an older one), so that
// what is written next never destroys the only copy. Empty on success, else why not.
std::string KeepAside(const std::string& path);

// Removes what writes cut short by a killed program left behind: files named
// "<name>.tmp.<pid>.<n>" in `folder` and the folders below it, except this process's own. Call it
// only while holding the folder's lock, when no other program can be writing there. Returns how
// many were removed.
size_t RemoveStaleTemporaryFiles(const std::string& folder);

// An advisory lock on "<folder>/.lock", held while this object lives, so that two programs never
// write the same data folder at once. The lock belongs to the open file: a second lock of the
// same folder fails even within one process.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Empty on success; else why not (the folder is in use, or no file can be made in it).
    std::string Acquire(const std::string& folder);
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
