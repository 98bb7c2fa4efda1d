/*
 * The ordinary line's side of the shared panel: it fills in what the base leaves open, namely the
 * milestone ring, the effects after a level or time purchase, the click price and the
 * permanent-upgrade hint. The base calls these hooks at fixed points, so they rely on the base's
 * cached levels already being up to date. The ring's fill links two of them: the milestone refresh
 * writes it, and the level effect reads it back to choose between a glow and the milestone burst.
 */
#include "ui/panels/PLinePanel.h"

#include "core/LanguageText.h"
#include "core/UIManager.h"
#include "economy/PLDataMgr.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PLYongJiuPanel.h"
#include "ui/panels/PanelEffects.h"

using panel_fx::OnRing;

void PLinePanel::BeforeInit() {
    // The permanent-upgrade hint goes on to its second step once line 0's panel exists.
    if (lineNo != 0) return;
    engine::GameObject* hint = engine::GameObject::FindWithTag("GuidePermanent1");
    if (!hint) return;
    if (UIManager::Instance) UIManager::Instance->ShowPanelSync("Guide/GuidePermanent2", E_UI_Layer::System);
    engine::Destroy(hint);
}

void PLinePanel::RefreshMilestone(int nextTarget, int lastTarget) {
    std::string level;
    if (LevelText(nextTarget, level) && txt_lv_mubiaoGQ) txt_lv_mubiaoGQ->text = level;
    if (txt_lv_mubiaoSY) txt_lv_mubiaoSY->text = MultiplierText(nextTarget) + ByLanguage(strbei, Language());
    if (txt_curlv) txt_curlv->text = std::to_string(lineLv + 1);
    // The fill is the share of the current stretch already climbed: with milestones at 9 and 24,
    // level 14 gives 5 / 15, a third of the ring. On a milestone itself it is exactly 0, which the
    // level effect tests for.
    if (img_lv_circle_filled)
        img_lv_circle_filled->fillAmount =
            static_cast<float>(lineLv - lastTarget) / static_cast<float>(nextTarget - lastTarget);
}

void PLinePanel::PlayLevelEffect() {
    const float fill = img_lv_circle_filled ? img_lv_circle_filled->fillAmount : 0.0f;
    if (fill != 0.0f) {
        if (go_fx_ui_SJ_circle_glow) go_fx_ui_SJ_circle_glow->transform()->localPosition = OnRing(158.0f, fill);
        panel_fx::RestartParticles(go_fx_ui_SJ_circle_glow.get());
        return;
    }
    // An empty ring: the level just reached is a milestone.
    PlaySound("promtRegion");
    panel_fx::RestartParticles(go_fx_ui_SJ_circle_full_lizi.get());
    panel_fx::RestartClip(panel_fx::Above(go_fx_ui_SJ_circle_full_lizi.get(), 2));
}

void PLinePanel::PlayClockEffect() {
    // The purchase has already raised timeLv, so the buy that reaches the cap gets the full-clock
    // effect.
    if (timeLv >= PLDataMgr::Instance->maxTimeLv) {
        panel_fx::RestartClip(panel_fx::Above(go_fx_ui_SJ_clock_full_lize.get(), 2));
        panel_fx::RestartParticles(go_fx_ui_SJ_clock_full_lize.get());
        return;
    }
    if (go_fx_ui_SJ_clock_lize) go_fx_ui_SJ_clock_lize->transform()->localPosition = OnRing(87.0f, TimeFill());
    panel_fx::RestartParticles(go_fx_ui_SJ_clock_lize.get());
}

double PLinePanel::ClickLevelPrice(double price) const { return RoundedSmallPrice(price); }

void PLinePanel::WriteKindLabels() {
    if (txy_Level) txy_Level->text = ByLanguage(strlevel, Language());
}

void PLinePanel::OnClosing() {
    if (!isInYJGuide) return;
    if (engine::GameObject* tab = engine::GameObject::FindWithTag("PLingYongjiuTab"))
        if (auto* page = tab->GetComponent<PLYongJiuPanel>()) page->StopHand();
    if (UIManager::Instance) UIManager::Instance->ShowGuideJailActivityPanel();
}
