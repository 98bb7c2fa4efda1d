#include "core/SaveDataMgr.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/SerializableVector3.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/ResetHooks.h"

namespace fs = std::filesystem;

namespace {
struct Slot {
    int level = 0;
    float cycle = 1.5f;
    bool operator==(const Slot&) const = default;
    SAVE_RECORD_JSON(Slot, level, cycle)
};

// Shaped like the economy's records: scalars, money as decimal text, a list, a dictionary and a
// nested record.
struct Record {
    int level = 1;
    double income = 2.5;
    std::string dollars = "100";
    bool guideDone = false;
    std::vector<int> lines{0};
    std::map<std::string, Slot> slots;
    SerializableVector3 spot;
    bool operator==(const Record&) const = default;
    SAVE_RECORD_JSON(Record, level, income, dollars, guideDone, lines, slots, spot)
};

// A record whose mapping fails the way a mistyped one does.
struct Throwing {
    int value = 0;
};
void to_json(nlohmann::ordered_json&, const Throwing&) { throw std::runtime_error("cannot map"); }
void from_json(const nlohmann::ordered_json&, Throwing&) { throw std::runtime_error("cannot map"); }

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

class SaveDataMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "warden-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        engine::Application::SetPersistentDataPath(root.string());
        engine::Debug::SetCapture(true);
        engine::Debug::SetEcho(false);
        engine::Debug::ClearCaptured();
    }
    void TearDown() override {
        engine::RunResetHooks();
        engine::Application::SetPersistentDataPath("");
        engine::Debug::SetCapture(false);
        engine::Debug::SetEcho(true);
        engine::Debug::ClearCaptured();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    SaveDataMgr* Mgr() { return SaveDataMgr::getInstance(); }
    fs::path Folder() const { return root / "GameData"; }
    size_t LogLines() const { return engine::Debug::Captured().size(); }

    Record Sample() const {
        Record r;
        r.level = 42;
        r.income = 1234.0625;
        r.dollars = "123456789012345678901234567890";
        r.guideDone = true;
        r.lines = {0, 1, 3};
        r.slots = {{"gate0", {3, 0.25f}}, {"gate1", {7, 2.0f}}};
        r.spot = SerializableVector3(1.5f, -2.0f, 0.25f);
        return r;
    }

    fs::path root;
};

TEST_F(SaveDataMgrTest, FirstUseMakesTheFolder) {
    ASSERT_FALSE(fs::exists(Folder()));
    EXPECT_EQ(Mgr()->savePath, root.string() + "/GameData/");
    EXPECT_TRUE(fs::is_directory(Folder()));
    EXPECT_EQ(LogLines(), 0u);
}

TEST_F(SaveDataMgrTest, MissingFileGivesNothingAndLogsNothing) {
    EXPECT_FALSE(Mgr()->LoadByJson<Record>("gamedata.json").has_value());
    EXPECT_FALSE(Mgr()->LoadRawJson("pldata.json").has_value());
    fs::remove_all(Folder());  // the whole folder gone is still just "no save"
    EXPECT_FALSE(Mgr()->LoadByJson<Record>("gamedata.json").has_value());
    EXPECT_EQ(LogLines(), 0u);
}

TEST_F(SaveDataMgrTest, RoundTripGivesAnEqualRecord) {
    const Record saved = Sample();
    Mgr()->SaveByJson("gamedata.json", saved);
    const std::optional<Record> loaded = Mgr()->LoadByJson<Record>("gamedata.json");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, saved);
    EXPECT_EQ(LogLines(), 0u);
}

TEST_F(SaveDataMgrTest, TextIsCompactUtf8WithMembersInOrder) {
    Record r;
    r.dollars = "大额";  // non-ASCII text stays as UTF-8 bytes
    r.slots = {{"a", {2, 0.5f}}};
    Mgr()->SaveByJson("gamedata.json", r);
    EXPECT_EQ(ReadFile(Folder() / "gamedata.json"),
              "{\"level\":1,\"income\":2.5,\"dollars\":\"大额\",\"guideDone\":false,\"lines\":[0],"
              "\"slots\":{\"a\":{\"level\":2,\"cycle\":0.5}},\"spot\":{\"x\":0.0,\"y\":0.0,\"z\":0.0}}");
    EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>{"gamedata.json"}) << "no temporary file is left";
}

TEST_F(SaveDataMgrTest, SavingTwiceLeavesOnlyTheSecondText) {
    Mgr()->SaveByJson("pldata.json", nlohmann::ordered_json{{"lines", {1, 2, 3, 4, 5, 6, 7, 8}}, {"note", "long first"}});
    Mgr()->SaveByJson("pldata.json", nlohmann::ordered_json{{"lines", {9}}});
    EXPECT_EQ(ReadFile(Folder() / "pldata.json"), "{\"lines\":[9]}");
    EXPECT_EQ(LogLines(), 0u);
}

TEST_F(SaveDataMgrTest, MissingMembersKeepDefaultsAndUnknownKeysAreSkipped) {
    Mgr();
    WriteFile(Folder() / "gamedata.json", "{\"level\":5,\"removedLongAgo\":[1,2],\"slots\":{\"g\":{\"cycle\":4.0}}}");
    const std::optional<Record> r = Mgr()->LoadByJson<Record>("gamedata.json");
    ASSERT_TRUE(r.has_value());
    Record expected;
    expected.level = 5;
    expected.slots = {{"g", {0, 4.0f}}};
    EXPECT_EQ(*r, expected);
    EXPECT_EQ(LogLines(), 0u);
}

// A file that is there but unusable gives nothing, one log line, and is kept aside intact so that
// the fresh record saved next does not destroy the player's progress.
TEST_F(SaveDataMgrTest, UnreadableFileIsKeptAsideAndLoggedOnce) {
    const char* texts[] = {
        "{\"level\":3,\"dollars\":\"10",  // cut off mid-write
        "",                              // empty
        "\xEF\xBB\xBFnot json",
        "[1,2,3]",               // JSON, but not a record
        "{\"level\":\"three\"}",  // a member of the wrong type
        "{\"level\":4294967297}",  // a whole number that does not fit the member
        "{\"level\":1.5}",
    };
    // Nested deeper than any record can be, even under a key the record skips: refused by the
    // parser, so that nothing that walks the document (a copy, a print) overflows the stack.
    const std::string deep =
        "{\"level\":3,\"removedLongAgo\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Larger than any save can be, though valid JSON.
    const std::string huge = "{\"level\":3,\"dollars\":\"" + std::string(engine::kMaxReadBytes, '7') + "\"}";
    std::vector<std::string> all(std::begin(texts), std::end(texts));
    all.push_back(deep);
    all.push_back(huge);
    for (const std::string& text : all) {
        SCOPED_TRACE(text.substr(0, 60));
        engine::Debug::ClearCaptured();
        Mgr();
        WriteFile(Folder() / "gamedata.json", text);
        EXPECT_FALSE(Mgr()->LoadByJson<Record>("gamedata.json").has_value());
        ASSERT_EQ(LogLines(), 1u);
        EXPECT_FALSE(engine::Debug::Captured()[0].error);
        EXPECT_EQ(engine::Debug::CountContaining("gamedata.json.broken"), 1u);
        EXPECT_FALSE(fs::exists(Folder() / "gamedata.json"));
        EXPECT_EQ(ReadFile(Folder() / "gamedata.json.broken"), text);  // the latest replaces an older one

        Mgr()->SaveByJson("gamedata.json", Record{});
        EXPECT_EQ(ReadFile(Folder() / "gamedata.json.broken"), text);
        EXPECT_TRUE(Mgr()->LoadByJson<Record>("gamedata.json").has_value());
    }
}

TEST_F(SaveDataMgrTest, RawLoadSetsBrokenJsonAsideToo) {
    Mgr();
    WriteFile(Folder() / "pldata.json", "{\"a\":");
    EXPECT_FALSE(Mgr()->LoadRawJson("pldata.json").has_value());
    EXPECT_EQ(LogLines(), 1u);
    EXPECT_EQ(ReadFile(Folder() / "pldata.json.broken"), "{\"a\":");

    WriteFile(Folder() / "pldata.json", "{\"b\":1,\"a\":2}");
    const auto j = Mgr()->LoadRawJson("pldata.json");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ(j->dump(), "{\"b\":1,\"a\":2}");
}

// Something other than a file the game wrote in a save's place: the load neither hangs, nor
// reads without end, nor gives a record; the thing is moved aside like any unreadable save.
TEST_F(SaveDataMgrTest, NoPlainFileInTheSavesPlaceIsKeptAside) {
    Mgr();
    const fs::path save = Folder() / "gamedata.json";
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"linked to an endless device", [&] { fs::create_symlink("/dev/zero", save); }},
        {"a folder", [&] { fs::create_directory(save); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Debug::ClearCaptured();
        fs::remove_all(Folder() / "gamedata.json.broken");
        c.make();
        EXPECT_FALSE(Mgr()->LoadByJson<Record>("gamedata.json").has_value());
        EXPECT_EQ(LogLines(), 1u);
        EXPECT_EQ(engine::Debug::CountContaining("not a plain file"), 1u);
        EXPECT_FALSE(fs::exists(fs::symlink_status(save)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(Folder() / "gamedata.json.broken")));
        Mgr()->SaveByJson("gamedata.json", Sample());
        EXPECT_EQ(Mgr()->LoadByJson<Record>("gamedata.json"), Sample());
        fs::remove(save);
    }
}

TEST_F(SaveDataMgrTest, FailedSaveIsLoggedAndReturns) {
    Mgr();
    fs::remove_all(Folder());  // the folder is made only at construction
    Mgr()->SaveByJson("gamedata.json", Sample());
    EXPECT_EQ(LogLines(), 1u);
    EXPECT_EQ(engine::Debug::CountContaining("gamedata.json"), 1u);
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(SaveDataMgrTest, FailedSaveLeavesTheOldFileWhole) {
    Mgr()->SaveByJson("gamedata.json", Sample());
    const std::string before = ReadFile(Folder() / "gamedata.json");
    // No file may grow past a few bytes: the new text cannot be written whole.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Mgr()->SaveByJson("gamedata.json", Record{});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(LogLines(), 1u);
    EXPECT_EQ(ReadFile(Folder() / "gamedata.json"), before);
    EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>{"gamedata.json"}) << "the temporary file is gone";
}

TEST_F(SaveDataMgrTest, MappingErrorsReachTheCallerAndTouchNothing) {
    Mgr()->SaveByJson("gamedata.json", Sample());
    const std::string before = ReadFile(Folder() / "gamedata.json");
    EXPECT_THROW(Mgr()->SaveByJson("gamedata.json", Throwing{}), std::runtime_error);
    Record notUtf8;
    notUtf8.dollars = "\xFF\xFE";
    EXPECT_THROW(Mgr()->SaveByJson("gamedata.json", notUtf8), nlohmann::json::type_error);
    EXPECT_EQ(ReadFile(Folder() / "gamedata.json"), before);
    EXPECT_EQ(LogLines(), 0u);

    // On the way in, a mapping error counts as an unusable file.
    EXPECT_FALSE(Mgr()->LoadByJson<Throwing>("gamedata.json").has_value());
    EXPECT_EQ(engine::Debug::CountContaining("cannot map"), 1u);
    EXPECT_EQ(ReadFile(Folder() / "gamedata.json.broken"), before);
}

TEST(SerializableVector3Test, ConvertsAndPrints) {
    const SerializableVector3 v(glm::vec3(1.5f, -2.0f, 0.25f));
    EXPECT_EQ(v.x, 1.5);
    EXPECT_EQ(v.y, -2.0);
    EXPECT_EQ(v.z, 0.25);
    EXPECT_EQ(static_cast<glm::vec3>(v), glm::vec3(1.5f, -2.0f, 0.25f));
    EXPECT_EQ(v.ToString(), "[1.5, -2, 0.25]");
}
}  // namespace
