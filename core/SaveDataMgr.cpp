#include "core/SaveDataMgr.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"

SaveDataMgr::SaveDataMgr() : savePath(engine::Application::persistentDataPath() + "/GameData/") {
    std::error_code ec;
    if (!std::filesystem::is_directory(savePath, ec)) {
        std::filesystem::create_directories(savePath, ec);
        if (ec) engine::Debug::Log("SaveDataMgr: cannot create " + savePath + ": " + ec.message());
    }
}

void SaveDataMgr::SaveByJson(const std::string& fileName, const nlohmann::ordered_json& save) {
    const std::string text = save.dump();
    if (std::string error = engine::WriteFileAtomically(savePath + fileName, text); !error.empty())
        engine::Debug::Log("SaveDataMgr: cannot save " + fileName + ": " + error);
}

std::optional<nlohmann::ordered_json> SaveDataMgr::LoadRawJson(const std::string& fileName) {
    std::string text, error;
    switch (engine::ReadFile(savePath + fileName, text, error)) {
        case engine::ReadResult::Missing:
            return std::nullopt;  // no save yet: the caller starts fresh
        case engine::ReadResult::Failed:
            SetAside(fileName, error);
            return std::nullopt;
        case engine::ReadResult::Ok:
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
        line += std::string("; could not keep it aside: rename: ") + std::strerror(errno);
    engine::Debug::Log(line);
}
