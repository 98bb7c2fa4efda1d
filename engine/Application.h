#pragma once
// Application-wide state that the game reads or sets: the data folder, background running,
// frame-rate and display settings (plain state headless), the system language.
#include <string>

namespace engine {

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Korean, Other };

class Application {
public:
    // $XDG_DATA_HOME/warden, else ~/.local/share/warden; `--data DIR` or WARDEN_DATA override it.
    // No trailing slash.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);  // empty: back to the default rule
    static void EnsureDataFolder();

    static bool runInBackground;
    static int targetFrameRate;
    static SystemLanguage systemLanguage;
    static SystemLanguage SystemLanguageFromLocale();  // from LC_ALL / LC_MESSAGES / LANG
};

class QualitySettings {
public:
    static int vSyncCount;
};

class Screen {
public:
    static int width;
    static int height;
    static void SetResolution(int w, int h, bool fullScreen);
};

}  // namespace engine
