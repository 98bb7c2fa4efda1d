// Stored settings and the data folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/Settings.h"
#include "tests/engine/Probes.h"
#include "tests/support/Harness.h"

using engine::Settings;
namespace fs = std::filesystem;

namespace {

// The stored value of `key` as written on disk, if it is there.
std::optional<nlohmann::json> OnDisk(const Harness& h, const std::string& key) {
    std::string text;
    if (!engine::ReadWholeFile(h.dataDir() + "/settings.json", text)) return std::nullopt;
    auto j = nlohmann::json::parse(text);
    if (!j.contains(key)) return std::nullopt;
    return j[key].at("v");
}

TEST(Settings, ValuesKeepTheirTypeAndPresenceAcrossARelaunch) {
    Harness h;
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_EQ(Settings::GetInt("coins", 7), 7);
    Settings::SetInt("coins", -42);
    Settings::SetInt("max", INT_MAX);
    Settings::SetFloat("volume", 0.1f);
    Settings::SetFloat("big", 3.4e38f);
    Settings::SetString("name", "Wärden \"7\"\n");
    Settings::SetString("empty", "");
    Settings::SetInt("gone", 1);
    Settings::DeleteKey("gone");
    h.Relaunch();

    EXPECT_EQ(Settings::GetInt("coins"), -42);
    EXPECT_EQ(Settings::GetInt("max"), INT_MAX);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Settings::GetFloat("big"), 3.4e38f);
    EXPECT_EQ(Settings::GetString("name"), "Wärden \"7\"\n");
    EXPECT_TRUE(Settings::HasKey("empty"));
    EXPECT_EQ(Settings::GetString("empty", "default"), "");
    EXPECT_FALSE(Settings::HasKey("gone"));
    // A key read as another type gives the default.
    EXPECT_EQ(Settings::GetInt("name", 5), 5);
    EXPECT_EQ(Settings::GetString("coins", "x"), "x");
    EXPECT_EQ(Settings::GetFloat("coins", 2.5f), 2.5f);

    Settings::DeleteAll();
    h.Relaunch();
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_FALSE(fs::exists(h.dataDir() + "/settings.json.tmp"));
}

TEST(Settings, AChangeIsSavedAboutOneSecondOfRealTimeLaterNotBefore) {
    // frames: how many frames, counting the one of the change, run before the save is due.
    struct Case {
        const char* name;
        bool inAFrame;
        int framesUnsaved;
    };
    const Case cases[] = {{"changed between frames", false, 29}, {"changed in an Update", true, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.Step(10);
        if (c.inAFrame) {
            probes::Recorder* r = probes::Make("writer");
            h.Step(1);  // its start
            r->onUpdate = [](probes::Recorder& self) {
                Settings::SetInt("k", 1);
                self.onUpdate = nullptr;
            };
        } else {
            Settings::SetInt("k", 1);
        }
        h.Step(c.framesUnsaved);
        EXPECT_FALSE(OnDisk(h, "k")) << "saved too early";
        h.Step(1);
        EXPECT_EQ(OnDisk(h, "k"), nlohmann::json(1));
        EXPECT_FALSE(fs::exists(h.dataDir() + "/settings.json.tmp"));
    }
}

TEST(Settings, ASettingChangedEveryFrameIsStillSavedOncePerSecond) {
    Harness h;
    probes::Recorder* r = probes::Make("writer");
    h.Step(1);
    r->onUpdate = [](probes::Recorder&) { Settings::SetInt("frame", static_cast<int>(engine::Time::frameCount())); };
    const int first = static_cast<int>(engine::Time::frameCount()) + 1;
    h.Step(30);
    EXPECT_FALSE(OnDisk(h, "frame"));
    h.Step(1);
    EXPECT_EQ(OnDisk(h, "frame"), nlohmann::json(first + 30));
    h.Step(30);
    EXPECT_EQ(OnDisk(h, "frame"), nlohmann::json(first + 30)) << "not every frame";
    h.Step(1);
    EXPECT_EQ(OnDisk(h, "frame"), nlohmann::json(first + 61));
}

TEST(Settings, LeavingTheGameSavesAtOnce) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> leave;
    };
    const Case cases[] = {
        {"focus lost", [](Harness& h) { h.Focus(false); }},
        {"paused", [](Harness& h) { h.engine().SetPause(true); }},
        {"quit", [](Harness& h) { h.engine().Quit(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.Step(1);
        Settings::SetString("where", c.name);
        c.leave(h);
        EXPECT_EQ(OnDisk(h, "where"), nlohmann::json(c.name));
    }
}

TEST(Settings, ADamagedStoreIsKeptAsideAndTheGameStartsClean) {
    const std::string damaged[] = {"{\"coins\": {\"t\": \"i\", \"v\": 12", "[1, 2]", "{\"coins\": {\"t\": \"i\"}}",
                                   "{\"coins\": {\"t\": \"i\", \"v\": \"twelve\"}}"};
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        Harness h;
        Settings::SetInt("coins", 12);
        h.Relaunch();
        {
            std::ofstream(h.dataDir() + "/settings.json", std::ios::trunc) << text;
        }
        h.Relaunch();
        EXPECT_FALSE(Settings::HasKey("coins"));
        std::string kept;
        ASSERT_TRUE(engine::ReadWholeFile(h.dataDir() + "/settings.json.broken", kept));
        EXPECT_EQ(kept, text);
        EXPECT_FALSE(fs::exists(h.dataDir() + "/settings.json"));
        EXPECT_EQ(h.LogCount("settings.json.broken"), 1u);

        Settings::SetInt("coins", 3);
        h.Focus(false);
        EXPECT_EQ(OnDisk(h, "coins"), nlohmann::json(3));
        h.Relaunch();
        EXPECT_EQ(Settings::GetInt("coins"), 3);
    }
}

TEST(Settings, AFloatJsonCannotHoldDoesNotCostTheOtherSettings) {
    Harness h;
    Settings::SetInt("coins", 12);
    Settings::SetFloat("ratio", std::nanf(""));
    h.Relaunch();
    EXPECT_EQ(Settings::GetInt("coins"), 12);
    EXPECT_TRUE(Settings::HasKey("ratio"));
    EXPECT_TRUE(std::isnan(Settings::GetFloat("ratio")));
    EXPECT_FALSE(fs::exists(h.dataDir() + "/settings.json.broken"));
}

TEST(Settings, AFailingSaveIsRetriedEverySecondNotEveryFrame) {
    // The data folder's place is taken by a plain file, so nothing can be written there.
    char tmpl[] = "/tmp/warden-blocked-XXXXXX";
    int fd = mkstemp(tmpl);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        HarnessOptions options;
        options.dataDir = tmpl;
        Harness h(options);
        h.Step(1);
        Settings::SetInt("k", 1);
        h.Step(90);
        EXPECT_EQ(h.LogCount("settings:", true), 3u) << h.LogText();
        EXPECT_EQ(Settings::GetInt("k"), 1);
    }
    fs::remove(tmpl);
}

class DataFolder : public ::testing::Test {
protected:
    static constexpr const char* kVars[] = {"WARDEN_DATA", "XDG_DATA_HOME", "HOME"};
    DataFolder() {
        for (const char* v : kVars) {
            const char* value = std::getenv(v);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~DataFolder() override {
        for (size_t i = 0; i < saved_.size(); ++i) Set(kVars[i], saved_[i]);
        engine::Application::SetPersistentDataPath("");
    }
    static void Set(const char* var, const std::optional<std::string>& value) {
        if (value) setenv(var, value->c_str(), 1);
        else unsetenv(var);
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(DataFolder, OverrideThenWardenDataThenXdgThenHome) {
    using V = std::optional<std::string>;
    struct Case {
        const char* name;
        std::string dataOption;  // --data, as the driver passes it
        V wardenData, xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"--data wins", "/opt/d/", "/w", "/x", "/h", "/opt/d"},
        {"WARDEN_DATA", "", "/w", "/x", "/h", "/w"},
        {"WARDEN_DATA with a trailing slash", "", "/w/", "/x", "/h", "/w"},
        {"XDG_DATA_HOME", "", std::nullopt, "/x", "/h", "/x/warden"},
        {"empty WARDEN_DATA is ignored", "", "", "/x/", "/h", "/x/warden"},
        {"HOME", "", std::nullopt, std::nullopt, "/h", "/h/.local/share/warden"},
        {"empty XDG_DATA_HOME is ignored", "", std::nullopt, "", "/home/p", "/home/p/.local/share/warden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set("WARDEN_DATA", c.wardenData);
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        engine::Application::SetPersistentDataPath(c.dataOption);
        EXPECT_EQ(engine::Application::persistentDataPath(), c.expected);
    }
}

TEST(DataFolderUse, SettingsLiveInTheDataFolder) {
    Harness h;
    EXPECT_EQ(engine::Application::persistentDataPath(), h.dataDir());
    EXPECT_EQ(Settings::FilePath(), h.dataDir() + "/settings.json");
}

}  // namespace
