#pragma once
// The tutorial steps in which the player taps a building of the prison through the overlay's
// hole: the check points (step 5, tag "GuidePanel5") and the cells (step 7, tag "GuidePanel7").
// The camera moves over the building and, on arrival, the scene takes taps again; once the
// warden's text is typed the hole opens over the building and the hand points at it. The panel
// that the tap opens takes over from the step by its tag: it stops the hand (step 5: through
// `tr_hand`; step 7: `killAllTweens()`), opens the next step and destroys this one.
#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/fx/Tween.h"
#include "ui/guide/GuideStep.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class GuideSceneStep : public GuideStep {
public:
    static constexpr float HoleSize = 400.0f;

    // Set by the template.
    engine::Ref<engine::Text> txt_warden;
    engine::Ref<engine::Text> Txt_jieshao;
    engine::Ref<engine::Transform> tr_hand;      // hidden until the hole opens
    engine::Ref<engine::RectTransform> Target;   // the overlay's hole; closed (no size) until it opens

    engine::Sequence sequence;  // the typing, then the hole

    void Start() override;
    // Stops the hand and the typing.
    void killAllTweens() override;

protected:
    virtual glm::vec3 CameraPoint() const = 0;
    virtual const GuideTexts& Text() const = 0;

private:
    void OpenHole();
};

class GuidePanel5 : public GuideSceneStep {
public:
    static constexpr glm::vec3 GatePoint{176.2f, 122.4f, 109.7f};
    static constexpr GuideTexts jieshao{
        "        Prisoners must pass a security check before entering the prison. Now let's upgrade the 1st Security "
        "Check Point to lvl.2.!",
        "\u3000\u3000囚犯们必须通过安检，才能进入监狱，现在先将1号安检门提升至2级。",
        "\u3000\u3000囚犯們必須通過安檢才能進入監獄。現在先將一號安檢門提升至 2 級。"};

protected:
    glm::vec3 CameraPoint() const override { return GatePoint; }
    const GuideTexts& Text() const override { return jieshao; }
};

class GuidePanel7 : public GuideSceneStep {
public:
    static constexpr glm::vec3 CellPoint{180.0f, 122.4f, 84.6f};
    static constexpr GuideTexts jieshao{
        "        The prison cell decides the amount of prisoners that can be accommodated, now let's upgrade the prison "
        "cell to lvl.2!",
        "\u3000\u3000牢房决定了监狱能容纳的囚犯数量，现在先将牢房提升至2级！",
        "\u3000\u3000牢房決定了監獄能容納的囚犯數量。現在先將牢房提升至 2 級！"};

protected:
    glm::vec3 CameraPoint() const override { return CellPoint; }
    const GuideTexts& Text() const override { return jieshao; }
};
