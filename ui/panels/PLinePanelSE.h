#pragma once
// The detail panel of a special line (2, 5, 8, 10): the progress to the next milestone is a
// bar, and a second clock shows the line's rest time beside its production time.
#include "ui/panels/PLinePanelBase.h"

namespace engine {
class Slider;
}

class PLinePanelSE : public PLinePanelBase {
public:
    engine::Ref<engine::Text> txt_start_GQ;      // current level
    engine::Ref<engine::Text> txt_end_mubiaoGQ;  // next milestone level
    engine::Ref<engine::Text> txt_start_Sy;      // multiplier now
    engine::Ref<engine::Text> txt_end_mubiaoSy;  // multiplier at the next milestone
    engine::Ref<engine::Slider> slider_lv;
    engine::Ref<engine::Text> txt_cl_time;
    engine::Ref<engine::Image> img_cl_circle_filled;
    engine::Ref<engine::Text> txt_st_tip;  // what the rest time is called on this line
    engine::Ref<engine::GameObject> go_fx_ui_SJ_clock1_lize;
    engine::Ref<engine::GameObject> go_fx_ui_SJ_clock1_full_lize;
    engine::Ref<engine::GameObject> go_fx_ui_SJ_clock2_lize;
    engine::Ref<engine::GameObject> go_fx_ui_SJ_clock2_full_lize;
    engine::Ref<engine::Text> txt_visit;

    Texts strvisit{"Visiting time", "开放时间"};
    Texts strclean{"Cleaning time", "清洁时间"};
    Texts strclose{"Closeing time", "闭馆时间"};

protected:
    void AfterName() override;
    void RefreshMilestone(int nextTarget, int lastTarget) override;
    void RefreshRestTime() override;
    void PlayLevelEffect() override;
    void PlayClockEffect() override;
    double ClickLevelPrice(double price) const override { return price; }
    double HeldLevelPrice(double price) const override;
    void WriteKindLabels() override;
};
