// The renovation panel in the real game: its pages by renovation level, the arrows, and a
// renovation from the buy button to the reloaded scene. The price, the end of a running
// double-prisoner boost and the renovation come together, after the panel has darkened, so a
// panel closed before then costs nothing and ends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BigData.h"
#include "core/PageView.h"
#include "core/UIManager.h"
#include "economy/JailConfig.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/RewardGame.h"
#include "ui/boosts/TransportPrisonerTime.h"
#include "ui/panels/RebuildItemGrid.h"

namespace uitest {
namespace {

const std::string kPanel = "RebuildPanel/bg/";
const auto& Rows() { return JailConfig::reConstructConfig(); }

class RebuildPanelTest : public RewardGame {
protected:
    void SetUp() override { Boot(); }
    void SetLevel(int a) { GameDataMgr::Instance->data.jailItem->jailConstructLv = a; }
    bool OpenPanel() {
        if (!Open("RebuildPanel")) return false;
        h.Step(2);  // the view's start step, then its page
        return true;
    }
    static std::vector<engine::Transform*> Pages() {
        return UiDriver::Find(Mid(kPanel + "PageView/scorllContent"))->transform()->children();
    }
    static RebuildItemGrid* Page(int i) { return Pages()[static_cast<size_t>(i)]->gameObject()->GetComponent<RebuildItemGrid>(); }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }
    static bool ArrowShown(const char* arrow) { return UiDriver::Find(Mid(kPanel + arrow))->activeSelf(); }
    static PageView* View() { return UiDriver::Find(Mid(kPanel + "PageView"))->GetComponent<PageView>(); }
    static bool DotOn(int i) {
        return UiDriver::Find(Mid(kPanel + "toggleList"))->transform()->children()[static_cast<size_t>(i)]
            ->gameObject()->GetComponent<engine::Toggle>()->isOn();
    }
    static engine::Button* BuyButton(int page) { return Page(page)->go_btn_jz->GetComponent<engine::Button>(); }
    static TransportPrisonerTime* DoublePrisoners() { return TransportPrisonerTime::Find(function_Type::yunshuqiufan); }

    // A double-prisoner boost started from its icon by a watched video.
    void StartDoublePrisoners() {
        h.StepSeconds(59.5);
        ASSERT_TRUE(Click("UIRoot/Bot/MainPanel/TopIcons/yunshuqiufan"));
        for (int frames = 0; frames < 20 && !PanelNamed("transportPrisoner"); ++frames) h.Step();
        h.Step();
        ASSERT_TRUE(Click(Mid("transportPrisoner/bg/btn_ads")));
        WaitForAnswer();
        ASSERT_EQ(heard.prisonCountRaise, 1);
        ASSERT_GT(DoublePrisoners()->realdoubleTime, 100);
    }
    // Opens the panel with the price of the next stage in the wallet and shows its page.
    void OpenOnTheNextStage() {
        GameDataMgr::Instance->SetPlayerDollars(BigFromDouble(Rows()[1].reConstructCost));
        ASSERT_TRUE(OpenPanel());
        ASSERT_TRUE(Click(Mid(kPanel + "go_RightButton")));
        h.StepSeconds(0.3);  // the view glides to the page
        ASSERT_TRUE(BuyButton(1)->interactable);
        heard.walletSteps.clear();
    }
};

struct LevelCase {
    int level;
    int pages;
};

TEST_F(RebuildPanelTest, ThePagesFollowTheRenovationLevel) {
    for (LevelCase c : {LevelCase{0, 3}, LevelCase{4, 7}, LevelCase{5, 7}}) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        ASSERT_TRUE(OpenPanel());
        EXPECT_EQ(UiDriver::TextOf(Mid(kPanel + "txt_title")), "Renovate");
        ASSERT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(static_cast<int>(UiDriver::Find(Mid(kPanel + "toggleList"))->transform()->children().size()), c.pages);
        for (int i = 0; i < c.pages; ++i) {
            SCOPED_TRACE(i);
            RebuildItemGrid* page = Page(i);
            const bool done = i <= c.level;
            const bool next = i == c.level + 1 && i != RebuildItemGrid::kTeaserIndex;
            EXPECT_EQ(Shown(page->go_complete), done);
            EXPECT_EQ(Shown(page->go_btn_jz), next);
            EXPECT_EQ(Shown(page->go_shouyi), done || next);
            const JailReConstructConfig& shown = Rows()[static_cast<size_t>(done || next ? i : RebuildItemGrid::kTeaserIndex)];
            EXPECT_EQ(page->txt_title->text, shown.title[0]);
            EXPECT_EQ(page->jailImage->sprite, page->jailSprArr[static_cast<size_t>(done || next ? i : RebuildItemGrid::kTeaserIndex)]);
            if (next) {
                EXPECT_EQ(page->cost, Rows()[static_cast<size_t>(i)].reConstructCost);
                EXPECT_EQ(page->txt_cost->text, BigData::FormatBigInteger(BigFromDouble(page->cost), true));
                EXPECT_EQ(page->txt_shouyi->text, "X" + std::to_string(Rows()[static_cast<size_t>(i)].rewardAdditionRatio));
            }
        }
        // The view opens on the stage reached.
        EXPECT_EQ(View()->currentPageIndex, c.level);
        EXPECT_TRUE(DotOn(c.level));
        EXPECT_EQ(ArrowShown("go_LeftButton"), c.level > 0);
        EXPECT_EQ(ArrowShown("go_RightButton"), c.level < c.pages - 1);
        ASSERT_TRUE(Click(Mid(kPanel + "btn_close")));
        EXPECT_EQ(PanelNamed("RebuildPanel"), nullptr);
    }
}

TEST_F(RebuildPanelTest, TheArrowsStepThroughThePagesAndTheBuyButtonFollowsTheWallet) {
    GameDataMgr::Instance->SetPlayerDollars(0);
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(Click(Mid(kPanel + "go_RightButton")));
    h.StepSeconds(0.3);
    EXPECT_EQ(View()->currentPageIndex, 1);
    EXPECT_TRUE(DotOn(1));
    EXPECT_TRUE(ArrowShown("go_LeftButton"));
    EXPECT_TRUE(ArrowShown("go_RightButton"));
    EXPECT_FALSE(BuyButton(1)->interactable);
    Click(BuyButton(1)->gameObject());
    h.StepSeconds(1.5);
    EXPECT_FALSE(Page(1)->frozen);
    EXPECT_EQ(GameDataMgr::Instance->GetJailConstructLv(), 0) << "a disabled button buys nothing";

    GameDataMgr::Instance->SetPlayerDollars(BigFromDouble(Rows()[1].reConstructCost));
    EXPECT_TRUE(BuyButton(1)->interactable);
    GameDataMgr::Instance->AddPlayerDollars(-1);
    EXPECT_FALSE(BuyButton(1)->interactable);

    ASSERT_TRUE(Click(Mid(kPanel + "go_RightButton")));
    h.StepSeconds(0.3);
    EXPECT_EQ(View()->currentPageIndex, 2);
    EXPECT_FALSE(ArrowShown("go_RightButton"));
    ASSERT_TRUE(Click(Mid(kPanel + "go_LeftButton")));
    ASSERT_TRUE(Click(Mid(kPanel + "go_LeftButton")));
    h.StepSeconds(0.3);
    EXPECT_EQ(View()->currentPageIndex, 0);
    EXPECT_FALSE(ArrowShown("go_LeftButton"));
}

// The view shows one card: the next one, beside it, neither takes a tap there nor buys.
TEST_F(RebuildPanelTest, ACardBesideTheViewTakesNoTap) {
    GameDataMgr::Instance->SetPlayerDollars(BigFromDouble(Rows()[1].reConstructCost));
    ASSERT_TRUE(OpenPanel());
    ASSERT_EQ(View()->currentPageIndex, 0);
    const engine::Rect view = UiDriver::ScreenRect(UiDriver::Find(Mid(kPanel + "PageView")));
    const glm::vec2 buy = UiDriver::Center(BuyButton(1)->gameObject());
    ASSERT_FALSE(view.Contains(buy));
    ASSERT_TRUE(BuyButton(1)->interactable);
    engine::GameObject* hit = UiDriver::TopHit(buy);
    EXPECT_TRUE(!hit || !hit->transform()->IsChildOf(Pages()[1]));
    UiDriver(h).TapAt(buy);
    h.StepSeconds(1.5);
    EXPECT_FALSE(Page(1)->frozen);
    EXPECT_EQ(GameDataMgr::Instance->GetJailConstructLv(), 0);
}

// Pressed twice while a double-prisoner boost runs: one payment, with the end of the boost and
// the renovation, once the panel has darkened; 4.6 s later the game scene is built again at the
// new level and shows the renovation tip.
TEST_F(RebuildPanelTest, ARenovationFromThePanelToTheReloadedScene) {
    StartDoublePrisoners();
    OpenOnTheNextStage();
    const BigInteger price = BigFromDouble(Rows()[1].reConstructCost);
    ASSERT_TRUE(Click(BuyButton(1)->gameObject()));
    Click(BuyButton(1)->gameObject());  // within 0.34 s: ignored
    h.StepSeconds(0.34 + 0.7 - 0.2);
    EXPECT_TRUE(UiDriver::Find(Mid("RebuildPanel/mask"))->activeSelf());
    EXPECT_EQ(PaidTimes(-price), 0) << "not before the renovation";
    EXPECT_EQ(heard.prisonCountNor, 0);
    EXPECT_EQ(GameDataMgr::Instance->GetJailConstructLv(), 0);

    h.StepSeconds(0.3);
    EXPECT_EQ(PaidTimes(-price), 1);
    EXPECT_EQ(GameDataMgr::Instance->GetJailConstructLv(), 1);
    EXPECT_LE(DoublePrisoners()->realdoubleTime, 0) << "ended with the renovation";
    h.Step(2);
    EXPECT_EQ(heard.prisonCountNor, 1);
    EXPECT_EQ(PanelNamed("RebuildPanel"), nullptr);

    h.StepSeconds(4.6 + 0.5);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
    ASSERT_NE(UIManager::Instance, nullptr);
    h.Step();
    EXPECT_EQ(GameDataMgr::Instance->GetJailConstructLv(), 1) << "read back by the new scene";
    EXPECT_TRUE(UIManager::Instance->ReConstructTip->activeSelf());
    EXPECT_EQ(UIManager::Instance->txt_rtip2->text, "x" + std::to_string(Rows()[1].rewardAdditionRatio));
    EXPECT_EQ(UnexpectedErrors(), 0u) << h.LogText();
}

// Closed within 0.34 s of the press: nothing paid, no renovation, and the running boost runs on.
TEST_F(RebuildPanelTest, ClosingBeforeTheRenovationEndsNothing) {
    StartDoublePrisoners();
    OpenOnTheNextStage();
    const BigInteger price = BigFromDouble(Rows()[1].reConstructCost);
    ASSERT_TRUE(Click(BuyButton(1)->gameObject()));
    ASSERT_TRUE(Click(Mid(kPanel + "btn_close")));
    h.StepSeconds(2);
    EXPECT_EQ(PanelNamed("RebuildPanel"), nullptr);
    EXPECT_EQ(PaidTimes(-price), 0);
    EXPECT_EQ(GameDataMgr::Instance->GetJailConstructLv(), 0);
    EXPECT_EQ(heard.prisonCountNor, 0);
    EXPECT_GT(DoublePrisoners()->realdoubleTime, 90);
    EXPECT_EQ(DoublePrisoners()->turnoffLater, TransportPrisoner_Type::stay_now);
}

}  // namespace
}  // namespace uitest
