/*
 * Keeps records as JSON files in one folder, which the constructor makes sure of before a load or
 * save can run. Saving dumps the whole text first and then hands it to an atomic write. Loading
 * parses the raw JSON here and leaves the mapping to LoadByJson in the header; a failure at either
 * stage ends in SetAside.
 */
#include "core/SaveDataMgr.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"

SaveDataMgr::SaveDataMgr() : savePath(engine::Application::persistentDataPath() + "/GameData/") {
    // The error_code overloads do not throw, so a folder that cannot be created costs a log line
    // and the manager still comes up.
    std::error_code ec;
    if (!std::filesystem::is_directory(savePath, ec)) {
        std::filesystem::create_directories(savePath, ec);
        if (ec) engine::Debug::Log("SaveDataMgr: cannot create " + savePath + ": " + ec.message());
    }
}

void SaveDataMgr::SaveByJson(const std::string& fileName, const nlohmann::ordered_json& save) {
    const std::string text = save.dump();
    // An empty string means the write succeeded; otherwise it holds the reason, which goes to the
    // log only.
    if (std::string error = engine::WriteFileAtomically(savePath + fileName, text); !error.empty())
        engine::Debug::Log("SaveDataMgr: cannot save " + fileName + ": " + error);
}

std::optional<nlohmann::ordered_json> SaveDataMgr::LoadRawJson(const std::string& fileName) {
    nlohmann::ordered_json j;
    std::string error;
    switch (engine::ReadJsonFile(savePath + fileName, j, error)) {
        case engine::ReadResult::Missing:
            return std::nullopt;  // no save yet: the caller starts fresh
        case engine::ReadResult::Failed:
            SetAside(fileName, error);
            return std::nullopt;
        case engine::ReadResult::Ok:
            break;
    }
    return j;
}

void SaveDataMgr::SetAside(const std::string& fileName, std::string_view error) {
    const std::string kept = fileName + ".broken";
    std::string line = "SaveDataMgr: cannot load " + fileName + ": ";
    line += error;
    // KeepAside follows the same convention: empty for success, else the reason it failed. The log
    // line then carries both the load error and the fate of the file.
    if (const std::string failed = engine::KeepAside(savePath + fileName); failed.empty())
        line += "; kept as " + kept;
    else
        line += "; could not keep it aside: " + failed;
    engine::Debug::Log(line);
}
