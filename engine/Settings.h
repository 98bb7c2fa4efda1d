#pragma once
// Stored settings: integers, floats and strings by key, with presence. Kept in the data folder
// ("settings.json") and written whole to a temporary file that is renamed into place, at focus
// loss, at quit and shortly (one second of real time) after a change; never every frame.
#include <string>

namespace engine {

class Settings {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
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
