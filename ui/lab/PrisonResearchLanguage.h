#pragma once
// The laboratory panel's fixed texts and button pictures in the display language, written once
// at its start step.
#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class PrisonResearchLanguage : public engine::Component {
public:
    using Texts = std::array<std::string, 2>;
    using Sprites = std::array<std::shared_ptr<engine::Sprite>, 2>;

    Texts nameTop{"Prison Laboratory", "监 狱 研 究 所"};
    Texts explain{"Prison Invest funds to technical research of the production line. You will gain bonus revenue in "
                  "next 12 hours !",
                  "投入一些资金以提升监狱生产线的技术研究，在12小时后你将直接获得额外收益！"};
    Texts t1{"Investment amount:", "请选择投资金额："};
    Texts t2{"Bonus:", "增益："};
    Texts t3{"Invest:", "投入:"};
    Texts t4{"Collect in 12 hours", "12小时后可领取"};
    Texts t5{"Invested:", "已投入："};
    Texts t6{"Gain after research:", "研究后获得:"};
    Texts t7{"Researching...", "正在研究中..."};
    Texts t8{"Collect", "领 取"};
    Texts t9{"Collectable after ", "后可领取"};
    Texts t10{"Watch video to collect double reward ", "观看视频可双倍领取收益"};
    Texts t11{"Research completed ", "研究完成"};

    // The labels, by screen (1 choose, 2 researching, 3 finished).
    engine::Ref<engine::Text> text1_1, text1_2, text1_3, text1_4, text1_5, text1_6;
    engine::Ref<engine::Text> text2_1, text2_2, text2_3, text2_4, text2_5, text2_6, text2_7, text2_8;
    engine::Ref<engine::Text> text3_1, text3_2, text3_3, text3_4, text3_5, text3_6, text3_7;

    Sprites investSprite, addSprite, claims;
    engine::Ref<engine::Image> investSpriteNow;  // the invest button
    engine::Ref<engine::Image> addSpriteNow;     // the double-by-video button
    engine::Ref<engine::Image> claim;            // the collect button

    void Start() override;
};
