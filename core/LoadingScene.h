#pragma once
// The start scene's one component: picks the display language, brings up the sound service,
// shows a rotating hint and an animated "loading" caption over a progress bar, and then opens
// the game scene "Game". The bar is paced by frames (0.007 a frame, held at 0.9 until the
// background load is done), so at least 129 frames pass before the switch however fast the
// load ends.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/fx/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class LoadingScene : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Text> loadingText;  // the caption
    engine::Ref<engine::Text> tipText;      // the hint line
    engine::Ref<engine::Slider> slider;     // the progress bar
    engine::Ref<engine::GameObject> Audio;  // not used

    float utime = 0.0f;    // caption clock, 0 to below 6
    bool complete = false;  // the background load is done
    float uprocess = 0.0f;  // progress shown
    int language = 0;
    std::array<std::array<std::string, 7>, 2> tips{{
        {"Allocate resources rationally to be a good prison warden.",
         "Remember to upgrade the entrance, you don't want the prisoners to line up and fight.",
         "Upgrading the security level could help you accomadate more prisoners.",
         "Improving the prisoners' living conditions might lead to harder working afterwards.",
         "Don't forget to collect the money from the vending machines.",
         "Capacity of cells is the foundation of a thriving prison business.",
         "Salespersons are good at selling your inventory, try not to miss the deals."},
        {"合理的分配资源是监狱运营者的必备能力!", "注意升级监狱入口，让囚犯排起长队，不是一件好事!",
         "提升监狱的安全等级，是获取囚犯的主要途径。", "改善囚犯的生活环境，囚犯们会用努力工作回报你。",
         "不要忘记收取零售机的收入哦！", "牢房容量是这所监狱生意兴旺的基础！",
         "销售员擅长将生产的货物买出好价钱，\n遇到他们不要错过哦。"},
    }};
    std::array<std::string, 2> loadings{"loading", "加载中"};
    engine::Sequence mySequence;  // the hint's rise and fade, restarted for every hint

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Progress of a background scene load, should one be made while this scene exists.
    void OnSceneLoading(float process);

    int tipIndex() const { return tipIndex_; }

private:
    void ShowNextTip();

    int tipIndex_ = 0;
    glm::vec3 tipOrgPos_{0.0f};
};
