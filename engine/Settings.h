#pragma once
// Stored settings: integers, floats and strings by key, with presence. Kept in the data folder
// ("settings.json") and written whole to a temporary file that is renamed into place, at focus
// loss, at quit and shortly (one second of real time) after a change; never every frame.
//
// The store is outside input. One that exists but cannot be read (not a plain file, too large,
// not JSON, nested too deeply, an entry of the wrong shape) is renamed to settings.json.broken
// and logged, and the game starts with no settings; should even the rename fail, nothing is
// written over it this session. A stored number its type cannot hold (4294967297 for an int,
// 1e40 for a float) reads as absent and is logged. A store that cannot be written is tried
// again every second and reported once.
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    // Reads make no string of the key, so per-frame reads allocate nothing.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static void Save();  // at once, if anything changed
    static std::string FilePath();

    // Runtime plumbing.
    static void Load();
    static void Unload();
    static void AutoSave(double realTime);
};

}  // namespace engine
