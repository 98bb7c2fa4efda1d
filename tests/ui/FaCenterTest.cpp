// The prison centre's line page: a new player who skipped the tutorial opens it from the display
// and builds line 1; the rows follow the wallet and the lines built.
#include <gtest/gtest.h>

#include <string>

#include "economy/ProductLineConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiGame.h"
#include "ui/centre/FaCenter.h"
#include "ui/centre/PlItemGrid.h"

namespace {

class FaCenterTest : public UiGame {
protected:
    void Open() {
        ASSERT_NE(OpenCentreFrom("PLBuildIcon"), nullptr);
        page = InCentre("fa_tab")->GetComponent<FaCenter>();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->scrollContent->childCount(), 11);
    }
    engine::GameObject* Row(int line) { return page->scrollContent->GetChild(line)->gameObject(); }
    engine::GameObject* Part(int line, const std::string& path) { return UiDriver::Find(Row(line)->transform(), path); }
    bool BuildUsable(int line) {
        engine::GameObject* b = Part(line, "btn_jz");
        return Shown(b) && b->GetComponent<engine::Button>()->interactable;
    }
    bool Built(int line) { return Shown(Part(line, "img_complete")) && !Shown(Part(line, "btn_jz")); }
    static BigInteger Price(int line) { return BigFromDouble(ProductLineConfig::lines()[static_cast<size_t>(line)].unlockCoin); }
    // Presses the row's build button and waits past the build's delay.
    void PressBuild(int line) { EXPECT_TRUE(ui.Click(Part(line, "btn_jz"))) << line; }
    void WaitForBuild() { h.StepSeconds(0.4); }

    FaCenter* page = nullptr;
};

TEST_F(FaCenterTest, ANewPlayerBuildsLineOneFromTheCentre) {
    Open();
    // Line 0 is built; line 1 costs more than the 100 in the wallet; line 2 waits for line 1;
    // line 3 waits for a renovation, which comes before the previous-line rule.
    EXPECT_TRUE(Built(0));
    EXPECT_FALSE(BuildUsable(1));
    EXPECT_EQ(page->statesOfLines[1], E_PL_STATE::E_MONEY_SHORT);
    EXPECT_EQ(UiDriver::TextOf(Part(1, "txt_plname")), ProductLineConfig::GetProductLineName(1, 0));
    EXPECT_TRUE(Shown(Part(2, "tipBuild")));
    EXPECT_EQ(UiDriver::TextOf(Part(2, "tipBuild/txt_tipbuild")), "Need to build one");
    EXPECT_TRUE(Shown(Part(3, "tipConstruct")));
    EXPECT_FALSE(Shown(Part(3, "tipBuild")));
    EXPECT_EQ(UiDriver::TextOf(Part(3, "tipConstruct/txt_tipconstruct")), "Need to renovate jail");
    PressBuild(1);  // a disabled button swallows the press
    WaitForBuild();
    EXPECT_FALSE(pl().IsProductLineAlreadyBuild(1));

    // Income lifts the wallet to the price while the page is open: the row becomes usable.
    const BigInteger price = Price(1);
    SetWallet(price - 1);
    EXPECT_FALSE(BuildUsable(1));
    gd().AddPlayerDollars(1);
    EXPECT_TRUE(BuildUsable(1));

    // Two presses within the delay build once and pay once.
    PressBuild(1);
    PressBuild(1);
    EXPECT_FALSE(pl().IsProductLineAlreadyBuild(1));  // the glow plays first
    WaitForBuild();
    ASSERT_TRUE(pl().IsProductLineAlreadyBuild(1));
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(pl().GetLvOfLine(1), 0);
    EXPECT_EQ(pl().GetNumOfLine(1), 1);
    EXPECT_TRUE(Built(1));
    EXPECT_TRUE(UiDriver::Find(Hud("ResearchIcon"))->activeSelf());
    // Row 2 no longer waits for line 1; the wallet is now short of its price.
    EXPECT_FALSE(Shown(Part(2, "tipBuild")));
    EXPECT_EQ(page->statesOfLines[2], E_PL_STATE::E_MONEY_SHORT);
    EXPECT_FALSE(BuildUsable(2));
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(FaCenterTest, ABuildTheWalletNoLongerCoversOrAClosedCentreChargesNothing) {
    SetWallet(Price(1));
    Open();
    ASSERT_TRUE(BuildUsable(1));
    // The wallet falls below the price: the row stays usable, and the press builds nothing.
    gd().AddPlayerDollars(-1);
    EXPECT_TRUE(BuildUsable(1));
    PressBuild(1);
    WaitForBuild();
    EXPECT_FALSE(pl().IsProductLineAlreadyBuild(1));
    EXPECT_EQ(Wallet(), Price(1) - 1);
    EXPECT_FALSE(Row(1)->GetComponent<PlItemGrid>()->frozen);

    // Closed before the delay is up: the pending build goes with the row.
    gd().AddPlayerDollars(1);
    PressBuild(1);
    ASSERT_TRUE(ui.Click(InCentre("btn_close")));
    WaitForBuild();
    EXPECT_EQ(Centre(), nullptr);
    EXPECT_FALSE(pl().IsProductLineAlreadyBuild(1));
    EXPECT_EQ(Wallet(), Price(1));
}

TEST_F(FaCenterTest, OnlyBuiltRowsOpenTheirLineAndCloseTheCentre) {
    Open();
    ui.Click(Row(1));  // not built: the row takes no click
    EXPECT_NE(Centre(), nullptr);
    EXPECT_TRUE(ui.Click(Row(0)));
    EXPECT_EQ(Centre(), nullptr);

    // The row opened line 0's own panel, whose level button buys the next level.
    h.Step(2);
    engine::GameObject* panel = engine::GameObject::FindWithTag("PLinePanel");
    ASSERT_NE(panel, nullptr);
    SetWallet(BigInteger(1000));
    h.Step(1);
    const int level = pl().GetLvOfLine(0);
    EXPECT_TRUE(ui.Click(UiDriver::Find(panel->transform(), "Board/go_ptTab/LvBlock/go_lv_BtnSJ")));
    EXPECT_EQ(pl().GetLvOfLine(0), level + 1);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace
