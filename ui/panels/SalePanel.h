#pragma once
// The salesman's offer: 15 to 20 minutes of the whole prison's income (drawn when the panel
// starts, at the double-revenue multiplier) for a rewarded video. The salesman icon returns 120 s
// after a watched video and 30 s after a refusal or an unfinished video; closing the offer leaves
// the icon up.
#include <array>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "ui/panels/AdsTipPanel.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class SalePanel : public AdsTipPanel {
public:
    static constexpr int kMinMinutes = 15;
    static constexpr int kMaxMinutes = 20;
    static constexpr int kAfterWatched = 120;  // seconds until the icon shows again
    static constexpr int kAfterRefused = 30;

    using Texts = std::array<std::string, 2>;
    using Sprites = std::array<std::shared_ptr<engine::Sprite>, 2>;

    engine::Ref<engine::Text> txt_award;
    engine::Ref<engine::Image> img_award;
    std::shared_ptr<engine::Sprite> spr_diamond;
    int type = 0;          // 1 pays awardDiamond diamonds, anything else the money offered
    int awardDiamond = 0;
    double awardDollar = 0;

    Texts saleTilles{"Salesman", "销售员"};
    Texts adsTips{"No ads Temporarily, please try later!", "暂时无广告，请稍后尝试！"};
    Texts insts{"We can help sell your products for the best rate. Want to cooperate?",
                "我们能帮您把监狱生产的物品卖个好价钱，有兴趣合作吗？"};
    Texts obtains{"Obtain:", "将获得:"};
    Sprites sprs_no, sprs_yes;

    engine::Ref<engine::Text> txt_title;
    engine::Ref<engine::Text> txt_insts;
    engine::Ref<engine::Text> txt_obtain;
    engine::Ref<engine::Image> img_no;
    engine::Ref<engine::Image> img_yes;

    void Start() override;

    // Buttons.
    void OnAdsButtonClicked();
    void OnNoButtonClicked();
    void OnCloseButtonClicked();
    // The video's answer.
    void OnAdsWatchedCallback(bool complete);
};
