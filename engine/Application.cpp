#include "engine/Application.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {
std::string& Override() {
    static std::string s;
    return s;
}
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
std::string WithoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}
}  // namespace

bool Application::runInBackground = false;
int Application::targetFrameRate = -1;
SystemLanguage Application::systemLanguage = Application::SystemLanguageFromLocale();
int QualitySettings::vSyncCount = 1;
int Screen::width = 1080;
int Screen::height = 2160;

std::string Application::persistentDataPath() {
    if (!Override().empty()) return Override();
    if (const char* w = std::getenv("WARDEN_DATA"); w && *w) return WithoutTrailingSlash(w);
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return WithoutTrailingSlash(x) + "/warden";
    const char* home = std::getenv("HOME");
    return WithoutTrailingSlash(home && *home ? home : ".") + "/.local/share/warden";
}

void Application::SetPersistentDataPath(const std::string& path) {
    Override() = WithoutTrailingSlash(path);
}

void Application::EnsureDataFolder() {
    std::error_code ec;
    std::filesystem::create_directories(persistentDataPath(), ec);
}

SystemLanguage Application::SystemLanguageFromLocale() {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* v : vars) {
        const char* val = std::getenv(v);
        if (!val || !*val) continue;
        std::string_view s(val);
        if (StartsWith(s, "zh_TW") || StartsWith(s, "zh_HK") || StartsWith(s, "zh-Hant")) return SystemLanguage::ChineseTraditional;
        if (StartsWith(s, "zh")) return SystemLanguage::ChineseSimplified;
        if (StartsWith(s, "ja")) return SystemLanguage::Japanese;
        if (StartsWith(s, "ko")) return SystemLanguage::Korean;
        if (StartsWith(s, "en") || s == "C" || s == "POSIX" || StartsWith(s, "C.")) return SystemLanguage::English;
        return SystemLanguage::Other;
    }
    return SystemLanguage::English;
}

void Screen::SetResolution(int w, int h, bool) {
    width = w;
    height = h;
}

}  // namespace engine
