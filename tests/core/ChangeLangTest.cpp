// The two fixed-caption labels in the game scene: written at their start in the display language,
// following every language change, and quiet once gone.
#include <gtest/gtest.h>

#include <string>

#include "core/ChangeLang.h"
#include "core/ChangeLang1.h"
#include "core/EventCenter.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/support/Tutorial.h"

namespace {

template <class Label>
engine::Text* MakeLabel(const std::string& name) {
    engine::GameObject* o = engine::GameObject::CreateUI(name, UIManager::Instance->top.get());
    auto* text = o->AddComponent<engine::Text>();
    text->text = "as authored";
    o->AddComponent<Label>();
    return text;
}

TEST(ChangeLangTest, LabelsShowTheirCaptionInTheDisplayLanguageAndFollowChanges) {
    Harness h;
    engine::Settings::SetInt("AppLanguage", 1);
    h.LoadScene("Game");
    h.Step();
    SkipTutorialAtOnce();  // the welcome step hides the top layer the labels sit on
    h.Step();
    engine::Text* closing = MakeLabel<ChangeLang>("closing");
    engine::Text* cleaning = MakeLabel<ChangeLang1>("cleaning");
    h.Step();
    EXPECT_EQ(closing->text, "闭馆时间");
    EXPECT_EQ(cleaning->text, "清洁时间");

    struct Case {
        int language;
        const char* closing;
        const char* cleaning;
    };
    const Case cases[] = {
        {0, "Closing time", "Cleaning time"},
        {2, "Closing time", "Cleaning time"},  // no caption for it: left as it was
        {1, "闭馆时间", "清洁时间"},
        {7, "闭馆时间", "清洁时间"},
        {0, "Closing time", "Cleaning time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UIManager::Instance->language = static_cast<E_LANGUAGE_UDEFINE>(c.language);
        EventCenter::Broadcast(EventDefine::LanguageSettingChange);
        EXPECT_EQ(closing->text, c.closing);
        EXPECT_EQ(cleaning->text, c.cleaning);
    }

    // Gone labels no longer listen; the other one still does.
    engine::Destroy(closing->gameObject());
    h.Step();
    UIManager::Instance->language = CHINESE;
    EventCenter::Broadcast(EventDefine::LanguageSettingChange);
    EXPECT_EQ(cleaning->text, "清洁时间");
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

}  // namespace
