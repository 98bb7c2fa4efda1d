// Atomic writes and the data folder's lock.
#include "engine/FileUtil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class FileUtilTest : public ::testing::Test {
protected:
    TempFolder folder;
    const fs::path& root = folder.path();
};

// Two writers of one file (two instances on a data folder, or two threads) must each go through
// a temporary file of their own: the file is always one writer's text, whole.
TEST_F(FileUtilTest, ConcurrentWritersNeverTearTheFile) {
    const std::string path = (root / "pldata.json").string();
    const std::string texts[2] = {std::string(256 * 1024, 'a'), std::string(192 * 1024, 'b')};
    std::atomic<int> failures{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> writers;
    for (const std::string& text : texts)
        writers.emplace_back([&, text] {
            for (int i = 0; i < 40; ++i)
                if (!engine::WriteFileAtomically(path, text).empty()) ++failures;
        });
    int torn = 0;
    std::thread reader([&] {
        while (!done) {
            std::string seen;
            if (engine::ReadWholeFile(path, seen) && seen != texts[0] && seen != texts[1]) ++torn;
        }
    });
    for (auto& w : writers) w.join();
    done = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    std::string last;
    ASSERT_TRUE(engine::ReadWholeFile(path, last));
    EXPECT_TRUE(last == texts[0] || last == texts[1]);
    for (const auto& entry : fs::directory_iterator(root))
        EXPECT_EQ(entry.path().filename(), "pldata.json") << "a temporary file was left behind";
}

TEST_F(FileUtilTest, AFolderIsLockedByOneHolderAtATime) {
    const std::string folder = root.string();
    auto first = std::make_unique<engine::FolderLock>();
    ASSERT_EQ(first->Acquire(folder), "");
    EXPECT_TRUE(first->held());

    engine::FolderLock second;
    const std::string refused = second.Acquire(folder);
    EXPECT_NE(refused.find("in use"), std::string::npos) << refused;
    EXPECT_FALSE(second.held());

    first.reset();  // the first program ends
    EXPECT_EQ(second.Acquire(folder), "");

    engine::FolderLock nowhere;
    EXPECT_NE(nowhere.Acquire((root / "missing").string()), "");
}

// A program killed in the middle of a save leaves its temporary file; the next launch, holding
// the folder's lock, removes those of other processes and nothing else.
TEST_F(FileUtilTest, StaleTemporaryFilesOfKilledWritersAreRemoved) {
    const std::string self = std::to_string(::getpid());
    struct File {
        fs::path name;
        bool stale;
    };
    const std::vector<File> files = {
        {"settings.json.tmp.4242.0", true},
        {"GameData/gamedata.json.tmp.99999.17", true},
        {"GameData/pldata.json.tmp.1.2", true},
        {"GameData/pldata.json.tmp." + self + ".3", false},  // this process's own write
        {"GameData/gamedata.json", false},
        {"notes.tmp.txt", false},
        {"a.tmp.12", false},
        {"a.tmp.12.x", false},
        {"a.tmp.123456789012345678901234567890.1", false},
    };
    fs::create_directories(root / "GameData");
    for (const File& f : files) ASSERT_EQ(engine::WriteFileAtomically((root / f.name).string(), "x"), "") << f.name;

    EXPECT_EQ(engine::RemoveStaleTemporaryFiles(root.string()), 3u);
    for (const File& f : files) EXPECT_EQ(fs::exists(root / f.name), !f.stale) << f.name;
}

}  // namespace
