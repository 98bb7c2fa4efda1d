#include "engine/Settings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/JsonFile.h"

namespace engine {
namespace {
using Value = std::variant<int, float, std::string>;
struct Store {
    bool loaded = false;
    std::map<std::string, Value, std::less<>> values;  // looked up by any text, no string made
    bool dirty = false;
    double changedAt = 0.0;
    double lastRealTime = 0.0;
    // The store on disk could be neither read nor kept aside: writing would destroy it.
    bool keepOffDisk = false;
    bool writeFailureReported = false;  // reported once until a write succeeds again
};
Store& S() {
    static Store s;
    return s;
}
void EnsureLoaded() {
    if (!S().loaded) Settings::Load();
}
double RealTimeNow() { return Engine::Exists() ? Engine::Current().realTime() : S().lastRealTime; }
void Changed() {
    // Timed from the first unsaved change: a key written every frame is still saved each second.
    if (!S().dirty) S().changedAt = RealTimeNow();
    S().dirty = true;
}
// A key of another type reads as missing.
template <class T>
T Get(std::string_view key, const T& def) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return def;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
}
template <class T>
void Put(const std::string& key, const T& value) {
    EnsureLoaded();
    S().values[key] = value;
    Changed();
}
}  // namespace

std::string Settings::FilePath() { return Application::persistentDataPath() + "/settings.json"; }

namespace {
// One stored entry {"t": type, "v": value}. A number its type cannot hold reads as absent and
// is logged; an entry of the wrong shape makes the whole store unreadable.
std::optional<Value> ReadEntry(const std::string& key, const nlohmann::ordered_json& entry) {
    const std::string type = entry.at("t").get<std::string>();
    const nlohmann::ordered_json& v = entry.at("v");
    if (type == "s") return v.get<std::string>();
    if (type != "i" && type != "f") return std::nullopt;  // a kind of a later version
    // A float JSON cannot hold (NaN, infinity) is written as null.
    if (type == "f" && v.is_null()) return NAN;
    if (!v.is_number()) v.get<int>();  // the library's own type error
    std::optional<Value> read;
    if (type == "i") {
        if (auto i = JsonNumberAs<int>(v)) read = *i;
    } else if (auto f = JsonNumberAs<float>(v)) {
        read = *f;
    }
    if (!read)
        Debug::Log("settings: " + key + " = " + v.dump() + " does not fit " + (type == "i" ? "an int" : "a float") +
                   ", read as absent");
    return read;
}

// A store that exists but cannot be read is kept aside, never silently overwritten.
void SetStoreAside(const std::string& error) {
    const std::string failed = KeepAside(Settings::FilePath());
    if (failed.empty()) {
        Debug::Log("settings: unreadable store kept as settings.json.broken: " + error);
        return;
    }
    S().keepOffDisk = true;
    Debug::LogError("settings: unreadable store (" + error + ") could not be kept aside (" + failed +
                    "); settings will not be saved this session");
}
}  // namespace

void Settings::Load() {
    auto& s = S();
    s.values.clear();
    s.dirty = false;
    s.loaded = true;
    s.keepOffDisk = false;
    s.writeFailureReported = false;
    nlohmann::ordered_json j;
    std::string error;
    const ReadResult read = ReadJsonFile(FilePath(), j, error);
    if (read == ReadResult::Missing) return;
    if (read == ReadResult::Failed) return SetStoreAside(error);
    try {
        if (!j.is_object()) throw std::invalid_argument("the store is not an object");
        for (const auto& [k, v] : j.items()) {
            if (std::optional<Value> value = ReadEntry(k, v)) s.values[k] = std::move(*value);
        }
    } catch (const std::exception& e) {
        s.values.clear();
        SetStoreAside(e.what());
    }
}

void Settings::Unload() {
    S().values.clear();
    S().loaded = false;
    S().dirty = false;
    S().lastRealTime = 0.0;
    S().keepOffDisk = false;
    S().writeFailureReported = false;
}

void Settings::Save() {
    EnsureLoaded();
    auto& s = S();
    if (!s.dirty || s.keepOffDisk) return;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : s.values) {
        if (auto* i = std::get_if<int>(&v)) j[k] = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[k] = {{"t", "f"}, {"v", *f}};
        else j[k] = {{"t", "s"}, {"v", std::get<std::string>(v)}};
    }
    Application::EnsureDataFolder();
    std::string err = WriteFileAtomically(FilePath(), j.dump());
    if (!err.empty()) {
        // Tried again a second later, not every frame; told once, not at every try.
        if (!s.writeFailureReported) Debug::LogError("settings: cannot save, will keep trying: " + err);
        s.writeFailureReported = true;
        s.changedAt = RealTimeNow();
        return;
    }
    s.writeFailureReported = false;
    s.dirty = false;
}

void Settings::AutoSave(double realTime) {
    auto& s = S();
    s.lastRealTime = realTime;
    if (s.dirty && realTime - s.changedAt >= 1.0) Save();
}

int Settings::GetInt(std::string_view key, int def) { return Get(key, def); }
float Settings::GetFloat(std::string_view key, float def) { return Get(key, def); }
std::string Settings::GetString(std::string_view key, const std::string& def) { return Get(key, def); }
void Settings::SetInt(const std::string& key, int value) { Put(key, value); }
void Settings::SetFloat(const std::string& key, float value) { Put(key, value); }
void Settings::SetString(const std::string& key, const std::string& value) { Put(key, value); }

bool Settings::HasKey(std::string_view key) {
    EnsureLoaded();
    return S().values.find(key) != S().values.end();
}

void Settings::DeleteKey(const std::string& key) {
    EnsureLoaded();
    if (S().values.erase(key)) Changed();
}

void Settings::DeleteAll() {
    EnsureLoaded();
    S().values.clear();
    Changed();
}

}  // namespace engine
