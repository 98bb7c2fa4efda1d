#pragma once
// The tutorial steps that act on a panel the previous step opened, through two copies laid
// over its controls: the action (an upgrade or the build) and then the panel's close button.
// Pressing the action copy runs the real control's handler and swaps to the close copy; the
// close copy ends the step. Without the panel the step lays no copies and only its skip works.
//
// Step 4: the prison centre's security upgrade (display only while the tutorial runs).
// Step 6: the first check point's upgrade in the check-point panel ("GatePanel").
// Step 8: the cell upgrade in the cell panel ("CeilPanel").
// Step 11: building line 0 on the centre's line page; line 0 is built when the step closes.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/guide/GuideStep.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class FaCenter;
class JaCenter;

class GuideActionStep : public GuideStep {
public:
    // Set by the template (both copies hidden until laid).
    engine::Ref<engine::GameObject> hi_btn_close;
    engine::Ref<engine::Transform> tr_hand_close;  // inside the close copy
    engine::Ref<engine::Image> img_build;          // the action copy's face
    GuideFaces builds;
    // Found at the start: the real close button.
    engine::Ref<engine::GameObject> lo_btn_close;

    void killAllTweens() override;
    void OnActionCopyClicked();
    void OnCloseCopyClicked();

protected:
    // The action copy and the hand inside it (the derived step's own fields).
    virtual engine::GameObject* ActionCopy() const = 0;
    virtual engine::Transform* ActionHand() const = 0;
    // The press on the action copy: its analytics token, then the real control's handler.
    virtual const char* ActionToken() const = 0;
    virtual void RunAction() = 0;
    // The press on the close copy after its analytics token and the sound: opens the next step
    // and closes the panel.
    virtual const char* CloseToken() const = 0;
    virtual void Finish() = 0;

    // Faces, then the copies over `actionReal` and the panel's close button, and the hand over
    // the action copy. Nothing is laid when either is missing.
    void LayCopies(engine::GameObject* actionReal, engine::GameObject* closeReal);
};

// Copies named hi_btn_sj (action) with its hand tr_hand_sj, over lo_btn_sj.
class GuideUpgradeStep : public GuideActionStep {
public:
    engine::Ref<engine::GameObject> hi_btn_sj;
    engine::Ref<engine::Transform> tr_hand_sj;
    engine::Ref<engine::GameObject> lo_btn_sj;

protected:
    engine::GameObject* ActionCopy() const override { return hi_btn_sj.get(); }
    engine::Transform* ActionHand() const override { return tr_hand_sj.get(); }
};

class GuidePanel4 : public GuideUpgradeStep {
public:
    engine::Ref<engine::Text> txt_forFree;
    GuideTexts forFrees{"for free", "本次免费", "本次免費"};
    engine::Ref<engine::GameObject> jailCenter;
    engine::Ref<engine::GameObject> ja_tab;

    void Start() override;

protected:
    const char* ActionToken() const override { return "7k2w4m"; }
    void RunAction() override;
    const char* CloseToken() const override { return "fw6ryd"; }
    void Finish() override;
};

class GuidePanel6 : public GuideUpgradeStep {
public:
    engine::Ref<engine::GameObject> gatePanel;

    void Start() override;

protected:
    const char* ActionToken() const override { return "q7wtfk"; }
    void RunAction() override;
    const char* CloseToken() const override { return "3yhpvb"; }
    void Finish() override;
};

class GuidePanel8 : public GuideUpgradeStep {
public:
    engine::Ref<engine::GameObject> ceilPanel;

    void Start() override;

protected:
    const char* ActionToken() const override { return "c8kzpm"; }
    void RunAction() override;
    const char* CloseToken() const override { return "dy4vn8"; }
    void Finish() override;
};

// The build copy shows 0.3 s after the start, once the line page's rows have settled.
class GuidePanel11 : public GuideActionStep {
public:
    static constexpr float SettleTime = 0.3f;

    engine::Ref<engine::GameObject> hi_btn_jz;
    engine::Ref<engine::Transform> tr_hand_jz;
    engine::Ref<engine::GameObject> lo_btn_jz;
    engine::Ref<engine::Text> txt_forFree;
    GuideTexts forFrees{"for free", "本次免费", "本次免費"};
    engine::Ref<engine::GameObject> jailCenter;
    engine::Ref<engine::GameObject> fa_tab;
    float utime = 0.0f;

    void Start() override;
    void Update() override;

protected:
    engine::GameObject* ActionCopy() const override { return hi_btn_jz.get(); }
    engine::Transform* ActionHand() const override { return tr_hand_jz.get(); }
    const char* ActionToken() const override { return "v9dpqr"; }
    void RunAction() override;
    const char* CloseToken() const override { return "jn8x3w"; }
    void Finish() override;

private:
    engine::GameObject* FirstRow() const;
};
