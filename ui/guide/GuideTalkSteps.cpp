/*
 * Plays the warden's speeches and moves the tutorial on when they end. The welcome goes through
 * its stages using the continue button's visibility as the gate for screen taps and for the timer.
 * Steps 2 and 9 run unattended from typing to HandOver(), while the last step shows its text at
 * once and waits for its button. The saved key becomes 0 when the welcome starts and 1 when the
 * last step starts; the stage flag raised by the welcome is lowered here only by the last step's
 * button.
 */
#include "ui/guide/GuideTalkSteps.h"

#include "core/AudioMgr.h"
#include "economy/GameDataMgr.h"
#include "engine/Analytics.h"
#include "engine/Settings.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/guide/GuideCamera.h"

namespace {
constexpr const char* kGuideKey = "UserGuideComplete";

void SetGuideStage(bool on) {
    if (GameDataMgr::Instance) GameDataMgr::Instance->bInGuideUIStage = on;
}
}  // namespace

// ------------------------------------------------------------------ step 1

void GuidePanel1::Start() {
    SetGuideStage(true);
    guide::Say(txt_warden, guide::Pick(guide::kWarden));
    engine::Analytics::TrackEvent("b3vkzn");
    engine::Analytics::TrackEvent("t5y8w2");
    CanvasBot = engine::GameObject::FindWithTag("CanvasBot");
    CanvasTop = engine::GameObject::FindWithTag("CanvasTop");
    guide::Show(CanvasBot, false);
    guide::Show(CanvasTop, false);
    // The whole prison from above.
    GuideCamera::PlaceAt(glm::vec3(22.2f, 179.8f, 4.0f), glm::vec3(90.0f, -90.0f, 0.0f), 107.0f);
    engine::Settings::SetInt(kGuideKey, 0);
    guide::Wire(go_btn_continue.get(), this, &GuidePanel1::OnButtonContinueClicked);
    TypeStage(jieshao1, 1.0f);
    // Stage 1 types for 1 s and pauses 0.5 s, so the button normally shows long before this try at
    // 10 s.
    Invoke("TryAdvance", FirstTry, [this] { TryAdvance(); });

    if (auto* face = go_btn_continue ? go_btn_continue->GetComponent<engine::Image>() : nullptr) {
        blink_ = engine::Sequence::Create();
        blink_.Append(engine::Tweens::Fade(face, 1.0f, 0.8f))
            .Append(engine::Tweens::Fade(face, 0.4f, 0.8f))
            .SetLoops(-1, engine::LoopType::Restart)
            .SetLink(this);
    }
}

// Hiding the button first closes the gate: taps and the timer do nothing until the text is typed
// and the 0.5 s pause is over. A later stage, typed in 2 s, can thus be left after about 2.5 s.
void GuidePanel1::TypeStage(const GuideTexts& text, float seconds) {
    guide::Show(go_btn_continue, false);
    if (Txt_jieshao) Txt_jieshao->text.clear();
    sequence = engine::Sequence::Create();
    sequence.Append(guide::Typing(Txt_jieshao, guide::Pick(text), seconds))
        .AppendInterval(0.5f)
        .AppendCallback([this] { guide::Show(go_btn_continue, true); })
        .SetLink(this);
}

bool GuidePanel1::ContinueShown() const { return go_btn_continue && go_btn_continue->activeSelf(); }

void GuidePanel1::OnButtonContinueClicked() {
    AudioMgr::getInstance()->PlaySound(guide::kClickSound);
    Advance();
}

void GuidePanel1::OnScreenTouched() {
    if (!ContinueShown()) return;
    AudioMgr::getInstance()->PlaySound(guide::kClickSound);
    Advance();
}

// A try that finds the button hidden is dropped and not repeated; the stage then waits for a press
// or a tap.
void GuidePanel1::TryAdvance() {
    if (ContinueShown()) Advance();
}

void GuidePanel1::Advance() {
    if (stage < LastStage) {
        ++stage;
        // The stage counts from 1 and is already raised here: leaving stage 1 makes it 2 and picks
        // texts[1], which is jieshao2. At stage 4 the branch is not entered and step 2 opens.
        const GuideTexts* texts[] = {&jieshao1, &jieshao2, &jieshao3, &jieshao4};
        TypeStage(*texts[stage - 1], 2.0f);
        // Drops the timer of the stage just left. Otherwise, after a tap at 5 s, the first try at
        // 10 s would cut stage 2 short, as its button shows at about 7.5 s.
        CancelInvoke("TryAdvance");
        Invoke("TryAdvance", LaterTry, [this] { TryAdvance(); });
        return;
    }
    guide::OpenStep(2);
    // The object goes only at the end of the frame, so the members used below are still valid.
    engine::Destroy(gameObject());
    guide::Show(CanvasBot, true);
    guide::Show(CanvasTop, true);
    blink_.Kill();
}

// ------------------------------------------------------------------ step 2

void GuidePanel2::Start() {
    GuideCamera::PlaceAtPlayView();
    guide::Say(txt_warden, guide::Pick(guide::kWarden));
    guide::ShowFace(img_skip_guide, skip_guides);
    // The skip button gets its face at once but its click only in Talk(), half a second later.
    // With 2 s of typing and two pauses of 0.5 s, step 3 opens about 3.5 s after the start.
    Invoke("Talk", SkipDelay, [this] { Talk(); });
}

void GuidePanel2::Talk() {
    WireSkip(go_btn_skip.get());
    sequence = engine::Sequence::Create();
    sequence.Append(guide::Typing(txt_jieshao, guide::Pick(jieshao), 2.0f))
        .AppendInterval(0.5f)
        .AppendCallback([this] { guide::Show(go_btn_continue, true); })
        .AppendInterval(0.5f)
        .AppendCallback([this] { HandOver(3); })
        .SetLink(this);
}

void GuidePanel2::killAllTweens() { sequence.Kill(); }

// ------------------------------------------------------------------ step 9

void GuidePanel9::Start() {
    guide::Say(txt_warden, guide::Pick(guide::kWarden));
    WireSkip();
    // The followed offset is set in the move's callback, so it does not change while the camera is
    // still on its way.
    GuideCamera::MoveTo(LinePoint, 2.0f, this, [] { GuideCamera::SetFollowedOffset(LinePoint); });
    sequence = engine::Sequence::Create();
    sequence.Append(guide::Typing(Txt_jieshao, guide::Pick(jieshao), 2.0f))
        .AppendInterval(1.0f)
        .AppendCallback([this] { HandOver(10); })
        .SetLink(this);
}

void GuidePanel9::killAllTweens() { sequence.Kill(); }

// ------------------------------------------------------------------ step 12

void GuidePanel12::Start() {
    guide::Say(txt_warden, guide::Pick(guide::kWarden));
    guide::Say(txt_continue, guide::Pick(continues));
    guide::Say(txt_jieshao, guide::Pick(jieshao));
    // Saved before any press, so quitting on this panel still leaves the tutorial complete.
    engine::Settings::SetInt(kGuideKey, 1);
    guide::Wire(go_btn_continue.get(), this, &GuidePanel12::OnButtonContinueClicked);
    if (go_btn_continue) {
        engine::Transform* button = go_btn_continue->transform();
        sequence = engine::Sequence::Create();
        sequence.Append(engine::Tweens::Scale(button, 1.1f, 0.5f))
            .Append(engine::Tweens::Scale(button, 0.9f, 0.5f))
            .SetLoops(-1, engine::LoopType::Restart)
            .SetLink(this);
    }
}

void GuidePanel12::OnButtonContinueClicked() {
    engine::Analytics::TrackEvent("cf55ky");
    engine::Settings::SetInt(kGuideKey, 1);
    AudioMgr::getInstance()->PlaySound(guide::kClickSound);
    engine::Destroy(gameObject());
    sequence.Kill();
    SetGuideStage(false);
}
