#include "core/SaveDataMgr.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace {
std::string SysError(const std::string& what, int err) { return what + ": " + std::strerror(err); }

// Writes `text` to folder + fileName so that the file is either the old one or the whole new one:
// a temporary beside it, flushed to the disk, then renamed over it. Returns the error, if any.
std::optional<std::string> ReplaceFile(const std::string& folder, const std::string& fileName,
                                       std::string_view text) {
    const std::string target = folder + fileName;
    const std::string temp = target + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SysError("open " + temp, errno);

    auto fail = [&](const std::string& what, int err, bool open) {
        if (open) ::close(fd);
        ::unlink(temp.c_str());
        return SysError(what, err);
    };
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write " + temp, errno, true);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("flush " + temp, errno, true);
    if (::close(fd) != 0) return fail("close " + temp, errno, false);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename " + temp, errno, false);

    // Make the rename itself durable; the new text is complete either way.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

enum class ReadResult { Ok, Missing, Failed };

ReadResult ReadWhole(const std::string& path, std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        error = SysError("open " + path, errno);
        return ReadResult::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) text.reserve(static_cast<size_t>(st.st_size));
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
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}
}  // namespace

SaveDataMgr::SaveDataMgr() : savePath(engine::Application::persistentDataPath() + "/GameData/") {
    std::error_code ec;
    if (!std::filesystem::is_directory(savePath, ec)) {
        std::filesystem::create_directories(savePath, ec);
        if (ec) engine::Debug::Log("SaveDataMgr: cannot create " + savePath + ": " + ec.message());
    }
}

void SaveDataMgr::SaveByJson(const std::string& fileName, const nlohmann::ordered_json& save) {
    const std::string text = save.dump();
    if (auto error = ReplaceFile(savePath, fileName, text))
        engine::Debug::Log("SaveDataMgr: cannot save " + fileName + ": " + *error);
}

std::optional<nlohmann::ordered_json> SaveDataMgr::LoadRawJson(const std::string& fileName) {
    std::string text, error;
    switch (ReadWhole(savePath + fileName, text, error)) {
        case ReadResult::Missing:
            return std::nullopt;  // no save yet: the caller starts fresh
        case ReadResult::Failed:
            SetAside(fileName, error);
            return std::nullopt;
        case ReadResult::Ok:
            break;
    }
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const std::exception& e) {
        SetAside(fileName, e.what());
    }
    return std::nullopt;
}

void SaveDataMgr::SetAside(const std::string& fileName, std::string_view error) {
    const std::string path = savePath + fileName;
    const std::string kept = fileName + ".broken";
    std::string line = "SaveDataMgr: cannot load " + fileName + ": ";
    line += error;
    if (::rename(path.c_str(), (savePath + kept).c_str()) == 0)
        line += "; kept as " + kept;
    else
        line += "; could not keep it aside: " + SysError("rename", errno);
    engine::Debug::Log(line);
}
