/*
 * Runs the tutorial steps in which the player presses one control on an open panel and then closes
 * that panel. Start finds the panel by tag and hands the two real controls to LayCopies, which
 * wires the copies; step 11 does the laying from Update instead. OnActionCopyClicked then calls
 * the step's RunAction and brings out the close copy, and OnCloseCopyClicked calls Finish.
 */
#include "ui/guide/GuideActionSteps.h"

#include "core/AudioMgr.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Analytics.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/centre/FaCenter.h"
#include "ui/centre/JaCenter.h"
#include "ui/centre/PlItemGrid.h"

namespace {
// Gives null both for an empty reference and for a path that is not found, so a step can pass the
// result straight to LayCopies, which checks for null.
engine::GameObject* Child(const engine::Ref<engine::GameObject>& o, const char* path) {
    engine::Transform* found = o ? o->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

void Close(const engine::Ref<engine::GameObject>& panel) {
    if (panel) engine::Destroy(panel.get());
}

void HoldScreen() {
    if (GameDataMgr::Instance) GameDataMgr::Instance->bInGuideUIStage = true;
}
}  // namespace

// ------------------------------------------------------------------ shared

void GuideActionStep::LayCopies(engine::GameObject* actionReal, engine::GameObject* closeReal) {
    guide::ShowFace(img_build, builds);
    engine::GameObject* copy = ActionCopy();
    lo_btn_close = closeReal;
    if (!copy || !actionReal || !closeReal || !hi_btn_close) return;
    copy->SetActive(true);
    guide::LayOver(copy->transform(), actionReal);
    // The close copy is only placed and wired here; it waits for OnActionCopyClicked to show it.
    guide::LayOver(hi_btn_close->transform(), closeReal);
    guide::Wire(copy, this, &GuideActionStep::OnActionCopyClicked);
    guide::Wire(hi_btn_close.get(), this, &GuideActionStep::OnCloseCopyClicked);
    guide::StartHand(ActionHand(), this);
}

void GuideActionStep::killAllTweens() {
    // Stops both hands, since either may be the one moving when the step ends.
    guide::StopHand(ActionHand());
    guide::StopHand(tr_hand_close.get());
}

void GuideActionStep::OnActionCopyClicked() {
    engine::Analytics::TrackEvent(ActionToken());
    // The real handler runs while the copy is still up; the swap below then hides the copy, which
    // also keeps a second press from running the action again.
    RunAction();
    guide::StopHand(ActionHand());
    if (engine::GameObject* copy = ActionCopy()) copy->SetActive(false);
    guide::Show(hi_btn_close, true);
    guide::StartHand(tr_hand_close.get(), this);
}

void GuideActionStep::OnCloseCopyClicked() {
    engine::Analytics::TrackEvent(CloseToken());
    killAllTweens();
    AudioMgr::getInstance()->PlaySound(guide::kClickSound);
    Finish();
}

// ------------------------------------------------------------------ step 4: security level

void GuidePanel4::Start() {
    WireSkip();
    guide::Say(txt_forFree, guide::Pick(forFrees));
    jailCenter = engine::GameObject::FindWithTag("JailCenter");
    ja_tab = engine::GameObject::FindWithTag("JaTab");
    JaCenter* page = ja_tab ? ja_tab->GetComponent<JaCenter>() : nullptr;
    lo_btn_sj = page ? page->upgradeButton.get() : nullptr;
    LayCopies(lo_btn_sj.get(), Child(jailCenter, "btn_close"));
}

void GuidePanel4::RunAction() {
    if (JaCenter* page = ja_tab ? ja_tab->GetComponent<JaCenter>() : nullptr) page->OnUpgradeButtonClicked();
}

void GuidePanel4::Finish() {
    guide::OpenStep(5);
    Close(jailCenter);
    engine::Destroy(gameObject());
}

// ------------------------------------------------------------------ step 6: first check point

void GuidePanel6::Start() {
    HoldScreen();
    WireSkip();
    gatePanel = engine::GameObject::FindWithTag("GatePanel");
    // The first row's upgrade button.
    engine::GameObject* upgrade = gatePanel ? guide::FindBelow(gatePanel->transform(), "go_sj") : nullptr;
    lo_btn_sj = Child(upgrade, "btn_sj");
    LayCopies(lo_btn_sj.get(), Child(gatePanel, "btn_close"));
}

void GuidePanel6::RunAction() { guide::PressReal(lo_btn_sj.get()); }

void GuidePanel6::Finish() {
    guide::OpenStep(7);
    // Closes the panel through its own close button, where step 4 destroys its panel outright.
    guide::PressReal(lo_btn_close.get());
    engine::Destroy(gameObject());
}

// ------------------------------------------------------------------ step 8: cells

void GuidePanel8::Start() {
    HoldScreen();
    WireSkip();
    ceilPanel = engine::GameObject::FindWithTag("CeilPanel");
    lo_btn_sj = Child(ceilPanel, "Ceil/btn_sj");
    LayCopies(lo_btn_sj.get(), Child(ceilPanel, "btn_close"));
}

void GuidePanel8::RunAction() { guide::PressReal(lo_btn_sj.get()); }

void GuidePanel8::Finish() {
    guide::OpenStep(9);
    guide::PressReal(lo_btn_close.get());
    engine::Destroy(gameObject());
}

// ------------------------------------------------------------------ step 11: line 0

void GuidePanel11::Start() {
    WireSkip();
    guide::Say(txt_forFree, guide::Pick(forFrees));
    jailCenter = engine::GameObject::FindWithTag("JailCenter");
    fa_tab = engine::GameObject::FindWithTag("FaTab");
}

void GuidePanel11::Update() {
    utime += engine::Time::deltaTime();
    // Lets the laying run once. With frames of 0.1 s nothing happens until utime reaches about
    // 0.3; it is then set to 100, and from the next frame on the 99 check returns early. The
    // copies are not tried again, even when no row was found.
    if (utime < SettleTime || utime >= 99.0f) return;
    utime = 100.0f;
    engine::GameObject* row = FirstRow();
    lo_btn_jz = Child(row, "btn_jz");
    LayCopies(lo_btn_jz.get(), Child(jailCenter, "btn_close"));
}

engine::GameObject* GuidePanel11::FirstRow() const {
    FaCenter* page = fa_tab ? fa_tab->GetComponent<FaCenter>() : nullptr;
    if (!page || !page->scrollContent || page->scrollContent->childCount() == 0) return nullptr;
    return page->scrollContent->GetChild(0)->gameObject();
}

void GuidePanel11::RunAction() {
    engine::GameObject* row = FirstRow();
    if (PlItemGrid* grid = row ? row->GetComponent<PlItemGrid>() : nullptr) grid->OnBuildPLButtonClicked();
}

void GuidePanel11::Finish() {
    // The row builds 0.34 s after the press, and its pending build goes with the centre: a close
    // sooner than that would leave the tutorial done with line 0 unbuilt. Line 0 costs nothing.
    if (PLDataMgr* lines = PLDataMgr::Instance; lines && !lines->IsProductLineAlreadyBuild(0))
        lines->BuildAProductLine(0);
    Close(jailCenter);
    engine::Destroy(gameObject());
    guide::OpenStep(12);
}
