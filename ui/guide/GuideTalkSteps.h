#pragma once
// The tutorial's talking steps: the warden's welcome (1), the security-level text (2), the first
// production line (9) and the end (12). Texts are typed (1, 2, 9) or set at once (12).
#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/fx/Tween.h"
#include "ui/guide/GuideStep.h"

namespace engine {
class Text;
}

// Step 1: four stages of welcome over the whole prison, with the heads-up display hidden. A
// stage advances on the continue button, on a tap anywhere once the button shows, or by itself
// (10 s after the step starts, 12 s after each later stage began) while the button shows.
class GuidePanel1 : public GuideStep {
public:
    static constexpr float FirstTry = 10.0f;
    static constexpr float LaterTry = 12.0f;
    static constexpr int LastStage = 4;

    // Set by the template.
    engine::Ref<engine::Text> txt_warden;
    engine::Ref<engine::Text> Txt_jieshao;
    engine::Ref<engine::GameObject> go_btn_continue;  // an image with a button

    static constexpr GuideTexts jieshao1{"        Welcome to Kellmark, our newly-appointed warden!",
                                         "\u3000\u3000欢迎来到Kellmark，新任典狱长！",
                                         "\u3000\u3000歡迎來到Kellmark，新任典獄長！"};
    static constexpr GuideTexts jieshao2{
        "          It's a pity that I am not able to realize my dream of building up the finest prison in the world...",
        "\u3000\u3000很遗憾在我退休前，仍未实现打造世界顶级监狱的梦想...",
        "\u3000\u3000很遺憾在我退休前，仍未實現打造世界頂級監獄的夢想..."};
    static constexpr GuideTexts jieshao3{
        "        Establishing a factory in the prison to increase revenue is the ultimate goal of every warden!",
        "\u3000\u3000在监狱里创办工厂，提高收入，是历届典狱长的共同目标！",
        "\u3000\u3000在監獄裡創辦工廠，以提高收益，是歷屆典獄長共同的目標！"};
    static constexpr GuideTexts jieshao4{
        "        Next, I'll teach you the basics of how to manage the prison for profit.",
        "\u3000\u3000接下来我会教给你怎么管理监狱赚取财富！", "\u3000\u3000接下來我會教你怎麼靠管理監獄賺取財富。"};

    int stage = 1;
    engine::Sequence sequence;  // the typing of the current stage
    engine::Ref<engine::GameObject> CanvasBot, CanvasTop;

    void Start() override;

    void OnButtonContinueClicked();
    // Bound in the template to the full-screen touch area.
    void OnScreenTouched();

private:
    void TypeStage(const GuideTexts& text, float seconds);
    void TryAdvance();
    void Advance();
    bool ContinueShown() const;
    engine::Sequence blink_;
};

// Step 2: the play view and the security-level text; opens step 3 by itself.
class GuidePanel2 : public GuideStep {
public:
    static constexpr float SkipDelay = 0.5f;

    engine::Ref<engine::Text> txt_warden;
    engine::Ref<engine::Text> txt_jieshao;
    engine::Ref<engine::GameObject> go_btn_continue;  // shown when the text is typed; no handler
    engine::Ref<engine::GameObject> go_btn_skip;

    static constexpr GuideTexts jieshao{
        "        You can take in more prisoners with a higer prison security level. Now let's upgrade it to lvl 1",
        "\u3000\u3000监狱的安全等级越高，能获得的囚犯就越多，让我们先将监狱安全等级提升至1级。",
        "\u3000\u3000監獄要有一定的安全等級才有能力接收囚犯。先將監獄安全等級提升到 1 級吧！"};

    engine::Sequence sequence;

    void Start() override;
    void killAllTweens() override;

private:
    void Talk();
};

// Step 9: the camera moves to the first production line, which the camera then follows.
class GuidePanel9 : public GuideStep {
public:
    static constexpr glm::vec3 LinePoint{139.3f, 122.4f, 120.37f};

    engine::Ref<engine::Text> txt_warden;
    engine::Ref<engine::Text> Txt_jieshao;

    static constexpr GuideTexts jieshao{
        "        Prisoners will automatically move to the production line to work, now let's build the first "
        "production line!",
        "\u3000\u3000囚犯会自动到生产线上工作，先建立起第一条生产线！",
        "\u3000\u3000囚犯會自動到生產線上工作。先建立起第一條生產線！"};

    engine::Sequence sequence;

    void Start() override;
    void killAllTweens() override;
};

// Step 12: the end. The tutorial counts as complete from this step's start.
class GuidePanel12 : public GuideStep {
public:
    engine::Ref<engine::Text> txt_warden;
    engine::Ref<engine::Text> txt_jieshao;
    engine::Ref<engine::Text> txt_continue;
    engine::Ref<engine::GameObject> go_btn_continue;

    static constexpr GuideTexts jieshao{
        "        Good job! I believe you'll make an excellent manager. Let's get started, partner! ",
        "\u3000\u3000干的漂亮！相信你一定能成为一名优秀的管理者。开始吧，伙计！",
        "\u3000\u3000幹得漂亮！相信你一定能成為一名優秀的管理者。開始吧，夥計！"};
    static constexpr GuideTexts continues{"Start", "开始游戏", "開始游戲"};

    engine::Sequence sequence;  // the continue button's scale loop

    void Start() override;
    void OnButtonContinueClicked();
};
