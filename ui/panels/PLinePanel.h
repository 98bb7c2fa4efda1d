#pragma once
// The detail panel of an ordinary line (0, 1, 3, 4, 6, 7, 9): the progress to the next
// milestone is a ring, and the panel hands the permanent-upgrade hint on when it is made for
// line 0 (also as a prepared neighbour).
#include <string>

#include "ui/panels/PLinePanelBase.h"

class PLinePanel : public PLinePanelBase {
public:
    engine::Ref<engine::Text> txt_lv_mubiaoGQ;  // next milestone level
    engine::Ref<engine::Text> txt_lv_mubiaoSY;  // multiplier at that milestone
    engine::Ref<engine::Text> txt_curlv;
    engine::Ref<engine::Image> img_lv_circle_filled;
    engine::Ref<engine::GameObject> go_fx_ui_SJ_circle_full_lizi;  // the ring came full
    engine::Ref<engine::GameObject> go_fx_ui_SJ_clock_lize;
    engine::Ref<engine::GameObject> go_fx_ui_SJ_clock_full_lize;
    engine::Ref<engine::Text> txy_Level;

    // The permanent-upgrade hint runs on this panel's permanent page.
    bool isInYJGuide = false;

    Texts strlevel{"Level", "等级"};
    Texts strbei{"", "倍"};

    int GetLineNo() const { return lineNo; }

protected:
    void BeforeInit() override;
    void RefreshMilestone(int nextTarget, int lastTarget) override;
    void PlayLevelEffect() override;
    void PlayClockEffect() override;
    double ClickLevelPrice(double price) const override;
    double HeldLevelPrice(double price) const override { return price; }
    void WriteKindLabels() override;
    void OnClosing() override;
};
