// The heads-up display in the real game scene: what it shows of the economy's broadcasts, its hint
// icons, the task icon's pulse, the salesman countdown, the laboratory icon and the buttons that
// open the panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "economy/ProductLineConfig.h"
#include "engine/Analytics.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiGame.h"
#include "ui/centre/JailCenter.h"

namespace {

class MainPanelTest : public UiGame {
protected:
    engine::Sprite* Picture(const engine::Ref<engine::GameObject>& icon) {
        return icon->GetComponent<engine::Image>()->sprite.get();
    }
};

TEST_F(MainPanelTest, ShowsTheWalletTheIncomePerMinuteAndTheDiamondsAsTheEconomySendsThem) {
    EXPECT_EQ(engine::Analytics::Count("kbh839"), 1u);  // reported once, at the start
    EXPECT_EQ(UiDriver::TextOf("UIRoot/Top/MainPanelTop/txt_dollars"), "100");
    // Line 0, built by the skip, earns 60 a minute.
    EXPECT_EQ(UiDriver::TextOf("UIRoot/Top/MainPanelTop/txt_dollarPerMin"), "60/60");

    // Money text shortened with its last digit cut, never rounded up.
    struct Wallet {
        const char* amount;
        const char* shown;
    };
    for (const Wallet& c : {Wallet{"999", "999"}, Wallet{"12345", "12.34K"}, Wallet{"999999", "999.9K"},
                            Wallet{"123456789", "123.4M"}, Wallet{"2500000000000000", "2.5AA"}}) {
        SetWallet(BigInteger(c.amount));
        EXPECT_EQ(hud().txt_dollars->text, c.shown) << c.amount;
    }
    struct PerMinute {
        double perMin;
        const char* shown;
    };
    for (const PerMinute& c : {PerMinute{1234.9, "1.234K/60"}, PerMinute{59.99, "59/60"}, PerMinute{0.0, "0/60"}}) {
        EventCenter::Broadcast<double>(EventDefine::PlayerDollarsPerMinChange, c.perMin);
        EXPECT_EQ(hud().txt_dollarPerMin->text, c.shown) << c.perMin;
    }
    gd().AddPlayerDiamonds(42);
    EXPECT_EQ(hud().txt_diamonds->text, "42");
    gd().AddPlayerDiamonds(-50);
    EXPECT_EQ(hud().txt_diamonds->text, "-8");
}

TEST_F(MainPanelTest, HintIconsFollowThePrisonsEvents) {
    // Queues at the lines light the line icon, and back.
    EventCenter::Broadcast(EventDefine::ProLineWaitCountGT10);
    EXPECT_EQ(Picture(hud().PLBuildIcon), hud().spr_pl_icon_enh.get());
    EventCenter::Broadcast(EventDefine::ProLineWaitCountEQ10);
    EXPECT_EQ(Picture(hud().PLBuildIcon), hud().spr_pl_icon_nor.get());

    // The marketing icon is never lit in the display's first 2 s, nor before the tutorial is done.
    h.StepSeconds(1.9 - hud().utime);
    EventCenter::Broadcast(EventDefine::PLTotalDoubleThanPrisoner);
    EXPECT_EQ(Picture(hud().YinXiaoIcon), hud().spr_yx_icon_nor.get());
    h.StepSeconds(0.15);
    engine::Settings::DeleteKey("UserGuideComplete");
    EventCenter::Broadcast(EventDefine::PLTotalDoubleThanPrisoner);
    EXPECT_EQ(Picture(hud().YinXiaoIcon), hud().spr_yx_icon_nor.get());
    engine::Settings::SetInt("UserGuideComplete", 1);
    EventCenter::Broadcast(EventDefine::PLTotalDoubleThanPrisoner);
    EXPECT_EQ(Picture(hud().YinXiaoIcon), hud().spr_yx_icon_enh.get());
    EventCenter::Broadcast(EventDefine::PLTotalNotDoubleThanPrisoner);
    EXPECT_EQ(Picture(hud().YinXiaoIcon), hud().spr_yx_icon_nor.get());

    // The queue alarm sounds once per showing of its icon.
    engine::GameObject* alarm = UiDriver::Find(Hud("XiaoLianIcon"));
    EXPECT_FALSE(alarm->activeSelf());
    EventCenter::Broadcast(EventDefine::PrisonerLineUpThanCount);
    EventCenter::Broadcast(EventDefine::PrisonerLineUpThanCount);
    h.Step(5);  // the clip arrives
    EXPECT_TRUE(alarm->activeSelf());
    EXPECT_EQ(engine::AudioSource::PlayedCount("alarm"), 1);
    EventCenter::Broadcast(EventDefine::PrisonerLineUpNotThanCount);
    EXPECT_FALSE(alarm->activeSelf());
    EventCenter::Broadcast(EventDefine::PrisonerLineUpThanCount);
    h.Step(5);
    EXPECT_EQ(engine::AudioSource::PlayedCount("alarm"), 2);
}

TEST_F(MainPanelTest, TheTaskIconPulsesWhileATaskCanBeClaimed) {
    engine::Transform* icon = hud().TaskIcon->transform();
    EXPECT_EQ(Picture(hud().TaskIcon), hud().spr_task_icon_nor.get());
    // Task 2 asks for two vending-machine collections: the display's vending button counts them.
    ASSERT_TRUE(ui.Click(Hud("btn_vend")));
    EXPECT_EQ(Picture(hud().TaskIcon), hud().spr_task_icon_nor.get());
    ASSERT_TRUE(ui.Click(Hud("btn_vend")));
    EXPECT_EQ(Picture(hud().TaskIcon), hud().spr_task_icon_enh.get());
    h.StepSeconds(0.15);
    EXPECT_GT(icon->localScale.x, 1.0f);
    EXPECT_LT(icon->localScale.x, 1.05f);
    EXPECT_EQ(icon->localScale.z, 1.0f);
    float widest = 1.0f;
    for (int frame = 0; frame < 36; ++frame) {  // 1.2 s: out and back twice
        h.Step();
        widest = std::max(widest, icon->localScale.x);
    }
    EXPECT_NEAR(widest, 1.05f, 0.002f);

    // The task panel claims it: no other task can be claimed, so the icon rests plain at its size.
    gd().data.taskLinquList.push_back(2);
    gd().data.curTasks[2] = -1;
    gd().bFetchState = false;
    EventCenter::Broadcast(EventDefine::OneTaskAwardFetched);
    EXPECT_EQ(Picture(hud().TaskIcon), hud().spr_task_icon_nor.get());
    EXPECT_EQ(icon->localScale, glm::vec3(1.0f));
    h.StepSeconds(0.5);
    EXPECT_EQ(icon->localScale, glm::vec3(1.0f));
}

TEST_F(MainPanelTest, TheSalesmanShowsTenSecondsAfterTheStartAndARestartReplacesTheCountdown) {
    engine::GameObject* sale = UiDriver::Find(Hud("SaleIcon"));
    const double sinceStart = hud().utime;
    h.StepSeconds(9.9 - sinceStart);
    EXPECT_FALSE(sale->activeSelf());
    h.StepSeconds(0.2);
    EXPECT_TRUE(sale->activeSelf());

    hud().ResetSaleAdsTime(30);
    EXPECT_FALSE(sale->activeSelf());
    h.StepSeconds(10);
    hud().ResetSaleAdsTime(30);  // while the first is still running
    h.StepSeconds(29.9);
    EXPECT_FALSE(sale->activeSelf());  // not 30 s after the first call
    h.StepSeconds(0.2);
    EXPECT_TRUE(sale->activeSelf());
}

TEST_F(MainPanelTest, TheLaboratoryIconShowsOnceASecondLineIsBuilt) {
    engine::GameObject* lab = UiDriver::Find(Hud("ResearchIcon"));
    EXPECT_FALSE(lab->activeSelf());  // one line at the start step
    gd().AddPlayerDollars(BigFromDouble(ProductLineConfig::lines()[1].unlockCoin));
    ASSERT_TRUE(pl().BuildAProductLine(1));
    EXPECT_TRUE(lab->activeSelf());

    // A returning player with two lines sees it from the start.
    h.Focus(false);
    h.Relaunch();
    h.LoadScene("Game");
    h.Step();
    ASSERT_NE(MainPanel::Instance, nullptr);
    EXPECT_TRUE(UiDriver::Find(Hud("ResearchIcon"))->activeSelf());
}

TEST_F(MainPanelTest, TheTutorialFindsTheDisplaysCanvasesAndIconsByTag) {
    engine::GameObject* bot = engine::GameObject::FindWithTag("CanvasBot");
    engine::GameObject* top = engine::GameObject::FindWithTag("CanvasTop");
    ASSERT_NE(bot, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(hud().transform()->IsChildOf(bot->transform()));
    EXPECT_TRUE(hud().txt_dollars->transform()->IsChildOf(top->transform()));
    EXPECT_EQ(engine::GameObject::FindWithTag("yinxiaoTag"), hud().YinXiaoIcon.get());
    EXPECT_EQ(engine::GameObject::FindWithTag("chanxianTag"), hud().PLBuildIcon.get());
    // The display is not a panel: with it on screen no panel counts as open.
    EXPECT_FALSE(gd().IsUIPanelExist());

    // Hidden, as the tutorial's first step does: its buttons take no tap; shown again, they do.
    bot->SetActive(false);
    top->SetActive(false);
    EXPECT_FALSE(UiDriver::Reaches(hud().PLBuildIcon.get()));
    ui.Click(Hud("PLBuildIcon"));
    h.Step(engine::Resources::LoadFrames() + 2);
    EXPECT_EQ(Centre(), nullptr);
    bot->SetActive(true);
    top->SetActive(true);
    EXPECT_NE(OpenCentreFrom("PLBuildIcon"), nullptr);
}

TEST_F(MainPanelTest, TheLineMarketingAndRevenueIconsOpenThePrisonCentreOnTheirPage) {
    struct Case {
        const char* icon;
        int page;
        const char* shown;
    };
    for (const Case& c : {Case{"PLBuildIcon", 0, "fa_tab"}, Case{"YinXiaoIcon", 1, "ja_tab"}, Case{"btn_yinshou", 2, "da_tab"}}) {
        SCOPED_TRACE(c.icon);
        JailCenter* centre = OpenCentreFrom(c.icon);
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(centre->currentTab, c.page);
        for (const char* page : {"fa_tab", "ja_tab", "da_tab"})
            EXPECT_EQ(InCentre(page)->activeSelf(), std::string(page) == c.shown) << page;
        EXPECT_TRUE(gd().IsUIPanelExist());
        ASSERT_TRUE(ui.Click(InCentre("btn_close")));
        EXPECT_EQ(Centre(), nullptr);
    }
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(MainPanelTest, TheDisplaysOtherButtonsOpenTheirPanels) {
    struct Case {
        const char* button;
        const char* panel;
        const char* layer;
    };
    const Case cases[] = {
        {"btn_setting", "UI/Setup", "Mid"},
        {"TaskIcon", "UI/TaskPanel", "Mid"},
        {"btn_adt", "UI/Adsx2Panel", "Mid"},
        {"btn_gaizao", "UI/RebuildPanel", "Mid"},
        {"btn_ceil", "UI/CeilPanel", "Mid"},
        {"btn_gate", "UI/GatePanel", "Mid"},
        {"SaleIcon", "UI/SalePanel", "Mid"},
        {"ResearchIcon", "UI/PrisonResearch", "Mid"},
        {"XiaoLianIcon", "UI/Guide/GuidePrisonQueued", "Mid"},
    };
    const int clicksBefore = engine::AudioSource::PlayedCount("btnClicked");
    int clicks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        RegisterProbe(c.panel);
        engine::GameObject* button = UiDriver::Find(Hud(c.button));
        button->SetActive(true);  // the icons shown only when due
        ASSERT_TRUE(ui.Click(button));
        ++clicks;
        h.Step(engine::Resources::LoadFrames() + 2);
        EXPECT_EQ(PanelsOn(c.layer), std::vector<std::string>{c.panel});
        for (engine::Transform* child : UiDriver::Find(std::string("UIRoot/") + c.layer)->transform()->children())
            engine::Destroy(child->gameObject());
        h.Step();
    }
    EXPECT_EQ(engine::AudioSource::PlayedCount("btnClicked") - clicksBefore, clicks);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace
