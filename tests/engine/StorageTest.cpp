// Stored settings and the data folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
    // Parses the file itself instead of asking Settings, which would also answer from memory with
    // values not saved yet. The file is one object that maps each key to an entry with its type in
    // "t" and its value in "v".
    std::string text;
    if (!engine::ReadWholeFile(h.dataDir() + "/settings.json", text)) return std::nullopt;
    // Text that is not valid JSON throws here and fails the test, so it cannot be mistaken for a
    // missing key.
    auto j = nlohmann::json::parse(text);
    if (!j.contains(key)) return std::nullopt;
    return j[key].at("v");
}

// Whether a save left a temporary file behind in the data folder.
bool TemporaryLeft(const Harness& h) {
    // Looks at the top level of the folder only, for ".tmp" anywhere in a name.
    for (const auto& entry : fs::directory_iterator(h.dataDir()))
        if (entry.path().filename().string().find(".tmp") != std::string::npos) return true;
    return false;
}

TEST(Settings, ValuesKeepTheirTypeAndPresenceAcrossARelaunch) {
    Harness h;
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_EQ(Settings::GetInt("coins", 7), 7);
    Settings::SetInt("coins", -42);
    Settings::SetInt("max", INT_MAX);
    // Compared for exact equality after the relaunch, so the number must be written with enough
    // digits to give back the same float.
    Settings::SetFloat("volume", 0.1f);
    Settings::SetFloat("big", 3.4e38f);
    // Non-ASCII letters, quotes and a line break have to survive escaping in JSON.
    Settings::SetString("name", "Wärden \"7\"\n");
    // An empty string counts as a stored value: later HasKey is true and the default is not used.
    Settings::SetString("empty", "");
    Settings::SetInt("gone", 1);
    Settings::DeleteKey("gone");
    // From here on the values come from the file, not from what the setters left in memory.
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
    // There is no conversion between numbers either: the stored int -42 does not turn into -42.0.
    EXPECT_EQ(Settings::GetFloat("coins", 2.5f), 2.5f);

    Settings::DeleteAll();
    // A relaunch after the deletion shows that the empty state was saved too. If it were not, the
    // old keys would come back.
    h.Relaunch();
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_FALSE(TemporaryLeft(h));
}

TEST(Settings, AChangeIsSavedAboutOneSecondOfRealTimeLaterNotBefore) {
    // frames: how many frames, counting the one of the change, run before the save is due.
    struct Case {
        const char* name;
        bool inAFrame;
        int framesUnsaved;
    };
    // Between frames the save falls in the 30th frame after the change. In an Update the frame of
    // the change is itself one of the 30 unsaved frames, so the save comes in the 31st.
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
        // A missing key gives an empty optional, which is unequal to any value, so this checks
        // presence and value together.
        EXPECT_EQ(OnDisk(h, "k"), nlohmann::json(1));
        EXPECT_FALSE(TemporaryLeft(h));
    }
}

// The second counts from the first unsaved change. If every change restarted it, a setting written
// each frame would never reach the disk.
TEST(Settings, ASettingChangedEveryFrameIsStillSavedOncePerSecond) {
    Harness h;
    probes::Recorder* r = probes::Make("writer");
    h.Step(1);
    // This hook does not clear itself, so the value on disk tells in which frame the save was
    // made.
    r->onUpdate = [](probes::Recorder&) { Settings::SetInt("frame", static_cast<int>(engine::Time::frameCount())); };
    // The next frame is the first one to change the setting. The 30 steps cover first to first +
    // 29 unsaved, and the frame first + 30 saves its own value.
    const int first = static_cast<int>(engine::Time::frameCount()) + 1;
    h.Step(30);
    EXPECT_FALSE(OnDisk(h, "frame"));
    h.Step(1);
    EXPECT_EQ(OnDisk(h, "frame"), nlohmann::json(first + 30));
    h.Step(30);
    EXPECT_EQ(OnDisk(h, "frame"), nlohmann::json(first + 30)) << "not every frame";
    h.Step(1);
    // After the save at first + 30 the next change comes at first + 31, and one second later is
    // first + 61.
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
        // Left alone, this change would be saved about a second later.
        Settings::SetString("where", c.name);
        c.leave(h);
        // No frame is stepped after leaving, so the save must have happened inside the call
        // itself.
        EXPECT_EQ(OnDisk(h, "where"), nlohmann::json(c.name));
    }
}

TEST(Settings, ADamagedStoreIsKeptAsideAndTheGameStartsClean) {
    // In order: cut off in the middle, valid JSON that is not an object, an entry without a value,
    // a value that does not match its type, then the nested and the oversized one. One bad text is
    // enough to set the whole file aside.
    const std::string damaged[] = {
        "{\"coins\": {\"t\": \"i\", \"v\": 12", "[1, 2]", "{\"coins\": {\"t\": \"i\"}}",
        "{\"coins\": {\"t\": \"i\", \"v\": \"twelve\"}}",
        // Deeper than any store is, even in an entry of a kind this version skips.
        "{\"coins\": {\"t\": \"i\", \"v\": 12}, \"later\": {\"t\": \"x\", \"v\": " + std::string(100000, '[') +
            std::string(100000, ']') + "}}",
        // Larger than any store is.
        "{\"coins\": {\"t\": \"s\", \"v\": \"" + std::string(engine::kMaxReadBytes, 'x') + "\"}}"};
    for (const auto& text : damaged) {
        SCOPED_TRACE(text.substr(0, 60));
        std::string error;
        Harness h;
        Settings::SetInt("coins", 12);
        // Writes a good store and leaves no change pending. The next relaunch then has no reason
        // to save over the damaged text before it is read.
        h.Relaunch();
        {
            // The stream is a temporary in its own block, so the text is flushed and the file
            // closed before the relaunch reads it.
            std::ofstream(h.dataDir() + "/settings.json", std::ios::trunc) << text;
        }
        h.Relaunch();
        EXPECT_FALSE(Settings::HasKey("coins"));
        std::string kept;
        // The text's own size is passed as the limit because the last text is longer than
        // kMaxReadBytes.
        ASSERT_EQ(engine::ReadFile(h.dataDir() + "/settings.json.broken", kept, error, text.size()),
                  engine::ReadResult::Ok);
        // EXPECT_TRUE prints no operands on a mismatch. EXPECT_EQ would dump both texts, and one
        // of them has 200000 brackets.
        EXPECT_TRUE(kept == text);
        // The file was moved, not copied. Nothing stands in its place until the next save.
        EXPECT_FALSE(fs::exists(h.dataDir() + "/settings.json"));
        EXPECT_EQ(h.LogCount("settings.json.broken"), 1u);

        // A damaged start must not block saving: a new store is written and read back as usual.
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
    // JSON has no notation for NaN. The key must still come back as present and as NaN, without
    // making the file unreadable for the other keys.
    Settings::SetFloat("ratio", std::nanf(""));
    h.Relaunch();
    EXPECT_EQ(Settings::GetInt("coins"), 12);
    EXPECT_TRUE(Settings::HasKey("ratio"));
    EXPECT_TRUE(std::isnan(Settings::GetFloat("ratio")));
    EXPECT_FALSE(fs::exists(h.dataDir() + "/settings.json.broken"));
}

// Something other than the store in its place (no permission to read it, a folder, a link to an
// endless device): the settings it may hold are not lost. It is kept aside, logged, and the game
// starts with no settings and saves a new store.
TEST(Settings, AStoreThatCannotBeReadIsKeptAsideNotOverwritten) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> block;
        bool needsNonRoot;
    };
    const Case cases[] = {
        {"no permission", [](const std::string& path) { fs::permissions(path, fs::perms::none); }, true},
        {"a folder in its place",
         [](const std::string& path) {
             // The old store ends up inside the folder that takes its place, so the folder is not
             // empty and has to be moved as a whole.
             fs::rename(path, path + ".old");
             fs::create_directory(path);
             fs::rename(path + ".old", path + "/settings.json");
         },
         false},
        {"linked to an endless device",
         [](const std::string& path) {
             fs::remove(path);
             // Reading this device never reaches an end, so only a limit on what is read lets the
             // launch finish.
             fs::create_symlink("/dev/zero", path);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && ::geteuid() == 0) continue;  // root reads anything
        Harness h;
        Settings::SetInt("UserGuideComplete", 1);
        Settings::SetString("lastFocusTime", "1767261600");
        h.Relaunch();
        const std::string path = h.dataDir() + "/settings.json";
        c.block(path);
        h.Relaunch();
        EXPECT_FALSE(Settings::HasKey("UserGuideComplete"));
        EXPECT_EQ(h.LogCount("settings.json.broken"), 1u) << h.LogText();
        // symlink_status looks at the link itself, where a plain exists would follow it to the
        // device.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".broken")));
        h.Step(40);  // past the auto-save
        Settings::SetInt("coins", 3);
        h.Focus(false);
        EXPECT_EQ(OnDisk(h, "coins"), nlohmann::json(3));
        EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".broken"))) << "the old store survives the new one";
    }
}

// Values a hand edit or another version may have stored: one that its type cannot hold reads as
// absent and is logged; the others are kept.
TEST(Settings, ANumberThatDoesNotFitItsTypeReadsAsAbsent) {
    struct Case {
        const char* entry;
        bool kept;
    };
    // The limits are tested on both sides: 2147483647 and -2147483648 are kept, -2147483649 is
    // not. A fraction such as 12.5 does not fit an int but 12.0 does, and a whole number such as 7
    // is fine for a float.
    const Case cases[] = {
        {R"({"t":"i","v":4294967297})", false},  // would wrap to 1
        {R"({"t":"i","v":1e40})", false},        // would become the smallest int
        {R"({"t":"i","v":-2147483649})", false},
        {R"({"t":"i","v":12.5})", false},
        {R"({"t":"i","v":18446744073709551615})", false},
        {R"({"t":"f","v":1e40})", false},
        {R"({"t":"f","v":-1e300})", false},
        {R"({"t":"i","v":2147483647})", true},
        {R"({"t":"i","v":-2147483648})", true},
        {R"({"t":"i","v":12.0})", true},
        {R"({"t":"f","v":3.4e38})", true},
        {R"({"t":"f","v":7})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Harness h;
        h.Relaunch();
        {
            // The second key is valid in every case and shows that a bad entry costs only itself.
            std::ofstream(h.dataDir() + "/settings.json", std::ios::trunc)
                << "{\"UserGuideComplete\":" << c.entry << ",\"coins\":{\"t\":\"i\",\"v\":5}}";
        }
        h.Relaunch();
        EXPECT_EQ(Settings::HasKey("UserGuideComplete"), c.kept);
        if (!c.kept) {
            EXPECT_EQ(Settings::GetInt("UserGuideComplete", 0), 0);
            // Read as either type, the rejected entry gives the default.
            EXPECT_EQ(Settings::GetFloat("UserGuideComplete", 0.0f), 0.0f);
        }
        EXPECT_EQ(h.LogCount("UserGuideComplete"), c.kept ? 0u : 1u) << h.LogText();
        EXPECT_EQ(Settings::GetInt("coins"), 5);
        // One number that does not fit is no damaged store, so the file is not set aside.
        EXPECT_FALSE(fs::exists(h.dataDir() + "/settings.json.broken"));
    }
}

TEST(Settings, AFailingSaveIsRetriedEverySecondAndReportedOnce) {
    // The data folder's place is taken by a plain file, so nothing can be written there.
    char tmpl[] = "/tmp/warden-blocked-XXXXXX";
    // mkstemp replaces the X characters in tmpl with the name it chose and creates the file. Only
    // the name is needed, so the descriptor is closed right away.
    int fd = mkstemp(tmpl);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        HarnessOptions options;
        options.dataDir = tmpl;
        // Lives in an inner block so that the harness is gone before the folder is removed at the
        // end.
        Harness h(options);
        h.Step(1);
        Settings::SetInt("k", 1);
        // Three seconds, long enough for repeated tries, but only the first failure may be logged.
        h.Step(90);
        EXPECT_EQ(h.LogCount("settings:", true), 1u) << h.LogText();
        // The value stays usable in memory although it could not be saved.
        EXPECT_EQ(Settings::GetInt("k"), 1);

        // The folder comes back: the next try, within a second, saves.
        fs::remove(tmpl);
        fs::create_directory(tmpl);
        // One second of frames is the longest wait for the next try. No setter is called again, so
        // the pending change must have been kept through the failures.
        h.Step(30);
        EXPECT_EQ(OnDisk(h, "k"), nlohmann::json(1));
        EXPECT_EQ(h.LogCount("settings:", true), 1u);
    }
    // By now this is a folder with a store in it, which a plain remove would refuse to delete.
    fs::remove_all(tmpl);
}

// The environment belongs to the whole process, so the fixture notes the three variables before a
// test changes them and puts them back afterwards.
class DataFolder : public ::testing::Test {
protected:
    static constexpr const char* kVars[] = {"WARDEN_DATA", "XDG_DATA_HOME", "HOME"};
    DataFolder() {
        for (const char* v : kVars) {
            const char* value = std::getenv(v);
            // An unset variable is kept apart from an empty one, so the destructor can restore
            // either state.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~DataFolder() override {
        // Relies on saved_ being filled in the order of kVars.
        for (size_t i = 0; i < saved_.size(); ++i) Set(kVars[i], saved_[i]);
        engine::Application::SetPersistentDataPath("");
    }
    static void Set(const char* var, const std::optional<std::string>& value) {
        // The final 1 makes setenv replace an existing value; with 0 the old one would stay.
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
    // A trailing slash is cut off in each source. The option and WARDEN_DATA name the folder
    // itself, while the other two name a base to which "warden" or ".local/share/warden" is added.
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
        // All three variables are set or unset in every case, so neither the machine's environment
        // nor the previous case can decide the result.
        Set("WARDEN_DATA", c.wardenData);
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        engine::Application::SetPersistentDataPath(c.dataOption);
        EXPECT_EQ(engine::Application::persistentDataPath(), c.expected);
    }
}

TEST(DataFolderUse, SettingsLiveInTheDataFolder) {
    Harness h;
    // The harness points the engine at its own folder, and the settings file must follow that
    // path.
    EXPECT_EQ(engine::Application::persistentDataPath(), h.dataDir());
    EXPECT_EQ(Settings::FilePath(), h.dataDir() + "/settings.json");
}

}  // namespace
