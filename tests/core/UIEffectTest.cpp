// The shared effects built for the game scene: the floating tip, the bursts and the line pictures.
#include <gtest/gtest.h>

#include <set>

#include "content/SharedWidgets.h"
#include "core/AudioMgr.h"
#include "core/UIEffect.h"
#include "core/UIManager.h"
#include "core/UIResMgr.h"
#include "core/Zhuangchang_GZ.h"
#include "economy/GameDataMgr.h"
#include "engine/Settings.h"
#include "engine/ui/Canvas.h"
#include "economy/ProductLineConfig.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiFixture.h"

namespace {

// Builds the shared widgets on a bare canvas, without the game scene, and hands the tests the
// UIEffect and its tip. The helpers read the tip's local position and the objects' own active
// flags, so the results do not depend on where the canvas stands.
class SharedEffectsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // Registered so that the bursts' sound can be loaded; the burst test counts the sources
        // that hold this clip.
        engine::Resources::RegisterAsset("Music/baoQian", std::make_shared<engine::AudioClip>("baoQian", 1.2f));
        engine::GameObject* canvas = uitest::MakeCanvas("Canvas");
        BuildSharedWidgets(canvas->transform());
        h.Step(1);
        fx = UIEffect::Instance;
        // A fatal failure in SetUp keeps the test body from running, so the tests may use fx and
        // tip without checking them again.
        ASSERT_NE(fx, nullptr);
        tip = fx->Tip.get();
        ASSERT_NE(tip, nullptr);
    }

    float TipY() const { return tip->localPosition.y; }
    bool TipShown() const { return tip->gameObject()->activeSelf(); }
    bool GlowShown() const { return tip->Find("fx_ui_xiaoxitishi")->gameObject()->activeSelf(); }

    UIEffect* fx = nullptr;
    engine::Transform* tip = nullptr;
};

// Both times count from the latest ShowTip: the rise is over after about 1 s and the tip is hidden
// after about 2 s.
TEST_F(SharedEffectsTest, SecondTipReplacesTheFirstAndRestartsTheRise) {
    EXPECT_FALSE(TipShown());

    fx->ShowTip("first", true, 0, 0);
    EXPECT_TRUE(TipShown());
    EXPECT_TRUE(GlowShown());
    h.StepSeconds(0.5);
    // Kept as the yardstick for the second tip, so the test need not know the curve of the rise.
    const float halfway = TipY();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, UIEffect::RiseHeight);

    fx->ShowTip("second", false, 0, 0);
    EXPECT_EQ(fx->txt_tip->text, "second");
    EXPECT_FALSE(GlowShown());
    EXPECT_FLOAT_EQ(TipY(), 0.0f);  // back at the start of the rise
    h.StepSeconds(0.5);
    // The same 0.5 s after its own start gives the same height; a rise carried on from the first
    // tip would stand higher.
    EXPECT_NEAR(TipY(), halfway, 0.01f);
    h.StepSeconds(0.6);  // 1.1 s after the second tip: risen all the way, still shown
    EXPECT_FLOAT_EQ(TipY(), UIEffect::RiseHeight);
    EXPECT_TRUE(TipShown());
    h.StepSeconds(0.8);  // 1.9 s: the first tip would have gone 0.4 s ago
    EXPECT_TRUE(TipShown());
    h.StepSeconds(0.2);  // 2.1 s
    EXPECT_FALSE(TipShown());
    // Hiding also clears the offset left by the rise.
    EXPECT_EQ(tip->localPosition, glm::vec3(0.0f));
}

TEST_F(SharedEffectsTest, EachTipRisesFromItsOwnPlace) {
    fx->ShowTip("No ads", true, 0, 450);
    EXPECT_EQ(tip->localPosition, glm::vec3(0.0f, 450.0f, 0.0f));
    h.StepSeconds(1.05);
    // The rise is added to the y given to ShowTip, and 1.05 s is just past its end.
    EXPECT_FLOAT_EQ(TipY(), 450.0f + UIEffect::RiseHeight);

    // A tip at the centre after one placed higher starts at the centre, not at the earlier place.
    fx->ShowTip("Done", true, 0, 0);
    EXPECT_FLOAT_EQ(TipY(), 0.0f);
    h.StepSeconds(1.05);
    EXPECT_FLOAT_EQ(TipY(), UIEffect::RiseHeight);
    // 1.05 + 1.0 = 2.05 s, just past the time at which the tip hides.
    h.StepSeconds(1.0);
    EXPECT_FALSE(TipShown());
}

TEST_F(SharedEffectsTest, BurstsRestartTheirParticlesWithTheSound) {
    auto* dollars = fx->go_bomb_dollar_glow->GetComponent<engine::ParticleSystem>();
    auto* diamonds = fx->go_bomb_diamond_glow->GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(dollars->isPlaying());

    fx->PlayBombDollarsEffect();
    EXPECT_TRUE(dollars->isPlaying());
    // One stop already at the first burst: the particles are stopped before they are played, even
    // when idle.
    EXPECT_EQ(dollars->stopCount, 1);
    EXPECT_EQ(dollars->playCount, 1);
    EXPECT_EQ(diamonds->playCount, 0);

    h.Step(2);
    fx->PlayBombDollarsEffect();  // while still playing: stopped and played again
    EXPECT_EQ(dollars->playCount, 2);
    // They would count as playing with or without a restart; the time back at 0 shows that they
    // began again.
    EXPECT_FLOAT_EQ(dollars->time(), 0.0f);

    fx->PlayBombDiamondEffect();
    EXPECT_TRUE(diamonds->isPlaying());
    EXPECT_EQ(diamonds->playCount, 1);

    h.Step(6);  // the clip loads in the background
    int heard = 0;
    for (const auto& source : AudioMgr::getInstance()->soundList)
        if (source && source->clip && source->clip->DisplayName() == "baoQian") ++heard;
    // Two dollar bursts and one of diamonds: restarting the particles does not take away the
    // earlier sound.
    EXPECT_EQ(heard, 3);
}

TEST_F(SharedEffectsTest, LinePicturesCoverEveryLookAndLevel) {
    UIResMgr* res = UIResMgr::Instance;
    ASSERT_NE(res, nullptr);
    const int looks[UIResMgr::LineCount] = {10, 10, 6, 10, 10, 6, 10, 10, 6, 10, 6};
    // One set serves all lines, so a picture used twice, even by two lines or as both look and
    // icon, makes the insert report false.
    std::set<const engine::Sprite*> seen;
    for (int line = 0; line < UIResMgr::LineCount; ++line) {
        SCOPED_TRACE(line);
        for (int look = 0; look < looks[line]; ++look) {
            auto sprite = res->GetSkinSprite(line, look);
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(seen.insert(sprite.get()).second);
        }
        // The number of looks is also the first index past the end, so a line with more looks than
        // listed fails here.
        EXPECT_EQ(res->GetSkinSprite(line, looks[line]), nullptr);
        ASSERT_NE(res->GetLineIcon(line), nullptr);
        EXPECT_TRUE(seen.insert(res->GetLineIcon(line).get()).second);
        // The lookup by level must pick the same picture as going through ProductLineConfig's
        // index by hand.
        for (int lv : {0, 1, 24, 99, 199, 399, 999})
            EXPECT_EQ(UIResMgr::GetSkinSpriteForLevel(line, lv),
                      res->GetSkinSprite(line, ProductLineConfig::GetSkinIndex(line, lv)));
    }
    EXPECT_EQ(res->GetLineIcon(UIResMgr::LineCount), nullptr);
    EXPECT_EQ(res->GetSkinSprite(-1, 0), nullptr);
    // The top level of a special line shows its sixth look.
    EXPECT_EQ(UIResMgr::GetSkinSpriteForLevel(2, 999), res->GetSkinSprite(2, 5));
}

// The game scene carries the effects above its panels and opens the renovation transition by path.
TEST(GameSceneWidgetsTest, EffectsAndTransitionAreThere) {
    Harness h;
    // Stored before the load, because the manager takes its language from this key when the scene
    // starts.
    engine::Settings::SetInt("AppLanguage", 1);
    h.LoadScene("Game");
    h.Step(1);
    ASSERT_NE(UIEffect::Instance, nullptr);
    ASSERT_NE(UIResMgr::Instance, nullptr);
    ASSERT_NE(UIManager::Instance, nullptr);
    EXPECT_NE(UIResMgr::GetSkinSpriteForLevel(10, 0), nullptr);

    auto* effects = UIEffect::Instance->gameObject()->GetComponent<engine::Canvas>();
    auto* system = UIManager::Instance->system->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_TRUE(effects && system);
    // Tips have to be drawn over panels on the system layer, so the effects need the higher order.
    EXPECT_GT(effects->effectiveSortingOrder(), system->effectiveSortingOrder());

    UIEffect::Instance->ShowTip("Double Revenue is now in effect!", true, 0, 450);
    h.Step(1);
    EXPECT_TRUE(UIEffect::Instance->Tip->gameObject()->activeSelf());

    // The last argument takes the path as it stands; without it the manager looks for the name
    // under UI/.
    engine::GameObject* transition =
        UIManager::Instance->ShowPanelSync(GameDataMgr::ReconstructTransitionPath, E_UI_Layer::System, true);
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->transform()->parent(), UIManager::Instance->system);
    // The transition gets a frame to start before its current animation is read.
    h.Step(1);
    auto* z = transition->GetComponent<Zhuangchang_GZ>();
    ASSERT_NE(z, nullptr);
    auto entry = z->sg->animationState().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName, "add");
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace
