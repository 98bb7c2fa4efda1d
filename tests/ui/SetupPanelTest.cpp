// The settings panel in the game scene: the music and sound switches stored by the sound
// service, and the language drop-down that stores "AppLanguage", relabels the panel and the
// captions that follow it, and survives a restart.
#include <gtest/gtest.h>

#include "core/AudioMgr.h"
#include "core/ChangeLang.h"
#include "core/EventCenter.h"
#include "engine/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/PanelGame.h"
#include "ui/panels/SetupPanel.h"

namespace {

// Drives the open panel by object paths below "Setup". Open has to come first in a test, and again
// after a relaunch, because Press, Text and ArrowIs look inside the live panel.
class SetupPanelTest : public PanelGame {
protected:
    void Open() {
        ui().ShowPanel("Setup");  // as the heads-up display opens it, in the background
        // The panel loads in the background, so the wait is the loader's own frame count plus two.
        // A failed assertion here leaves only this helper, not the test that called it.
        h.Step(engine::Resources::LoadFrames() + 2);
        ASSERT_NE(Panel("Setup"), nullptr);
    }
    static std::string Text(const std::string& path) { return TextIn("Setup", path); }
    // Clicks, then lets a sound it asked for load and start.
    void Press(const std::string& path) {
        ASSERT_TRUE(driver.Click(In("Setup", path))) << path;
        h.Step(engine::Resources::LoadFrames() + 1);
    }
    // A running total, so a test takes the count beforehand and compares differences.
    static int Clicks() { return engine::AudioSource::PlayedCount("btnClicked"); }
    static std::vector<std::string> Captions() {
        return {Text("txt_settings"), Text("txt_AudioCtrl"), Text("txt_Music"), Text("txt_Sound"), Text("txt_language")};
    }
    static bool ArrowIs(const std::shared_ptr<engine::Sprite>& sprite) {
        // Compares the sprite pointers, so an equal-looking copy would not match.
        return In("Setup", "dropDown/Arrow")->GetComponent<engine::Image>()->sprite == sprite;
    }

public:
    // Public because the test bodies are derived classes: C++ does not let them form
    // &SetupPanelTest::OnLanguage for a protected member.
    void OnLanguage() { ++languageChanges; }
    int languageChanges = 0;
};

TEST_F(SetupPanelTest, OpensWithTheCaptionsAndTheSwitchesAsTheyStand) {
    Open();
    EXPECT_EQ(Captions(), std::vector<std::string>({"Settings", "Audio Controls", "Music", "Sound", "Language"}));
    EXPECT_EQ(Text("dropDown"), "English");
    EXPECT_TRUE(Shown(In("Setup", "btn_yinyue/yinxue_on")));
    EXPECT_FALSE(Shown(In("Setup", "btn_yinyue/yinxue_off")));
    EXPECT_TRUE(Shown(In("Setup", "btn_yinxiao/yinxiao_on")));
    EXPECT_FALSE(Shown(In("Setup", "btn_yinxiao/yinxiao_off")));
    EXPECT_EQ(SetupPanel::Instance.get(), Panel("Setup")->GetComponent<SetupPanel>());

    Press("btn_close");
    EXPECT_EQ(Panel("Setup"), nullptr);
    // The instance must be empty again once the panel is closed, not merely point at a dead one.
    EXPECT_FALSE(SetupPanel::Instance);
}

// The click is played before the switch: heard on the way off, not on the way on.
TEST_F(SetupPanelTest, TheSoundSwitchIsStoredAndClicksOnlyOnTheWayOff) {
    Open();
    struct Case {
        bool on;
        int clicks;
    };
    const int before = Clicks();
    // The sound starts on, so the first press turns it off. The expected clicks are totals since
    // `before`: off gives 1, on adds none and stays at 1, off again gives 2.
    for (const Case c : {Case{false, 1}, Case{true, 1}, Case{false, 2}}) {
        Press("btn_yinxiao");
        EXPECT_EQ(AudioMgr::getInstance()->IsSoundOn(), c.on);
        EXPECT_EQ(engine::Settings::GetInt("IsSoundOn", -1), c.on ? 1 : 0);
        EXPECT_EQ(Shown(In("Setup", "btn_yinxiao/yinxiao_on")), c.on);
        EXPECT_EQ(Shown(In("Setup", "btn_yinxiao/yinxiao_off")), !c.on);
        EXPECT_EQ(Clicks() - before, c.clicks) << "switched " << (c.on ? "on" : "off");
    }
}

TEST_F(SetupPanelTest, TheMusicSwitchIsStoredAndStopsAndRestartsTheMusic) {
    Open();
    AudioMgr* audio = AudioMgr::getInstance();
    // The music has to be playing at the start, otherwise finding it stopped after the first press
    // would prove nothing.
    ASSERT_TRUE(audio->bgMusic && audio->bgMusic->isPlaying());
    for (bool on : {false, true}) {
        Press("btn_yinyue");
        EXPECT_EQ(audio->IsMusicOn(), on);
        // The default of -1 differs from both stored values, so a switch that stored nothing fails
        // on either pass.
        EXPECT_EQ(engine::Settings::GetInt("isMusicOn", -1), on ? 1 : 0);
        EXPECT_EQ(audio->bgMusic->isPlaying(), on);
        EXPECT_EQ(Shown(In("Setup", "btn_yinyue/yinxue_on")), on);
        EXPECT_EQ(Shown(In("Setup", "btn_yinyue/yinxue_off")), !on);
    }
}

TEST_F(SetupPanelTest, ChoosingChineseStoresItRelabelsAtOnceAndIsAnnounced) {
    EventCenter::AddListener(EventDefine::LanguageSettingChange, CallBack<>(this, &SetupPanelTest::OnLanguage));
    // A caption outside the panel, on the bottom layer, shows that the change reaches other parts
    // of the interface. No text is set here; the "Closing time" expected below comes through
    // ChangeLang.
    engine::GameObject* caption = engine::GameObject::CreateUI("caption", UIManager::Instance->bot.get());
    caption->AddComponent<engine::Text>();
    caption->AddComponent<ChangeLang>();
    Open();
    // Valid only while the panel stays open; the test never closes it.
    SetupPanel& panel = *SetupPanel::Instance;
    ASSERT_EQ(UiDriver::TextOf(caption), "Closing time");
    ASSERT_TRUE(ArrowIs(panel.foldArrow));

    Press("dropDown");
    ASSERT_NE(In("Setup", "dropDown/Dropdown List"), nullptr);
    EXPECT_TRUE(ArrowIs(panel.unfoldArrow));
    // The item's object name joins its index and its label, and that index, 1, is what is stored
    // and logged below.
    Press("dropDown/Dropdown List/Content/Item 1: 简体中文");

    EXPECT_EQ(ui().language, CHINESE);
    EXPECT_EQ(engine::Settings::GetInt("AppLanguage", -1), 1);
    EXPECT_EQ(languageChanges, 1);
    EXPECT_EQ(Captions(), std::vector<std::string>({"设置", "音讯控制", "音乐", "音效", "设置"}));
    EXPECT_EQ(UiDriver::TextOf(caption), "闭馆时间");
    EXPECT_EQ(Text("dropDown"), "简体中文");
    // Choosing an item also closes the list, which turns the arrow back to its folded sprite.
    EXPECT_EQ(In("Setup", "dropDown/Dropdown List"), nullptr);
    EXPECT_TRUE(ArrowIs(panel.foldArrow));
    EXPECT_EQ(h.LogCount("select index 1"), 1u);

    // Choosing it again stores and announces nothing.
    engine::Settings::DeleteKey("AppLanguage");
    // The key was deleted just before, so a second store would show by bringing it back. The
    // change counter must likewise stay at 1.
    Press("dropDown");
    Press("dropDown/Dropdown List/Content/Item 1: 简体中文");
    EXPECT_FALSE(engine::Settings::HasKey("AppLanguage"));
    EXPECT_EQ(languageChanges, 1);
    // A callback built anew from the same object and method names the listener to remove. It holds
    // a pointer to this fixture, so it must not outlive the test.
    EventCenter::RemoveListener(EventDefine::LanguageSettingChange, CallBack<>(this, &SetupPanelTest::OnLanguage));
}

TEST_F(SetupPanelTest, TheChosenLanguageSurvivesARestart) {
    Open();
    Press("dropDown");
    Press("dropDown/Dropdown List/Content/Item 1: 简体中文");
    // Waiting 1.5 s passes that delay, so the choice is on disk before the relaunch.
    h.StepSeconds(1.5);  // the settings are written a second after a change
    h.Relaunch();
    h.LoadScene("Game");
    h.Step();
    ASSERT_NE(UIManager::Instance, nullptr);
    // Checked before the panel is opened, so the language must have been restored by the start of
    // the game and not by the panel.
    EXPECT_EQ(UIManager::Instance->language, CHINESE);
    Open();
    EXPECT_EQ(Text("txt_settings"), "设置");
    EXPECT_EQ(Text("dropDown"), "简体中文");
}

}  // namespace
