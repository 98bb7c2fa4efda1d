// Save files a player did not write with the game: links to devices, and files with a great many
// keys. The game starts on whatever can be kept, quickly, and never loses the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/economy/PLDataMgrTestFixture.h"

namespace fs = std::filesystem;

namespace {

using HostileSaveTest = PLDataMgrFixture;

TEST_F(HostileSaveTest, SavesLinkedToAnEndlessDeviceAreKeptAsideAndFreshRecordsUsed) {
    fs::create_directories(h.dataDir() + "/GameData");
    for (const char* file : {"gamedata.json", "pldata.json"}) fs::create_symlink("/dev/zero", SavePath(file));
    StartGame();
    ASSERT_NE(GameDataMgr::Instance, nullptr);
    ASSERT_NE(PLDataMgr::Instance, nullptr);
    EXPECT_EQ(Wallet(), 100);
    EXPECT_EQ(gd().GetNumOfGates(), 1);
    EXPECT_EQ(pl().GetLinesAlreadyBuild(), nullptr);
    for (const char* file : {"gamedata.json", "pldata.json"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(fs::is_symlink(SavePath(std::string(file) + ".broken")));
        EXPECT_EQ(h.LogCount(std::string(file) + ".broken"), 1u) << h.LogText();
    }
    // The next save writes real files in their place.
    ASSERT_TRUE(pl().BuildAProductLine(0));
    h.Focus(false);
    for (const char* file : {"gamedata.json", "pldata.json"}) EXPECT_TRUE(fs::is_regular_file(SavePath(file)));
    Relaunch();
    EXPECT_EQ(pl().GetLvOfLine(0), 0);
}

// "k0":value,"k1":value,... : n keys the records do not have.
std::string UnknownKeys(int n, const std::string& prefix, const std::string& value = "0") {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "\"" + prefix + std::to_string(i) + "\":" + value + ",";
    return keys;
}

// Reading a file of n keys took time in n squared (a minute and more for 100,000); it must take
// time in n. The time itself is measured in bench/ (SaveLoadBench); here the large files load,
// with what they hold, within the test's time.
TEST_F(HostileSaveTest, SavesWithAHundredThousandUnknownKeysLoad) {
    constexpr int kKeys = 100000;
    WriteSave("gamedata.json", "{" + UnknownKeys(kKeys, "old") +
                                   R"("playerItem":{"playerDollars":"5000","playerDiamonds":3},)" +
                                   R"("gateDic":{"0":{"gateId":0,"gateLv":4}},"ceilLv":7})");
    WriteSave("pldata.json", "{" + UnknownKeys(kKeys, "old") + R"("m_productLineDic":{)" + UnknownKeys(kKeys, "x", "{}") +
                                 R"("0":{"LineNo":0,"LineLv":12}},"m_parmanentDic":{)" + UnknownKeys(kKeys, "y", "{}") +
                                 R"("3":{"PermanentEffectLv_1":2}}})");
    StartGame();
    EXPECT_EQ(Wallet(), 5000);
    EXPECT_EQ(gd().GetPlayerDiamonds(), 3);
    EXPECT_EQ(gd().data.ceilLv, 7);
    ASSERT_NE(pl().GetLinesAlreadyBuild(), nullptr) << h.LogText().substr(0, 2000);
    EXPECT_EQ(*pl().GetLinesAlreadyBuild(), std::vector<int>{0});
    EXPECT_EQ(pl().GetLvOfLine(0), 12);
    EXPECT_EQ(pl().GetPLData().m_parmanentDic.size(), 11u);
    EXPECT_EQ(pl().GetPLData().m_parmanentDic.at("3").PermanentEffectLv_1(), 2);
    EXPECT_EQ(h.LogCount("dropped 100000 lines"), 1u) << "one line for all the keys dropped";
    EXPECT_EQ(h.LogCount("dropped 100000 permanent effects"), 1u);
    EXPECT_FALSE(fs::exists(SavePath("gamedata.json.broken")));
    EXPECT_FALSE(fs::exists(SavePath("pldata.json.broken")));

    // What was kept is saved without the unknown keys.
    h.Focus(false);
    EXPECT_LT(ReadSave("pldata.json").size(), 2000u);
}

}  // namespace
