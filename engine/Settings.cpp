#include "engine/Settings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <map>
#include <variant>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"

namespace engine {
namespace {
using Value = std::variant<int, float, std::string>;
struct Store {
    bool loaded = false;
    std::map<std::string, Value> values;
    bool dirty = false;
    double changedAt = 0.0;
    double lastRealTime = 0.0;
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
T Get(const std::string& key, const T& def) {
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

void Settings::Load() {
    auto& s = S();
    s.values.clear();
    s.dirty = false;
    s.loaded = true;
    std::string text;
    if (!ReadWholeFile(FilePath(), text)) return;
    try {
        auto j = nlohmann::json::parse(text);
        for (auto& [k, v] : j.items()) {
            const std::string type = v.at("t").get<std::string>();
            if (type == "i") s.values[k] = v.at("v").get<int>();
            // A float JSON cannot hold (NaN, infinity) is written as null.
            else if (type == "f") s.values[k] = v.at("v").is_null() ? NAN : v.at("v").get<float>();
            else if (type == "s") s.values[k] = v.at("v").get<std::string>();
        }
    } catch (const std::exception& e) {
        // A damaged store is kept aside, never silently overwritten.
        s.values.clear();
        std::error_code ec;
        std::filesystem::rename(FilePath(), FilePath() + ".broken", ec);
        Debug::Log(std::string("settings: unreadable store kept as settings.json.broken: ") + e.what());
    }
}

void Settings::Unload() {
    S().values.clear();
    S().loaded = false;
    S().dirty = false;
    S().lastRealTime = 0.0;
}

void Settings::Save() {
    EnsureLoaded();
    auto& s = S();
    if (!s.dirty) return;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : s.values) {
        if (auto* i = std::get_if<int>(&v)) j[k] = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[k] = {{"t", "f"}, {"v", *f}};
        else j[k] = {{"t", "s"}, {"v", std::get<std::string>(v)}};
    }
    Application::EnsureDataFolder();
    std::string err = WriteFileAtomically(FilePath(), j.dump());
    if (!err.empty()) {
        Debug::LogError("settings: " + err);
        s.changedAt = RealTimeNow();  // try again a second later, not every frame
        return;
    }
    s.dirty = false;
}

void Settings::AutoSave(double realTime) {
    auto& s = S();
    s.lastRealTime = realTime;
    if (s.dirty && realTime - s.changedAt >= 1.0) Save();
}

int Settings::GetInt(const std::string& key, int def) { return Get(key, def); }
float Settings::GetFloat(const std::string& key, float def) { return Get(key, def); }
std::string Settings::GetString(const std::string& key, const std::string& def) { return Get(key, def); }
void Settings::SetInt(const std::string& key, int value) { Put(key, value); }
void Settings::SetFloat(const std::string& key, float value) { Put(key, value); }
void Settings::SetString(const std::string& key, const std::string& value) { Put(key, value); }

bool Settings::HasKey(const std::string& key) {
    EnsureLoaded();
    return S().values.count(key) > 0;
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
