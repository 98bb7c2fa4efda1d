#include "ui/guide/GuideHints.h"

#include "core/AudioMgr.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "engine/Engine.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "ui/centre/JaCenter.h"
#include "ui/centre/JailCenter.h"
#include "ui/guide/GuideCamera.h"
#include "ui/panels/PLYongJiuPanel.h"
#include "ui/panels/PLinePanel.h"

namespace {
// While set, the camera stays where a hint moved it.
void HoldCamera(bool on) {
    if (GameDataMgr::Instance) GameDataMgr::Instance->bInNonForceGuideStage = on;
}

// Lays the copy over the object tagged `tag`, wires it to `method` and starts the hand.
template <class C>
void PointAt(C* hint, const char* tag, engine::Transform* copy, engine::Transform* hand, void (C::*method)()) {
    guide::LayOver(copy, engine::GameObject::FindWithTag(tag));
    // The copy takes the press in the real control's place, so the wired method has to carry out
    // that control's effect.
    if (copy) guide::Wire(copy->gameObject(), hint, method);
    guide::StartHand(hand, hint);
}
}  // namespace

// ------------------------------------------------------------------ permanent upgrades

void GuidePermanent1::Start() {
    HoldCamera(true);
    // The hole and the hand appear only once the camera has arrived. The move is linked to this
    // hint, so the callback does not run after the hint is destroyed and its captured pointer
    // stays valid.
    GuideCamera::MoveTo(LinePoint, 0.5f, this, [this] {
        if (Target) Target->sizeDelta = glm::vec2(HoleSize, HoleSize);
        guide::Show(tr_hand, true);
        guide::StartHand(tr_hand.get(), this);
        GuideCamera::SetFollowedOffset(LinePoint);
    });
}

void GuidePermanent1::OnDestroy() {
    // The hold taken in Start lasts as long as the hint, and is released here even if the move
    // never finished.
    HoldCamera(false);
    guide::StopHand(tr_hand.get());
}

void GuidePermanent2::Start() {
    guide::Say(txt_permanent, guide::Pick(strPermanent));
    PointAt(this, "PLineYongjiu", tr_img_icon.get(), tr_hand.get(), &GuidePermanent2::OnIconCopyClicked);
}

void GuidePermanent2::OnIconCopyClicked() {
    guide::StopHand(tr_hand.get());
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("PLinePanel")) {
        PLinePanel* panel = o->GetComponent<PLinePanel>();
        if (!panel || panel->GetLineNo() != 0) continue;
        panel->OnYJTabButtonClicked();
        if (engine::GameObject* page = engine::GameObject::FindWithTag("PLingYongjiuTab"))
            if (auto* permanent = page->GetComponent<PLYongJiuPanel>()) permanent->DoStartYJGuide();
        break;
    }
    engine::Destroy(gameObject());
}

void GuidePermanent3::Start() {
    guide::LayOver(tr_img_icon.get(), engine::GameObject::FindWithTag("PLineYJUpgadeBtn"));
    guide::StartHand(tr_hand.get(), this);
}

void GuidePermanent3::Update() {
    utime += engine::Time::deltaTime();
    if (utime >= ShowTime) ClosePanel();
}

void GuidePermanent3::OnPointerClick(engine::PointerEventData&) {
    Invoke("ClosePanel", ClickDelay, [this] { ClosePanel(); });
}

void GuidePermanent3::ClosePanel() {
    // Both the timer and a delayed click end up here, and two quick clicks queue two calls. The
    // flag lets only the first through, so the next hint is asked for once.
    if (closed_) return;
    closed_ = true;
    if (UIManager::Instance) UIManager::Instance->ShowGuideJailActivityPanel();
    if (engine::GameObject* open = engine::GameObject::FindWithTag("PLinePanel"))
        if (auto* panel = open->GetComponent<PLinePanel>()) panel->ClosePanel();
    engine::Destroy(gameObject());
}

// ------------------------------------------------------------------ prison events

void GuideJailActivity1::Start() {
    PointAt(this, "yinxiaoTag", tr_img_icon.get(), tr_hand.get(), &GuideJailActivity1::OnIconCopyClicked);
}

void GuideJailActivity1::OnIconCopyClicked() {
    guide::StopHand(tr_hand.get());
    AudioMgr::getInstance()->PlaySound(guide::kClickSound);
    engine::GameObject* centre =
        UIManager::Instance ? UIManager::Instance->ShowPanelSync("JailCenter", E_UI_Layer::Mid) : nullptr;
    // The page is switched before its hint starts. When the centre already stands on page 1,
    // OnShowMe returns early and the hint still starts.
    if (auto* frame = centre ? centre->GetComponent<JailCenter>() : nullptr) frame->OnShowMe(1);
    if (engine::GameObject* page = engine::GameObject::FindWithTag("JaTab"))
        if (auto* marketing = page->GetComponent<JaCenter>()) marketing->DoStartActivityGuide();
    engine::Destroy(gameObject());
}

void GuideJailActivity2::Start() {
    guide::Say(txt_tip, guide::Pick(strGaiSan));
    guide::LayOver(tr_img_doActivity.get(), engine::GameObject::FindWithTag("JaCenterHoldBtn"));
    // The shake lasts as long as the hint, and the link ends it if a click removes the hint
    // sooner.
    if (tr_tip)
        engine::Tweens::ShakePosition(tr_tip.get(), ShowTime, glm::vec3(0.0f, 30.0f, 0.0f), 5, 0.0f, true)
            .SetEase(engine::Ease::Linear)
            .SetLink(this);
}

void GuideJailActivity2::Update() {
    utime += engine::Time::deltaTime();
    if (utime >= ShowTime) engine::Destroy(gameObject());
}

// This object receives the pointer events itself, so it casts the same pointer again and forwards
// the event to the other objects hit, not just the topmost. The result list is a reused member,
// hence the clearing before each cast.
template <class H>
void GuideJailActivity2::PassOn(engine::PointerEventData& data, engine::ExecuteEvents::EventFunction<H> function) {
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) return;
    results_.clear();
    system->RaycastAll(data, results_);
    for (const engine::RaycastResult& hit : results_) {
        engine::GameObject* o = hit.gameObject.get();
        // Skipping this object matters: sending the event back to it would call PassOn again
        // without end.
        if (o && o != gameObject()) engine::ExecuteEvents::Execute<H>(o, data, function);
    }
}

void GuideJailActivity2::OnPointerDown(engine::PointerEventData& eventData) {
    PassOn<engine::IPointerDownHandler>(eventData, engine::ExecuteEvents::pointerDownHandler);
}

void GuideJailActivity2::OnPointerUp(engine::PointerEventData& eventData) {
    PassOn<engine::IPointerUpHandler>(eventData, engine::ExecuteEvents::pointerUpHandler);
}

void GuideJailActivity2::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Destroy(gameObject());  // at the end of the frame: the events below still go out
    PassOn<engine::ISubmitHandler>(eventData, engine::ExecuteEvents::submitHandler);
    PassOn<engine::IPointerClickHandler>(eventData, engine::ExecuteEvents::pointerClickHandler);
}

// ------------------------------------------------------------------ warden's hints

void GuideWardenHint::Start() {
    guide::Say(txt_Warden, guide::Pick(strWarden));
    guide::Say(txt_jishao, guide::Pick(Jieshao()));
}

void GuideWardenHint::onCloseBtnClicked() {
    AudioMgr::getInstance()->PlaySound(guide::kClickSound);
    OnPannelClose();
}

void GuideWardenHint::OnPannelClose() { engine::Destroy(gameObject()); }

void GuidePrisonQueued::Start() {
    // This Start replaces the base one, so the texts are filled by an explicit call.
    GuideWardenHint::Start();
    HoldCamera(true);
    GuideCamera::MoveTo(QueuePoint, 1.0f, this, [] {
        HoldCamera(false);
        GuideCamera::SetFollowedOffset(QueuePoint);
    });
}

void GuideGatePanel::Start() { guide::Wire(go_btn_ok.get(), this, &GuideGatePanel::OnOkClicked); }

void GuideGatePanel::OnOkClicked() { engine::Destroy(gameObject()); }
