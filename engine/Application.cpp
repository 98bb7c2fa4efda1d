/*
 * Answers where the data folder is, which language the system uses and what the display settings
 * are. The folder path is worked out again at every call: the override wins, then the environment
 * variables, then a path under the home folder. The language comes from the first locale variable
 * that is set, reduced to lower case with underscores before it is matched.
 */
#include "engine/Application.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {
std::string& Override() {
    static std::string s;
    return s;
}
}  // namespace

bool Application::runInBackground = false;
int Application::targetFrameRate = -1;
// Set during static initialisation, so a locale variable changed later does not reach it.
SystemLanguage Application::systemLanguage = Application::SystemLanguageFromLocale();
int QualitySettings::vSyncCount = 1;
int Screen::width = 1080;
int Screen::height = 2160;
bool Screen::fullScreen = true;

std::string Application::persistentDataPath() {
    if (!Override().empty()) return Override();
    if (const char* w = std::getenv("WARDEN_DATA"); w && *w) return w;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/warden";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/warden";
}

void Application::SetPersistentDataPath(const std::string& path) {
    // An empty path empties the override and so brings the default rule back. The loop below turns
    // "/data//" into "/data" but leaves a lone "/" whole.
    Override() = path;
    while (Override().size() > 1 && Override().back() == '/') Override().pop_back();
}

void Application::EnsureDataFolder() {
    std::error_code ec;
    // With the error_code overload a folder that can't be made raises no exception.
    std::filesystem::create_directories(persistentDataPath(), ec);
}

SystemLanguage Application::SystemLanguageFromLocale() {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* v : vars) {
        const char* val = std::getenv(v);
        // An empty variable counts as unset; the first non-empty one decides, even when its
        // language maps to Other.
        if (!val || !*val) continue;
        return SystemLanguageFromLocaleName(val);
    }
    return SystemLanguage::English;
}

SystemLanguage Application::SystemLanguageFromLocaleName(std::string_view locale) {
    // Lower case, '-' as '_', without the encoding and modifier ("zh_cn", "zh_hant_tw").
    std::string s;
    for (char c : locale) {
        if (c == '.' || c == '@') break;
        s += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto lang = s.substr(0, s.find('_'));
    if (lang == "zh") {
        // The script is tested before the region, so "zh_Hans_HK" is simplified although it
        // contains "_hk".
        if (s.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
        bool traditional = s.find("hant") != std::string::npos || s.find("_tw") != std::string::npos ||
                           s.find("_hk") != std::string::npos || s.find("_mo") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    if (lang == "ja") return SystemLanguage::Japanese;
    if (lang == "ko") return SystemLanguage::Korean;
    if (lang == "en" || lang == "c" || lang == "posix" || lang.empty()) return SystemLanguage::English;
    return SystemLanguage::Other;
}

void Screen::SetResolution(int w, int h, bool full) {
    width = w;
    height = h;
    fullScreen = full;
}

}  // namespace engine
