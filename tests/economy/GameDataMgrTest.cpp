// The player's record and wallet through the real "Game" scene: a new player's start, a returning
// player's start from the files of an earlier run, saving on focus loss, and damaged saves.
#include <gtest/gtest.h>

#include "economy/GameDataMgr.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/SceneManager.h"
#include "tests/economy/GameDataMgrTestEnv.h"
#include "tests/support/Tutorial.h"

using gdtest::Broadcasts;
using gdtest::Interface;

namespace {

// No CompleteGuide call here, so the start takes the new player's path. The panel template and the
// recorder are set up before the load because the start itself opens the guide panel by its path
// and sends the broadcasts checked below.
TEST(GameDataMgrStart, NewPlayerGetsAFreshRecordAndTheFirstTutorialStepAndNothingIsSaved) {
    Harness h;
    Interface::RegisterPanel("UI/Guide/GuidePanel1");
    Interface ui;
    Broadcasts events;
    h.LoadScene("Game");
    h.Step();

    GameDataMgr* mgr = GameDataMgr::Instance;
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->GetPlayerDollars(), 100);
    EXPECT_EQ(mgr->GetPlayerDiamonds(), 0);
    EXPECT_EQ(mgr->GetNumOfGates(), 1);
    EXPECT_EQ(mgr->GetLvOfGate(0), 0);
    EXPECT_EQ(mgr->GetLvOfJail(), 0);
    EXPECT_EQ(mgr->GetLvOfCeil(), 0);
    EXPECT_EQ(mgr->GetJailActivityId(), -1);
    EXPECT_EQ(mgr->GetJailConstructLv(), 0);
    // The start step publishes the money once each; the first check point is announced while
    // nothing that builds check points listens yet.
    EXPECT_EQ(events.dollars, std::vector<BigInteger>{100});
    EXPECT_EQ(events.diamonds, std::vector<int>{0});
    // The value is the new check point's number, not a count: the fresh record announces number 0
    // while GetNumOfGates() gives 1.
    EXPECT_EQ(events.gateBuilds, std::vector<int>{0});
    EXPECT_EQ(ui.SystemPanels(), std::vector<std::string>{"UI/Guide/GuidePanel1"});
    EXPECT_FALSE(mgr->bInGuideUIStage);
    EXPECT_FALSE(mgr->bInNonForceGuideStage);

    // Before the tutorial is completed or skipped nothing is written.
    h.Focus(false);
    // Losing and regaining focus are both played before the check, so a write at either moment
    // would be caught.
    h.Focus(true);
    EXPECT_FALSE(gdtest::SaveExists(h, "gamedata.json"));
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST(GameDataMgrStart, StartSceneHandsOverToTheGame) {
    Harness h;
    h.LoadScene("Start");
    h.Step(130);  // the loading bar is paced by frames: the switch comes at the end of frame 129
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
    ASSERT_NE(GameDataMgr::Instance, nullptr);
    ASSERT_NE(PLDataMgr::Instance, nullptr);
    EXPECT_EQ(GameDataMgr::Instance->GetPlayerDollars(), 100);
}

TEST(GameDataMgrStart, GameDataIsCreatedAndStartedBeforeTheLineData) {
    // The line data may pay offline income in its start step: the wallet must be set by then.
    Harness h;
    h.LoadScene("Game");
    std::vector<std::string> order;
    // No step is run: the position in the object list stands for the order of creation and start.
    // Entries of the list can be null, hence the test of o before its components are asked for.
    for (const auto& o : h.engine().objects())
        if (o && (o->GetComponent<GameDataMgr>() || o->GetComponent<PLDataMgr>())) order.push_back(o->name);
    EXPECT_EQ(order, (std::vector<std::string>{"GameDataMgr", "PLDataMgr"}));
}

TEST(GameDataMgrSave, FocusLossAfterTheTutorialWritesBothFilesInTheSavedForm) {
    Harness h;
    // Set before the load. Without it the game would be a new player's, and the focus loss below
    // would write nothing.
    gdtest::CompleteGuide();
    h.LoadScene("Game");
    h.Step();
    GameDataMgr* mgr = GameDataMgr::Instance;
    // The start wallet of 100 is taken off so that the total is exactly the 30-digit number. It is
    // far beyond 64 bits, so any detour through a built-in number type would change its digits.
    mgr->AddPlayerDollars(BigInteger("123456789012345678901234567890") - 100);
    mgr->AddPlayerDiamonds(7);
    h.Focus(false);

    ASSERT_TRUE(gdtest::SaveExists(h, "gamedata.json"));
    EXPECT_TRUE(gdtest::SaveExists(h, "pldata.json"));
    EXPECT_EQ(h.LogCount("离开游戏"), 2u);  // once per manager
    // ordered_json keeps the keys in the order of the file, so the comparison below checks their
    // order as well as their names.
    nlohmann::ordered_json j = gdtest::ReadSave(h, "gamedata.json");
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"playerItem", "jailItem", "gateDic", "ceilLv", "adsTargetTimes",
                                              "vendTargetTimes", "adsTimes", "vendTimes", "taskCursor", "curTasks",
                                              "taskIDs", "taskComplateIDs", "taskLinquList"}));
    // Comparing the dumped text also fixes the types: the dollars are a quoted string, which keeps
    // all digits, and the diamonds a plain number.
    EXPECT_EQ(j["playerItem"].dump(), R"({"playerDollars":"123456789012345678901234567890","playerDiamonds":7})");
    EXPECT_EQ(j["jailItem"].dump(), R"({"jailConstructLv":0,"jailLv":0,"jailAcId":-1,"jailAcBeginTime":0})");
    EXPECT_EQ(j["gateDic"].dump(), R"({"0":{"gateId":0,"gateLv":0}})");
    EXPECT_EQ(j["curTasks"].dump(), "[0,1,2]");
    EXPECT_EQ(j["vendTargetTimes"], 2);
    // The cursor stands just past the three tasks handed out, 0, 1 and 2.
    EXPECT_EQ(j["taskCursor"], 3);
    EXPECT_EQ(j["taskLinquList"].dump(), "[]");

    // Every loss of focus rewrites it, also when nothing changed.
    std::filesystem::remove(gdtest::SavePath(h, "gamedata.json"));
    h.Focus(true);
    h.Focus(false);
    EXPECT_TRUE(gdtest::SaveExists(h, "gamedata.json"));
}

// The first run changes each part of the record away from its fresh value and saves by losing
// focus. The second run loads the same data directory, so a field left out of the file would show
// up as its default. CompleteGuide is called once only: the setting has to outlast the relaunch
// too.
TEST(GameDataMgrSave, ReturningPlayerStartsFromTheFilesOfTheEarlierRun) {
    HarnessOptions options;
    Harness h(options);
    gdtest::CompleteGuide();
    h.LoadScene("Game");
    h.Step();
    GameDataMgr* mgr = GameDataMgr::Instance;
    const BigInteger wallet("987654321098765432109876543210");
    mgr->AddPlayerDollars(wallet - 100);
    mgr->AddPlayerDiamonds(-3);  // payers check first, but the count may go below zero
    mgr->UpgradeJailLv();
    mgr->JailCeilUpgrade();
    mgr->BuildANewGate();
    // The check point just built is number 1, after number 0. Raising it from level 0 gives the
    // level 1 and the count of 2 expected after the relaunch.
    mgr->UpgradeGateLv(1, 0);
    mgr->DoAJailActivity(2);
    // Kept for the second run: an equal begin time there proves that the event goes on, not that
    // it was started anew.
    const int eventStart = mgr->data.jailItem->jailAcBeginTime;
    // The broadcast alone has to raise vendTimes, which the second run reads back as 1.
    EventCenter::Broadcast(EventDefine::vendFetched);
    h.Focus(false);

    h.AdvanceClock(60);
    // Taken before the relaunch, so that returns logged during the first run are subtracted from
    // the count at the end.
    const size_t returnsBefore = h.LogCount("返回到游戏");
    h.Relaunch();
    Broadcasts events;
    h.LoadScene("Game");
    h.Step();
    // The manager is fetched again because the earlier pointer belongs to the first run.
    mgr = GameDataMgr::Instance;
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->GetPlayerDollars(), wallet);
    EXPECT_EQ(mgr->GetPlayerDiamonds(), -3);
    EXPECT_EQ(events.dollars, std::vector<BigInteger>{wallet});
    EXPECT_EQ(events.diamonds, std::vector<int>{-3});
    EXPECT_TRUE(events.gateBuilds.empty());  // no fresh record
    EXPECT_EQ(mgr->GetLvOfJail(), 1);
    EXPECT_EQ(mgr->GetLvOfCeil(), 1);
    EXPECT_EQ(mgr->GetNumOfGates(), 2);
    EXPECT_EQ(mgr->GetLvOfGate(1), 1);
    EXPECT_EQ(mgr->GetJailActivityId(), 2);  // 120 minutes, a minute away
    EXPECT_EQ(mgr->data.jailItem->jailAcBeginTime, eventStart);
    EXPECT_EQ(mgr->data.vendTimes, 1);
    // One launch, one return to the game: the engine reports no focus gain at launch.
    EXPECT_EQ(h.LogCount("返回到游戏") - returnsBefore, 1u);
    // The wallet goes back out digit for digit.
    h.Focus(false);
    EXPECT_EQ(gdtest::ReadSave(h, "gamedata.json")["playerItem"]["playerDollars"], BigToString(wallet));
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

// Dollars stop at zero, whether set or added, while diamonds may go negative. Each addition
// returns the new total, stores it and broadcasts it once.
TEST(GameDataMgrWallet, NeverBelowZeroAndBroadcastsTheTotal) {
    Harness h;
    h.LoadScene("Game");
    h.Step();
    GameDataMgr* mgr = GameDataMgr::Instance;
    Broadcasts events;
    struct Case {
        BigInteger start, add, expected;
    };
    // 30 - 50 would be -20 and is held at 0; 30 - 30 meets the limit exactly; 30 + 12 gives 42.
    // The last row checks that an amount far beyond 64 bits is added without loss.
    const Case cases[] = {
        {30, -50, 0},
        {30, -30, 0},
        {30, 12, 42},
        {0, BigInteger("100000000000000000000000000000000000000000000000000"),
         BigInteger("100000000000000000000000000000000000000000000000000")},
    };
    for (const Case& c : cases) {
        mgr->SetPlayerDollars(c.start);
        // Cleared after the wallet is set, so that only what the addition sends is compared. For
        // the first row that is 0, the limited total, and neither -20 nor the -50 added.
        events.dollars.clear();
        EXPECT_EQ(mgr->AddPlayerDollars(c.add), c.expected);
        EXPECT_EQ(mgr->GetPlayerDollars(), c.expected);
        EXPECT_EQ(events.dollars, std::vector<BigInteger>{c.expected});
    }
    mgr->SetPlayerDollars(-5);
    EXPECT_EQ(mgr->GetPlayerDollars(), 0);

    mgr->SetPlayerDiamonds(4);
    events.diamonds.clear();
    // 4 - 10 = -6 is kept as it is, unlike the dollars.
    EXPECT_EQ(mgr->AddPlayerDiamonds(-10), -6);
    EXPECT_EQ(mgr->GetPlayerDiamonds(), -6);
    EXPECT_EQ(events.diamonds, std::vector<int>{-6});
}

TEST(GameDataMgrPanels, APanelCountsAsOpenWhileTheMiddleOrSystemLayerHasChildren) {
    Harness h;
    h.LoadScene("Game");
    h.Step();
    SkipTutorialAtOnce();  // a new player's first tutorial step sits on the system layer
    h.Step();
    GameDataMgr* mgr = GameDataMgr::Instance;
    EXPECT_FALSE(mgr->IsUIPanelExist());  // both layers empty
    // One layer is filled at a time while the other is empty, so a check that looks at one layer
    // only, or needs both, fails.
    for (const char* tag : {"CanvasMid", "CanvasSystem"}) {
        engine::GameObject* layer = engine::GameObject::FindWithTag(tag);
        ASSERT_NE(layer, nullptr) << tag;
        // A bare interface object is enough: it is the child on the layer that counts, not a
        // component or a registration with the panel manager.
        engine::GameObject* panel = engine::GameObject::CreateUI("Panel", layer->transform());
        EXPECT_TRUE(mgr->IsUIPanelExist()) << tag;
        engine::Destroy(panel);
        h.Step();
        // Read only after a step, which gives the destroyed panel a frame to leave its layer.
        EXPECT_FALSE(mgr->IsUIPanelExist()) << tag;
    }
}

TEST(GameDataMgrScreen, FitsTheRenderSizeToThePortraitDesign) {
    struct Case {
        int w, h, expectW, expectH;
        // Whether the start picked a size of its own. If it did not, scaleWidth stays 0 and the
        // screen is left alone.
        bool chosen;
    };
    // The proportions are kept. 1440x2560 comes down to a height of 2160, and 2160 * 1440 / 2560 =
    // 1215. The narrower 1440x3200 comes down to a width of 1080, and 1080 * 3200 / 1440 = 2400.
    // The two smaller screens stay as they are; 720x1600 is not enlarged.
    const Case cases[] = {
        {1440, 2560, 1215, 2160, true},
        {1440, 3200, 1080, 2400, true},
        {1080, 1920, 1080, 1920, false},
        {720, 1600, 720, 1600, false},
    };
    // The screen size is static and outlives each harness, so it is put back at the end for the
    // tests that follow.
    const int savedW = engine::Screen::width, savedH = engine::Screen::height;
    for (const Case& c : cases) {
        Harness h;
        // Set before the load, because the fit is made from the size found at the start.
        engine::Screen::width = c.w;
        engine::Screen::height = c.h;
        h.LoadScene("Game");
        h.Step();
        EXPECT_EQ(engine::Screen::width, c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(engine::Screen::height, c.expectH) << c.w << "x" << c.h;
        EXPECT_EQ(GameDataMgr::Instance->scaleWidth != 0, c.chosen);
        // Reapplied unchanged at every focus gain.
        h.Away(10);
        EXPECT_EQ(engine::Screen::width, c.expectW);
    }
    engine::Screen::width = savedW;
    engine::Screen::height = savedH;
}

// ---- damaged and hand-edited saves: the start never fails

struct DamagedCase {
    // Also the suffix of the test's name, for which GoogleTest accepts only letters, digits and
    // underscores, without duplicates.
    const char* name;
    std::string file;
    bool fresh;       // a fresh record (wallet 100, one check point, the new game's tasks)
    bool keptAside;   // the file is renamed to ".broken"
    // The wallet after the load, as decimal text.
    std::string wallet;
    // The level after the load, which can differ from the one in the file: 50 is read as 10.
    int jailLv;
};

// Two check points, so that a kept file shows a count of 2 and a fresh record a count of 1. It has
// no outer braces, as it is spliced into the objects below.
const std::string kGates = R"("gateDic":{"0":{"gateId":0,"gateLv":2},"1":{"gateId":1,"gateLv":0}})";

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the whole case.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class GameDataMgrDamagedSave : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(GameDataMgrDamagedSave, StartsWithoutFailing) {
    const DamagedCase& c = GetParam();
    Harness h;
    // Also needed for the save at the end: with the tutorial open, the focus loss would write no
    // file.
    gdtest::CompleteGuide();
    gdtest::WriteSave(h, "gamedata.json", c.file);
    h.LoadScene("Game");
    h.Step();

    GameDataMgr* mgr = GameDataMgr::Instance;
    ASSERT_NE(mgr, nullptr);
    // Stops the test here if a part is null, since the getters below rely on all three, and
    // several cases leave one out.
    ASSERT_TRUE(mgr->data.playerItem && mgr->data.jailItem && mgr->data.gateDic);
    EXPECT_EQ(BigToString(mgr->GetPlayerDollars()), c.wallet);
    EXPECT_EQ(mgr->GetLvOfJail(), c.jailLv);
    EXPECT_EQ(mgr->GetNumOfGates(), c.fresh ? 1 : 2);
    // Only a fresh record has the new game's tasks. A kept file without task keys has the
    // constructor's zeros instead.
    if (c.fresh) {
        EXPECT_EQ(mgr->data.curTasks, (std::array<int, 3>{0, 1, 2}));
        EXPECT_EQ(mgr->data.taskCursor, 3);
    }
    // Compared in both directions: a file that was accepted, or that merely lacks its gateDic,
    // must leave no ".broken" behind.
    EXPECT_EQ(gdtest::SaveExists(h, "gamedata.json.broken"), c.keptAside);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
    // Whatever was read, the next save writes a record that reads back.
    h.Focus(false);
    EXPECT_NO_THROW(gdtest::ReadSave(h, "gamedata.json").get<GameData>());
}

// One value of the wrong type, such as a level given as text, condemns the whole file: it is set
// aside and a fresh record used. A missing gateDic also gives a fresh record, but the file is not
// set aside. A missing or null playerItem or jailItem costs only that part: the wallet becomes 100
// while jailLv 3 stays, or the level becomes 0 while 5000 stays. Levels past the tables are
// lowered, jailLv 50 to 10, the last row.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataMgrDamagedSave,
    ::testing::Values(
        DamagedCase{"NotJson", "{\"playerItem\":", true, true, "100", 0},
        DamagedCase{"NotAnObject", "[1,2,3]", true, true, "100", 0},
        DamagedCase{"WalletNotDecimal",
                    R"({"playerItem":{"playerDollars":"12abc","playerDiamonds":1},)" + kGates + "}", true, true,
                    "100", 0},
        DamagedCase{"WalletWithExponent",
                    R"({"playerItem":{"playerDollars":"1e30","playerDiamonds":1},)" + kGates + "}", true, true,
                    "100", 0},
        DamagedCase{"WalletEmpty", R"({"playerItem":{"playerDollars":"","playerDiamonds":1},)" + kGates + "}",
                    true, true, "100", 0},
        DamagedCase{"WalletAsNumber", R"({"playerItem":{"playerDollars":500,"playerDiamonds":1},)" + kGates + "}",
                    true, true, "100", 0},
        DamagedCase{"LevelAsText", R"({"jailItem":{"jailLv":"3"},)" + kGates + "}", true, true, "100", 0},
        DamagedCase{"NoGateDic", R"({"playerItem":{"playerDollars":"5000","playerDiamonds":1}})", true, false,
                    "100", 0},
        DamagedCase{"NoPlayerItem", R"({"jailItem":{"jailLv":3},)" + kGates + "}", false, false, "100", 3},
        DamagedCase{"NullPlayerItem", R"({"playerItem":null,"jailItem":{"jailLv":3},)" + kGates + "}", false,
                    false, "100", 3},
        DamagedCase{"NoJailItem", R"({"playerItem":{"playerDollars":"5000","playerDiamonds":1},)" + kGates + "}",
                    false, false, "5000", 0},
        // Deeper than any record, even under a key the record skips: refused by the parser.
        DamagedCase{"NestedTooDeeply",
                    R"({"playerItem":{"playerDollars":"5000"},)" + kGates + R"(,"removedLongAgo":)" +
                        std::string(100000, '[') + std::string(100000, ']') + "}",
                    true, true, "100", 0},
        DamagedCase{"LargerThanAnySave",
                    R"({"playerItem":{"playerDollars":"5000"},)" + kGates + R"(,"pad":")" +
                        std::string(engine::kMaxReadBytes, ' ') + "\"}",
                    true, true, "100", 0},
        DamagedCase{"LevelsBeyondTheTables",
                    R"({"playerItem":{"playerDollars":"5000"},"jailItem":{"jailLv":50,"jailConstructLv":9,"jailAcId":7},"ceilLv":99,)" +
                        kGates + "}",
                    false, false, "5000", 10}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(GameDataMgrLoad, KeepsTheConstructorValuesOfAbsentKeysAndRepairsHandEdits) {
    Harness h;
    gdtest::CompleteGuide();
    gdtest::WriteSave(h, "gamedata.json",
                      R"({"playerItem":{"playerDollars":"0042","playerDiamonds":-2},"jailItem":{"jailLv":2,"jailAcId":9},)"
                      R"("gateDic":{"0":{"gateId":0,"gateLv":1},"3":{"gateId":3,"gateLv":4}},"unknownKey":[1],)"
                      R"("taskLinquList":[5,400,6]})");
    h.LoadScene("Game");
    h.Step();
    GameDataMgr* mgr = GameDataMgr::Instance;
    // Leading zeros are dropped and the text is read as decimal; as octal, "0042" would be 34.
    EXPECT_EQ(mgr->GetPlayerDollars(), 42);
    EXPECT_EQ(mgr->GetPlayerDiamonds(), -2);
    EXPECT_EQ(mgr->GetLvOfCeil(), 0);
    EXPECT_EQ(mgr->data.curTasks, (std::array<int, 3>{0, 0, 0}));  // the record's constructor, not a new game's
    EXPECT_EQ(mgr->data.taskCursor, 0);
    EXPECT_EQ(mgr->data.jailItem->jailAcId, -1);  // no such event
    // Check points are numbered by their position, so the next one built is "2".
    EXPECT_EQ(mgr->GetNumOfGates(), 2);
    EXPECT_EQ(mgr->GetLvOfGate(1), 4);
    // Number 3 is gone after the renumbering, and a check point that does not exist reports level
    // 0.
    EXPECT_EQ(mgr->GetLvOfGate(3), 0);
    mgr->BuildANewGate();
    EXPECT_EQ(mgr->GetNumOfGates(), 3);
    // The key and the gateId inside must agree, also after the gap between "0" and "3" was closed.
    EXPECT_EQ(mgr->data.gateDic->at("2").gateId, 2);
    // 400 is dropped, and the entries around it keep their order.
    EXPECT_EQ(mgr->data.taskLinquList, (std::vector<int>{5, 6}));
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace
