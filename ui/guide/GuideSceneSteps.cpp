/*
 * Starts two independent timelines: a camera move whose callback clears bInGuideUIStage, and a
 * typing sequence that ends in OpenHole(). Neither waits for the other. The hand starts pulsing
 * only with the hole.
 */
#include "ui/guide/GuideSceneSteps.h"

#include "economy/GameDataMgr.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "ui/guide/GuideCamera.h"

void GuideSceneStep::Start() {
    guide::Say(txt_warden, guide::Pick(guide::kWarden));
    WireSkip();
    GuideCamera::MoveTo(CameraPoint(), 1.0f, this, [] {
        if (GameDataMgr::Instance) GameDataMgr::Instance->bInGuideUIStage = false;
    });
    // Typing for 2 s plus the 1 s interval opens the hole about 3 s after the start.
    sequence = engine::Sequence::Create();
    sequence.Append(guide::Typing(Txt_jieshao, guide::Pick(Text()), 2.0f))
        .AppendInterval(1.0f)
        .AppendCallback([this] { OpenHole(); })
        .SetLink(this);
}

void GuideSceneStep::OpenHole() {
    if (Target) Target->sizeDelta = glm::vec2(HoleSize, HoleSize);
    guide::Show(tr_hand, true);
    guide::StartHand(tr_hand.get(), this);
}

void GuideSceneStep::killAllTweens() {
    guide::StopHand(tr_hand.get());
    sequence.Kill();
}
