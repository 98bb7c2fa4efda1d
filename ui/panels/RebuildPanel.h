#pragma once
// The renovation panel: the renovation stages as pages of a swipe view (the stages done, the
// next one with its price and buy button, a locked teaser behind it), stepped through with two
// arrows. Buying the next stage darkens the panel; when the darkening is done the stage is paid,
// a running double-prisoner boost ends and the renovation starts, all in that one step, so that
// closing the panel before then costs nothing and ends nothing.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/UIEvent.h"

class PageView;
class RebuildItemGrid;

namespace engine {
class Text;
class Transform;
}  // namespace engine

class RebuildPanel : public engine::Component {
public:
    static constexpr float kDarkenSeconds = 0.7f;

    // Set by the template.
    engine::Ref<engine::Transform> toggleList;  // parent of the page dots (holds the first)
    std::string tr_dot;                         // template of one page dot
    std::string rebuildItemGrid;                // template of one stage page
    engine::Ref<engine::Transform> scorllContent;
    engine::Ref<engine::GameObject> go_LeftButton;
    engine::Ref<engine::GameObject> go_RightButton;
    engine::Ref<PageView> pageView;

    int count = 0;     // pages
    int curIndex = 0;  // the page shown
    std::array<std::string, 2> strTitles{"Renovate", "改造"};
    std::array<std::string, 2> strIns{"Completely renovate the prison for better infrastructures  and double revenue!",
                                      "全面改造监狱，更好的基础设备，生产线收入翻倍提升！"};
    engine::Ref<engine::Text> txt_title;
    engine::Ref<engine::Text> txt_ins;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnCloseButtonClicked();
    void OnLeftArrowButtonClicked();
    void OnRightArrowButtonClicked();
    // Darkens the panel, then renovates to the stage of `bought`.
    void OnJz(RebuildItemGrid& bought);

private:
    void ShowArrows();
    void Step(int by);
    engine::ListenerId leftListener_ = 0;
    engine::ListenerId rightListener_ = 0;
};
