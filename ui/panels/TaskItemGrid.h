#pragma once
// One row of the task panel: the task's title, description, progress (as it stood when the row
// was made) and award. A satisfied row's claim plays its effect first and pays 0.34 s after the
// press; the row then goes and the panel fills its slot.
#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEvent.h"

class JailTask;
class TaskPanel;
namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class TaskItemGrid : public engine::Component {
public:
    using Sprites = std::array<std::shared_ptr<engine::Sprite>, 2>;
    static constexpr float ClaimDelay = 0.34f;

    // Set by the template.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> txt_curNum, txt_award;
    engine::Ref<engine::GameObject> go_btn_linqu;
    std::shared_ptr<engine::Sprite> spr_btn_en, spr_btn_dn;
    std::shared_ptr<engine::Sprite> spr_icon_complete, spr_icon_incomplete;

    const JailTask* jailTask = nullptr;
    bool bComplete = false;
    engine::Ref<TaskPanel> panel;
    engine::Ref<engine::GameObject> go_lq_circle_light;
    engine::Ref<engine::Image> img_di;
    std::shared_ptr<engine::Sprite> spr_di_se;
    std::array<std::string, 2> strRewards{"rewards:", "奖励："};
    Sprites sprs_claim_en, sprs_claim_dn;
    engine::Ref<engine::Text> txt_title, txt_description, txt_reward;
    engine::Ref<engine::Image> img_claim;
    bool frozen = false;  // a claim is under way

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitTaskItemGrid(int taskID, TaskPanel* panel);
    void setTaskUnCompleteUI();
    void OnLingquButtonClicked();
    void PlaySjEffect(engine::GameObject* circle_light);
    void OnLinqu();

private:
    void ShowProgress(int current);
    engine::ListenerId claimListener_ = 0;
};
