// Whole-game runs: the app opens on the loading scene, goes on into the game, and a player's
// money survives focus changes and relaunches.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/Content.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Analytics.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "tests/support/Harness.h"

namespace {

// Boots as the app does and runs until the game scene has started.
void BootIntoGame(Harness& h) {
    h.LoadScene(kStartSceneName);
    for (int frames = 0; frames < 400 && engine::SceneManager::GetActiveSceneName() != "Game"; ++frames) h.Step(1);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
    h.Step(1);  // the game scene's start steps
    ASSERT_NE(GameDataMgr::Instance, nullptr);
    ASSERT_NE(PLDataMgr::Instance, nullptr);
}

BigInteger Wallet() { return GameDataMgr::Instance->GetPlayerDollars(); }

TEST(FirstSession, ANewPlayerSkipsTheTutorialAndKeepsEarningAcrossAbsences) {
    Harness h;
    BootIntoGame(h);
    EXPECT_EQ(Wallet(), 100);
    EXPECT_FALSE(PLDataMgr::Instance->IsProductLineAlreadyBuild(0));

    // Nothing is saved while the tutorial runs.
    h.Away(100);
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() + "/GameData/gamedata.json"));
    EXPECT_EQ(Wallet(), 100);

    UIManager::Instance->SkipNewUserGuide();
    EXPECT_EQ(engine::Analytics::Count("2917wq"), 1u);
    EXPECT_EQ(engine::Settings::GetInt("UserGuideComplete"), 1);
    ASSERT_TRUE(PLDataMgr::Instance->IsProductLineAlreadyBuild(0));
    EXPECT_DOUBLE_EQ(PLDataMgr::Instance->GetAllLinesProfitForAWhile(60.0f, true), 60.0);

    // A short absence is paid at once: line 0 earns 60 a minute.
    h.Away(100);
    EXPECT_EQ(Wallet(), 200);
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "/GameData/gamedata.json"));
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "/GameData/pldata.json"));

    // Killed in the background and launched 90 s later: the time away is credited once.
    h.Focus(false);
    h.AdvanceClock(90);
    h.Relaunch();
    BootIntoGame(h);
    EXPECT_TRUE(PLDataMgr::Instance->IsProductLineAlreadyBuild(0));
    // 90 s plus the loading scene's 130 frames (4.3 s) of wall time, at a dollar a second.
    EXPECT_EQ(Wallet(), 294);
    h.StepSeconds(5);
    EXPECT_EQ(Wallet(), 294);  // no cycles run without the prison, and nothing is paid twice
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace
