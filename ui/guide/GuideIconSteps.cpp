/*
 * Covers a tagged icon with a copy, points the hand at it and turns a press on the copy into
 * opening the prison centre. The base class runs the shared press sequence and leaves the last
 * move to OpenCentre(). Step 3 then hands over itself, while step 10 stays open.
 */
#include "ui/guide/GuideIconSteps.h"

#include "core/AudioMgr.h"
#include "core/UIManager.h"
#include "engine/Analytics.h"
#include "ui/centre/JailCenter.h"

namespace {
engine::GameObject* OpenJailCenter() {
    return UIManager::Instance ? UIManager::Instance->ShowPanelSync("JailCenter", E_UI_Layer::Mid) : nullptr;
}
}  // namespace

void GuideIconStep::Start() {
    WireSkip();
    tr_img_chanxian = engine::GameObject::FindWithTag(IconTag());
    guide::LayOver(tr_img_icon.get(), tr_img_chanxian.get());
    if (tr_img_icon) guide::Wire(tr_img_icon->gameObject(), this, &GuideIconStep::OnIconCopyClicked);
    guide::StartHand(tr_hand.get(), this);
}

void GuideIconStep::killAllTweens() { guide::StopHand(tr_hand.get()); }

void GuideIconStep::OnIconCopyClicked() {
    engine::Analytics::TrackEvent(PressToken());
    killAllTweens();
    AudioMgr::getInstance()->PlaySound(guide::kClickSound);
    OpenCentre();
}

void GuidePanel3::OpenCentre() {
    if (engine::GameObject* centre = OpenJailCenter())
        if (auto* frame = centre->GetComponent<JailCenter>()) frame->OnShowMe(1);
    // Outside the if, so step 4 opens even when the centre could not be shown.
    HandOver(4);
}

void GuidePanel10::OpenCentre() { OpenJailCenter(); }
