/*
 * Fills the parts that special lines draw in their own way: a milestone bar with level and
 * multiplier at both ends, a rest-time clock, and the effects over them. The methods override
 * hooks of the base panel and read its lineNo, lineLv and timeLv. The level glow takes its place
 * from the slider's current value, so RefreshMilestone has to run before PlayLevelEffect for the
 * glow to sit at the new level.
 */
#include "ui/panels/PLinePanelSE.h"

#include "core/FloatText.h"
#include "core/LanguageText.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelEffects.h"

namespace {
// The bar never shows less than a sliver.
constexpr float kMinBarValue = 0.05f;
}  // namespace

void PLinePanelSE::AfterName() {
    // Line 2 is cleaned between visits, the other special lines close.
    if (txt_st_tip) txt_st_tip->text = ByLanguage(lineNo == 2 ? strclean : strclose, Language());
}

void PLinePanelSE::RefreshMilestone(int nextTarget, int lastTarget) {
    std::string level;
    if (LevelText(lineLv, level) && txt_start_GQ) txt_start_GQ->text = level;
    if (LevelText(nextTarget, level) && txt_end_mubiaoGQ) txt_end_mubiaoGQ->text = level;
    if (txt_start_Sy) txt_start_Sy->text = MultiplierText(lineLv);
    if (txt_end_mubiaoSy) txt_end_mubiaoSy->text = MultiplierText(nextTarget);
    // Share of the way from the last milestone to the next: level 30 between 25 and 50 gives 5 /
    // 25 = 0.2, while level 26 gives 0.04 and is raised to 0.05.
    float value = static_cast<float>(lineLv - lastTarget) / static_cast<float>(nextTarget - lastTarget);
    if (value < kMinBarValue) value = kMinBarValue;
    if (slider_lv) slider_lv->SetValueWithoutNotify(value);
}

void PLinePanelSE::RefreshRestTime() {
    if (txt_cl_time)
        txt_cl_time->text = FloatText(ProductLineConfig::GetCoolTimeAccordingTimeLv(lineNo, timeLv)) +
                            ByLanguage(strss, Language());
    if (img_cl_circle_filled) img_cl_circle_filled->fillAmount = TimeFill();
}

void PLinePanelSE::PlayLevelEffect() {
    if (!slider_lv) return;
    const float v = slider_lv->value() / slider_lv->maxValue();
    if (v == 0.0f) PlaySound("promtRegion");
    if (go_fx_ui_SJ_circle_glow) {
        const float width = slider_lv->gameObject()->rectTransform()->rect().width;
        // Offset from the middle of the bar: v = 0.2 on a width of 400 gives -120, and v = 0.5
        // gives 0.
        go_fx_ui_SJ_circle_glow->transform()->localPosition = glm::vec3((v - 0.5f) * width, 0.0f, 0.0f);
    }
    panel_fx::RestartParticles(go_fx_ui_SJ_circle_glow.get());
}

void PLinePanelSE::PlayClockEffect() {
    if (timeLv >= PLDataMgr::Instance->maxTimeLv) {
        for (engine::GameObject* full : {go_fx_ui_SJ_clock1_full_lize.get(), go_fx_ui_SJ_clock2_full_lize.get()}) {
            panel_fx::RestartClip(panel_fx::Above(full, 2));
            panel_fx::RestartParticles(full);
        }
        return;
    }
    // The same TimeFill drives the ring's fillAmount, so the glow lands on the end of the filled
    // arc; a quarter full gives (87, 0).
    const glm::vec3 at = panel_fx::OnRing(87.0f, TimeFill());
    for (engine::GameObject* glow : {go_fx_ui_SJ_clock1_lize.get(), go_fx_ui_SJ_clock2_lize.get()}) {
        if (glow) glow->transform()->localPosition = at;
        panel_fx::RestartParticles(glow);
    }
}

double PLinePanelSE::HeldLevelPrice(double price) const { return RoundedSmallPrice(price); }

void PLinePanelSE::WriteKindLabels() {
    if (txt_visit) txt_visit->text = ByLanguage(strvisit, Language());
}
