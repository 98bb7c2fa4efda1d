// The cell panel in the game scene: level, occupancy and price from the tables, buying cell
// levels up to the top one, the occupancy and queue warning following the prison, and the
// hand-over from the tutorial.
#include <gtest/gtest.h>

#include "core/BigData.h"
#include "core/EventCenter.h"
#include "economy/JailCellConfig.h"
#include "engine/Analytics.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "simulation/walkers/PrisonerMgr.h"
#include "tests/ui/PanelGame.h"

namespace {

// Levels count from 0 here, one below the number on the panel: PriceAt(0) is the price of going
// from "Level 1" to "Level 2".
BigInteger PriceAt(int level) { return BigFromDouble(JailCellConfig::upgradeCost()[static_cast<size_t>(level)]); }
// The text the panel should show: prisoners admitted, a slash, and the capacity at the zero-based
// level.
std::string Occupancy(int admitted, int level) {
    return std::to_string(admitted) + "/" + std::to_string(JailCellConfig::maxPrisonerNum()[static_cast<size_t>(level)]);
}

// The helpers look their objects up again at each call, so they stay right after the panel is
// closed and reopened, but the panel must be open when they are used.
class CeilPanelTest : public PanelGame {
protected:
    engine::GameObject* Open() {
        ui().ShowJailCeilPanel();
        h.Step();
        return Panel("CeilPanel");
    }
    static std::string Text(const std::string& path) { return TextIn("CeilPanel", path); }
    static engine::GameObject* UpgradeButton() { return In("CeilPanel", "Ceil/btn_sj"); }
    static bool Pressable() { return UpgradeButton()->GetComponent<engine::Button>()->interactable; }
    static float Bar() { return In("CeilPanel", "Ceil/slider_lv")->GetComponent<engine::Slider>()->value(); }
};

// A new game stores cell level 0, which the panel shows as 1 of 32. The expected price and
// capacity are read from the tables, so changing those numbers does not break the test.
TEST_F(CeilPanelTest, OpensAtOnceOnTheFirstLevel) {
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tag, "CeilPanel");
    EXPECT_EQ(Text("txt_title"), "Prison Cell");
    EXPECT_EQ(Text("Ceil/txt_accom"), "Occupancy");
    EXPECT_EQ(Text("Ceil/txt_upgrade"), "Upgrade prison cell");
    EXPECT_EQ(Text("Ceil/txt_ceilLv"), "Level 1/32");
    EXPECT_EQ(Text("Ceil/txt_slotCeiLv"), "1");
    // The bar is not the level itself: it stands at 3 for stored level 0 and at 4 for level 1, as
    // the purchase test checks.
    EXPECT_EQ(Bar(), 3.0f);
    EXPECT_EQ(Text("Ceil/btn_sj"), BigData::FormatBigInteger(PriceAt(0), true));
    EXPECT_EQ(Text("Ceil/txt_renshu"), Occupancy(PrisonerMgr::Instance->CurrNum(), 0));
    EXPECT_FALSE(Shown(In("CeilPanel", "Tip")));
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(CeilPanelTest, TheChineseTextsComeFromTheLanguageAtOpening) {
    // Has to be set before Open, as the panel takes its texts in the language it finds when
    // opening.
    ui().language = CHINESE;
    Open();
    EXPECT_EQ(Text("txt_title"), "牢房");
    EXPECT_EQ(Text("txt_insCeil"), "牢房决定了整个监狱能容纳多少囚犯，当牢房外排起长队时，将暂时停止囚犯输送！");
    EXPECT_EQ(Text("Ceil/txt_upgradeIns"), "提升监狱容纳囚犯人数");
    EXPECT_EQ(Text("Ceil/txt_ceilLv"), "等级 1/32");
}

TEST_F(CeilPanelTest, BuyingALevelPaysItsPriceAndTheCellsFollow) {
    // The 2 on top tell a payment of the exact price from an emptied wallet, and are too little
    // for the next level.
    SetWallet(PriceAt(0) + 2);
    Open();
    // Read just before the purchase and compared by difference, so cells counted earlier do not
    // matter.
    const int cellBuilds = engine::Settings::GetInt("CellBuildCount");
    ASSERT_TRUE(Pressable());
    ASSERT_TRUE(driver.Click(UpgradeButton()));
    EXPECT_EQ(Wallet(), 2);
    EXPECT_EQ(gd().GetLvOfCeil(), 1);
    EXPECT_EQ(Text("Ceil/txt_ceilLv"), "Level 2/32");
    EXPECT_EQ(Text("Ceil/txt_slotCeiLv"), "2");
    EXPECT_EQ(Bar(), 4.0f);
    EXPECT_EQ(Text("Ceil/btn_sj"), BigData::FormatBigInteger(PriceAt(1), true));
    EXPECT_EQ(Text("Ceil/txt_renshu"), Occupancy(PrisonerMgr::Instance->CurrNum(), 1));
    EXPECT_EQ(engine::Settings::GetInt("CellBuildCount"), cellBuilds + 1);  // the prison built a cell
    EXPECT_FALSE(Pressable());
    // The result of this click is ignored on purpose: what counts is that pressing the disabled
    // button changes neither the level nor the wallet.
    driver.Click(UpgradeButton());
    EXPECT_EQ(gd().GetLvOfCeil(), 1);
    EXPECT_EQ(Wallet(), 2);
}

// Starts one dollar short, reaches the exact price, then drops below it again, so the exact price
// must be enough. No frame runs between a change and its check: the button has to react to the
// wallet change itself, not to a later update.
TEST_F(CeilPanelTest, TheButtonFollowsTheWalletAtThePriceWithoutItsFraction) {
    SetWallet(PriceAt(0) - 1);
    Open();
    EXPECT_FALSE(Pressable());
    gd().AddPlayerDollars(1);
    EXPECT_TRUE(Pressable());
    gd().AddPlayerDollars(-1);
    EXPECT_FALSE(Pressable());
}

TEST_F(CeilPanelTest, TheLastLevelIsOfferedAndThenTheCompleteMarkShows) {
    // Stored level 30 is "Level 31/32", the last with a level left to buy. It is set before Open
    // so that the panel starts from it; the purchase then leads to 31, the top.
    gd().data.ceilLv = 30;
    SetWallet(PriceAt(30));
    Open();
    EXPECT_EQ(Text("Ceil/txt_ceilLv"), "Level 31/32");
    ASSERT_TRUE(Shown(UpgradeButton()));
    ASSERT_TRUE(driver.Click(UpgradeButton()));
    EXPECT_EQ(gd().GetLvOfCeil(), 31);
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(Text("Ceil/txt_ceilLv"), "Level 32/32");
    EXPECT_FALSE(Shown(UpgradeButton()));
    EXPECT_TRUE(Shown(In("CeilPanel", "Ceil/go_sj_complete")));
    gd().AddPlayerDollars(BigInteger("1000000000000"));  // no price is read past the table
    EXPECT_FALSE(Shown(UpgradeButton()));
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(CeilPanelTest, OccupancyAndTheQueueWarningFollowThePrison) {
    Open();
    PrisonerMgr::Instance->SetCurrNum(5);
    // The 99 sent along differs from the 5 set in the manager, so the text reveals which of the
    // two the panel used.
    EventCenter::Broadcast<int>(EventDefine::CellPrisonerCountChange, 99);  // the manager's count is shown
    EXPECT_EQ(Text("Ceil/txt_renshu"), Occupancy(5, 0));

    struct Case {
        EventDefine event;
        bool tipShown;
    };
    // The warning event comes twice in a row, so a panel that toggled the tip instead of showing
    // it would fail at the second. The last event must hide it.
    for (const Case c : {Case{EventDefine::PrisonerLineUpThanCount, true}, Case{EventDefine::PrisonerLineUpThanCount, true},
                         Case{EventDefine::PrisonerLineUpNotThanCount, false}}) {
        EventCenter::Broadcast(c.event);
        EXPECT_EQ(Shown(In("CeilPanel", "Tip")), c.tipShown);
    }
}

TEST_F(CeilPanelTest, HandsTheTutorialFromItsSeventhStepToTheEighth) {
    RegisterProbe("UI/Guide/GuidePanel8");
    // The reference turns false once the object is destroyed, which is how the test sees that
    // opening the panel removed step 7.
    engine::Ref<engine::GameObject> step7 = GuideStepStandIn("GuidePanel7");
    Open();
    EXPECT_EQ(engine::Analytics::Count("63jv8b"), 1u);
    EXPECT_FALSE(step7);
    EXPECT_EQ(PanelsOn("System"), std::vector<std::string>({"UI/Guide/GuidePanel8"}));

    ASSERT_TRUE(driver.Click(In("CeilPanel", "btn_close")));
    EXPECT_EQ(Panel("CeilPanel"), nullptr);
    // The panel was closed first, so this is a real second opening. With step 7 gone it must not
    // report the hand-over again, and the count stays at 1.
    Open();
    EXPECT_EQ(engine::Analytics::Count("63jv8b"), 1u);
}

}  // namespace
