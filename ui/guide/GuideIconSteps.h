#pragma once
// The tutorial steps that point at a heads-up-display icon through a copy laid over it: the
// marketing icon (step 3) and the production-line icon (step 10). Pressing the copy opens the
// prison centre.
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/guide/GuideStep.h"

namespace engine {
class Transform;
}

class GuideIconStep : public GuideStep {
public:
    // Set by the template.
    engine::Ref<engine::Transform> tr_img_icon;  // the copy
    engine::Ref<engine::Transform> tr_hand;
    // Found at the start: the icon the copy covers.
    engine::Ref<engine::GameObject> tr_img_chanxian;

    void Start() override;
    void killAllTweens() override;
    void OnIconCopyClicked();

protected:
    // The tag of the icon the step points at, and the analytics token of a press on its copy.
    virtual const char* IconTag() const = 0;
    virtual const char* PressToken() const = 0;
    virtual void OpenCentre() = 0;
};

// Step 3: the marketing icon; the centre opens on its marketing page, then step 4.
class GuidePanel3 : public GuideIconStep {
protected:
    const char* IconTag() const override { return "yinxiaoTag"; }
    const char* PressToken() const override { return "zy3n8q"; }
    void OpenCentre() override;
};

// Step 10 (tag "GuidePanel10"): the production-line icon; the centre opens on the page its
// template shows (the lines), whose start opens step 11 and destroys this step.
class GuidePanel10 : public GuideIconStep {
protected:
    const char* IconTag() const override { return "chanxianTag"; }
    const char* PressToken() const override { return "2m7hcx"; }
    void OpenCentre() override;
};
