/*
 * Writes files so that the real name holds either the old text or the new, reads them whole under
 * a size cap, and guards a folder with a lock. A write fills a temporary file, flushes it and
 * renames it over the target. The temporary name carries the writer's process id, which the later
 * sweep parses back to tell leftovers from this process's own files. Write and lock calls report
 * failure as text, empty for success, with errno read before any cleanup can change it.
 */
#include "engine/FileUtil.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {
std::string SysError(const std::string& what, int err) { return what + ": " + std::strerror(err); }

// A path without a slash lies in the working directory. One whose last slash comes first lies in
// the root, where the plain cut would give an empty name: "/a" gives "/", "saves/a" gives "saves".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// "<path>.tmp.<pid>.<n>": unique among this process's writes and every other process's.
std::string TemporaryNameFor(const std::string& path) {
    // Atomic, so two threads writing at once draw different numbers.
    static std::atomic<unsigned long> counter{0};
    return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
}

bool AllDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process id when `name` is a temporary name of TemporaryNameFor, else -1.
long TemporaryWriter(std::string_view name) {
    // Searched from the right, so a file whose own name holds ".tmp." still parses:
    // "a.tmp.b.tmp.412.7" leaves "412.7" and gives 412. A match at position 0 has no file name
    // before it and is refused.
    const size_t tmp = name.rfind(".tmp.");
    if (tmp == std::string_view::npos || tmp == 0) return -1;
    const std::string_view rest = name.substr(tmp + 5);
    const size_t dot = rest.find('.');
    // Both parts must be pure digits: "412", "412.x" and "412.7.bak" are refused, so such files
    // are not taken for leftovers.
    if (dot == std::string_view::npos || !AllDigits(rest.substr(0, dot)) || !AllDigits(rest.substr(dot + 1))) return -1;
    long pid = -1;
    const std::string_view digits = rest.substr(0, dot);
    // Digits too large for a long fail here and count as no temporary name.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), pid).ec != std::errc()) return -1;
    return pid;
}

// One write may take fewer bytes than asked, or be interrupted by a signal before taking any, so
// the loop goes on from done. On false, errno still holds the cause for the caller.
bool WriteAll(int fd, std::string_view contents) {
    for (size_t done = 0; done < contents.size();) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

size_t RemoveStaleTemporaryFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    size_t removed = 0;
    std::error_code ec;
    const long self = static_cast<long>(::getpid());
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const long writer = TemporaryWriter(it->path().filename().string());
        // A file of this process may belong to a write still under way in another thread.
        if (writer < 0 || writer == self) continue;
        // Kept apart from ec, which ends the walk: one file that cannot be removed must not stop
        // the sweep.
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

std::string WriteFileAtomically(const std::string& path, std::string_view contents) {
    const std::string temp = TemporaryNameFor(path);
    // O_EXCL refuses a file that already exists instead of writing into it. A failure here has
    // made nothing, so there is nothing to unlink.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return SysError("open " + temp, errno);
    // The flag tells whether fd is still ours to close. After a close, even a failed one, the
    // number may already belong to another file.
    auto fail = [&](const std::string& what, int err, bool open) {
        if (open) ::close(fd);
        ::unlink(temp.c_str());
        return SysError(what, err);
    };
    if (!WriteAll(fd, contents)) return fail("write " + temp, errno, true);
    // Must come before the rename, or a power cut could leave the real name on a file whose text
    // never reached the disk.
    if (::fsync(fd) != 0) return fail("flush " + temp, errno, true);
    if (::close(fd) != 0) return fail("close " + temp, errno, false);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename " + temp, errno, false);
    // Make the rename itself durable; the new text is complete either way.
    if (const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

// When the file is missing or cannot be opened, out keeps its old text; a later failure empties
// it, so a partial read is not handed out.
ReadResult ReadFile(const std::string& path, std::string& out, std::string& error, size_t maxBytes) {
    // Not blocking: a named pipe in the file's place must not hang the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means a folder part of the path is itself a file, so nothing can exist below it.
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        error = SysError("open " + path, errno);
        return ReadResult::Failed;
    }
    auto fail = [&](std::string why) {
        ::close(fd);
        out.clear();
        error = std::move(why);
        return ReadResult::Failed;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(SysError("stat " + path, errno));
    // A folder, a device or a pipe in the file's place is no file the game wrote.
    if (!S_ISREG(st.st_mode)) return fail(path + " is not a plain file");
    const std::string tooLarge = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    // Checked before the reserve, so that a huge file costs no memory.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return fail(tooLarge);
    out.clear();
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(SysError("read " + path, errno));
        }
        // The file may grow while it is read.
        if (out.size() + static_cast<size_t>(n) > maxBytes) return fail(tooLarge);
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::string error;
    return ReadFile(path, out, error) == ReadResult::Ok;
}

std::string KeepAside(const std::string& path) {
    if (::rename(path.c_str(), (path + ".broken").c_str()) == 0) return {};
    return SysError("rename", errno);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the file releases the lock
}

std::string FolderLock::Acquire(const std::string& folder) {
    // A lock already held is kept, and the call counts as success.
    if (fd_ >= 0) return {};
    const std::string path = folder + "/.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return SysError("cannot make " + path, errno);
    // LOCK_NB fails at once instead of waiting for the other holder to finish.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return "the data folder " + folder + " is in use by another running warden";
        return SysError("cannot lock " + path, err);
    }
    fd_ = fd;
    return {};
}

}  // namespace engine
