#include "tests/fuzz/FuzzChecks.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {
// One data folder for the whole run, in memory where the machine has it: every input is
// written and saved again, and a disk's flushes would dominate the run.
class Folder : public TempFolder {
public:
    Folder() : TempFolder(fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) {}
    // Empties the folder: every input starts as a first launch.
    void Clear() const {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(path(), ec)) fs::remove_all(entry.path(), ec);
    }
};

const Folder& Data() {
    static const Folder folder;
    return folder;
}

void Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string& relative) { return fs::exists(Data().path() / relative); }

// A fresh engine on the fuzz folder, as a launch of the game makes it, without the game's content
// (the managers need none); the log is kept in memory and read by the checks.
class Launch {
public:
    Launch() {
        engine::Debug::SetEcho(false);
        engine::Debug::SetCapture(true);
        engine::Debug::ClearCaptured();
        engine::EngineOptions options;
        options.dataPath = Data().path().string();
        options.clockStart = 1767261600.0;
        options.useSystemTimeZone = false;
        options.seed = 1;
        engine_ = std::make_unique<engine::Engine>(options);
    }
    engine::Engine& engine() { return *engine_; }

    // An error in the log: an exception escaped a reader, or a save could not be written.
    static std::string Errors() {
        std::string errors;
        for (const auto& line : engine::Debug::Captured())
            if (line.error) errors += line.text + "\n";
        return errors;
    }

private:
    std::unique_ptr<engine::Engine> engine_;
};

// Loads the manager's save file into a new manager, lets it start, and saves as a focus loss
// does. Gives the record as saved, or why not.
template <class Mgr, class Record>
std::string LoadStartSave(const Record& (*recordOf)(Mgr&), std::string& saved) {
    Launch launch;
    engine::Settings::SetInt("UserGuideComplete", 1);  // a returning player: focus losses save
    Mgr* mgr = engine::GameObject::Create("fuzz")->AddComponent<Mgr>();
    launch.engine().Step(1);
    mgr->OnApplicationFocus(false);
    saved = nlohmann::ordered_json(recordOf(*mgr)).dump();
    return Launch::Errors();
}

// Reads the saved file into a new manager, without starting it: the record as read.
template <class Mgr, class Record>
std::string LoadOnly(const Record& (*recordOf)(Mgr&), std::string& read) {
    Launch launch;
    Mgr* mgr = engine::GameObject::Create("fuzz")->AddComponent<Mgr>();
    read = nlohmann::ordered_json(recordOf(*mgr)).dump();
    return Launch::Errors();
}

template <class Mgr, class Record>
std::string RoundTrip(std::string_view bytes, const char* file, const Record& (*recordOf)(Mgr&)) {
    Data().Clear();
    Write(Data().path() / "GameData" / file, bytes);
    std::string saved, read;
    if (std::string e = LoadStartSave(recordOf, saved); !e.empty()) return "loading the input logged: " + e;
    const std::string broken = std::string("GameData/") + file + ".broken";
    fs::remove(Data().path() / broken);
    if (std::string e = LoadOnly(recordOf, read); !e.empty()) return "reading the saved record logged: " + e;
    if (Exists(broken)) return std::string("the saved ") + file + " could not be read back";
    if (read != saved) return "the record changed on the way:\n saved " + saved + "\n read  " + read;
    return {};
}

const GameData& GameRecord(GameDataMgr& m) { return m.data; }
const PLData& LineRecord(PLDataMgr& m) { return m.GetPLData(); }

std::string CheckGameData(std::string_view bytes) { return RoundTrip(bytes, "gamedata.json", &GameRecord); }
std::string CheckPLData(std::string_view bytes) { return RoundTrip(bytes, "pldata.json", &LineRecord); }

// The settings store: read at launch, written at quit. A store that was read must be written
// so that the next launch reads the same: the texts of two saves in a row are equal.
std::string LaunchAndQuit(std::string& stored) {
    {
        Launch launch;
        // A change, so that the quit writes the store whole.
        engine::Settings::SetInt("fuzz.touched", 1);
        engine::Settings::DeleteKey("fuzz.touched");
    }
    if (std::string e = Launch::Errors(); !e.empty()) return e;
    std::string error;
    if (engine::ReadFile(engine::Settings::FilePath(), stored, error) != engine::ReadResult::Ok)
        return "the store was not written: " + error;
    return {};
}

std::string CheckSettings(std::string_view bytes) {
    Data().Clear();
    Write(Data().path() / "settings.json", bytes);
    std::string first, second;
    if (std::string e = LaunchAndQuit(first); !e.empty()) return "loading the input: " + e;
    fs::remove(Data().path() / "settings.json.broken");
    if (std::string e = LaunchAndQuit(second); !e.empty()) return "reading the saved store: " + e;
    if (Exists("settings.json.broken")) return "the saved store could not be read back";
    if (first != second) return "the store changed on the way:\n saved " + first + "\n then  " + second;
    return {};
}
}  // namespace

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"gamedata", &CheckGameData},
        {"pldata", &CheckPLData},
        {"settings", &CheckSettings},
    };
    return targets;
}

FuzzCheck FuzzCheckNamed(std::string_view name) {
    for (const FuzzTarget& t : FuzzTargets())
        if (name == t.name) return t.check;
    return nullptr;
}
