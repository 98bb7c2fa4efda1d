#include "engine/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {
std::string SysError(const std::string& what, int err) { return what + ": " + std::strerror(err); }

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

std::string WriteFileAtomically(const std::string& path, std::string_view contents) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SysError("open " + temp, errno);
    auto fail = [&](const std::string& what, int err, bool open) {
        if (open) ::close(fd);
        ::unlink(temp.c_str());
        return SysError(what, err);
    };
    for (size_t done = 0; done < contents.size();) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write " + temp, errno, true);
        }
        done += static_cast<size_t>(n);
    }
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

ReadResult ReadFile(const std::string& path, std::string& out, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        error = SysError("open " + path, errno);
        return ReadResult::Failed;
    }
    out.clear();
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SysError("read " + path, errno);
            ::close(fd);
            return ReadResult::Failed;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::string error;
    return ReadFile(path, out, error) == ReadResult::Ok;
}

}  // namespace engine
