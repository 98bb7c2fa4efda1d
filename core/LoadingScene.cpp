/*
 * Runs the loading screen from two independent sources: a background asset load that only sets
 * `complete`, and a per-frame step that advances the bar and decides when to switch scenes. The
 * hint runs beside them as a tween sequence whose completion picks the next hint and restarts it.
 * Awake must choose the language before Start reads the hint table with it.
 */
#include "core/LoadingScene.h"

#include <algorithm>

#include "core/AudioMgr.h"
#include "core/EventCenter.h"
#include "core/LanguageText.h"
#include "core/ResMgr.h"
#include "core/SceneMgr.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/fx/Tweens.h"

namespace {
constexpr float kStepPerFrame = 0.007f;
constexpr float kHeldUntilLoaded = 0.9f;
}  // namespace

void LoadingScene::Awake() {
    language = StoredOrSystemLanguage();
    EventCenter::AddListener(EventDefine::SceneLoadProcess, CallBack<float>(this, &LoadingScene::OnSceneLoading));
    AudioMgr::getInstance()->init();
}

void LoadingScene::Start() {
    const auto& row = ByLanguage(tips, language);
    tipIndex_ = engine::Random::Range(0, static_cast<int>(row.size()));
    tipText->text = row[static_cast<size_t>(tipIndex_)];
    engine::Transform* hint = tipText->transform();
    // A widget of a scene just built has no settled placement yet; settle it before it is kept.
    if (engine::RectTransform* rect = tipText->rectTransform()) rect->SyncLayout();
    tipOrgPos_ = hint->localPosition;

    mySequence = engine::Sequence::Create();
    // Rise and fade run together for 2 seconds. Auto-kill is off because ShowNextTip restarts this
    // same sequence from its own completion.
    mySequence.Append(engine::Tweens::LocalMoveY(hint, tipOrgPos_.y + 50.0f, 2.0f))
        .Join(engine::Tweens::Fade(tipText.get(), 0.0f, 2.0f).SetEase(engine::Ease::InExpo))
        .SetAutoKill(false)
        .SetLink(this)
        .OnComplete([this] { ShowNextTip(); });

    // The load may report after this component is gone, so the callback holds a checked reference
    // instead of `this`.
    engine::Ref<LoadingScene> self(this);
    ResMgr::getInstance()->LoadAllAsync<engine::Asset>("", [self](float progress) {
        if (self && progress >= 1.0f) self->complete = true;
    });
}

void LoadingScene::ShowNextTip() {
    const auto& row = ByLanguage(tips, language);
    // Steps in table order from the random first hint and wraps round: with 7 hints, index 6 is
    // followed by 0.
    tipIndex_ = (tipIndex_ + 1) % static_cast<int>(row.size());
    tipText->text = row[static_cast<size_t>(tipIndex_)];
    tipText->transform()->localPosition = tipOrgPos_;
    mySequence.Restart();
}

void LoadingScene::Update() {
    utime += 3.0f * engine::Time::deltaTime();
    if (utime >= 6.0f) utime = 0.0f;
    // Rewritten in place: the caption's capacity is reused, nothing is allocated per frame.
    std::string& caption = loadingText->text;
    caption.assign(ByLanguage(loadings, language));
    // The clock stays below 6, so the cast gives 0 to 5 and the caption shows 1 to 6 dots, one
    // round taking about 2 seconds.
    caption.append(static_cast<size_t>(1 + static_cast<int>(utime)), '.');

    uprocess += kStepPerFrame;
    if (!complete) uprocess = std::min(uprocess, kHeldUntilLoaded);
    slider->SetValue(uprocess);

    // A load that ends early does not jump the bar: it still climbs to 0.9 at the usual pace
    // before the switch.
    if (complete && uprocess >= kHeldUntilLoaded) {
        mySequence.Kill();
        AudioMgr::getInstance()->PlaySound("loadFinished");
        slider->SetValue(1.0f);
        SceneMgr::getInstance()->LoadScene("Game");
    }
}

void LoadingScene::OnSceneLoading(float process) {
    slider->SetValue(std::max(process, 0.05f));
    if (process >= 1.0f) AudioMgr::getInstance()->PlaySound("loadFinished");
}

void LoadingScene::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::SceneLoadProcess, CallBack<float>(this, &LoadingScene::OnSceneLoading));
}
