#pragma once
// Application-wide state that the game reads or sets: the data folder, background running,
// frame-rate and display settings (plain state headless), the system language.
#include <string>
#include <string_view>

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
    // "zh_CN.UTF-8", "zh-Hans", "zh_TW", "ja_JP", "en_US", "C" ... (case and - or _ as written)
    static SystemLanguage SystemLanguageFromLocaleName(std::string_view locale);
};

class QualitySettings {
public:
    static int vSyncCount;
};

class Screen {
public:
    // The render size; SetResolution changes it, as on a phone.
    static int width;
    static int height;
    static bool fullScreen;
    static void SetResolution(int w, int h, bool fullScreen);
};

}  // namespace engine
