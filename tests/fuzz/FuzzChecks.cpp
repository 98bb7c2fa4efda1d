#include "tests/fuzz/FuzzChecks.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "sdk/SdkAnswer.h"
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

// The advertising bridge's answers, as the Android side may send anything: every parser gives an
// answer or a malformed-answer error, never another failure, and agrees with a plain reading of
// the text by the standard library.
std::optional<int> PlainCode(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return std::nullopt;  // one sign only
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<SdkAnswer> PlainAnswer(std::optional<int> code, std::string_view flag) {
    if (!code) return std::nullopt;
    return SdkAnswer{*code, std::string(flag)};
}

template <class T, class Parse>
std::string Compare(const char* parser, Parse parse, const std::optional<T>& expected,
                    bool (*same)(const T&, const T&)) {
    std::optional<T> got;
    try {
        got = parse();
    } catch (const SdkAnswerError&) {
    } catch (const std::exception& e) {
        return std::string(parser) + " failed otherwise than as malformed: " + e.what();
    }
    if (got.has_value() != expected.has_value())
        return std::string(parser) + (got ? " took a malformed answer" : " refused a good answer");
    if (got && !same(*got, *expected)) return std::string(parser) + " read the answer wrongly";
    return {};
}

bool SameCode(const int& a, const int& b) { return a == b; }
bool SameAnswer(const SdkAnswer& a, const SdkAnswer& b) { return a.code == b.code && a.flag == b.flag; }

std::string CheckSdkAnswer(std::string_view bytes) {
    // What each parser should make of the text: the code alone; on the "MetaVelt" channel the
    // code before the first comma and the flag all after it; on the "TavoSdkGameObj" channel the
    // first field the code and the second the flag.
    const size_t comma = bytes.find(',');
    const std::string_view first = bytes.substr(0, comma);
    std::optional<SdkAnswer> meta, rewarded;
    if (comma != std::string_view::npos) {
        const std::string_view rest = bytes.substr(comma + 1);
        meta = PlainAnswer(PlainCode(first), rest);
        rewarded = PlainAnswer(PlainCode(first), rest.substr(0, rest.find(',')));
    }
    if (std::string e = Compare<int>("ParseAnswerCode", [&] { return ParseAnswerCode(bytes); }, PlainCode(bytes), &SameCode);
        !e.empty())
        return e;
    if (std::string e = Compare<SdkAnswer>("ParseMetaAnswer", [&] { return ParseMetaAnswer(bytes); }, meta, &SameAnswer);
        !e.empty())
        return e;
    return Compare<SdkAnswer>("ParseRewardedAnswer", [&] { return ParseRewardedAnswer(bytes); }, rewarded, &SameAnswer);
}
}  // namespace

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"gamedata", &CheckGameData},
        {"pldata", &CheckPLData},
        {"settings", &CheckSettings},
        {"sdkanswer", &CheckSdkAnswer},
    };
    return targets;
}

FuzzCheck FuzzCheckNamed(std::string_view name) {
    for (const FuzzTarget& t : FuzzTargets())
        if (name == t.name) return t.check;
    return nullptr;
}
