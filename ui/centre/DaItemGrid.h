#pragma once
// One row of the revenue page: a built line's icon and name, income per minute, cycle time and
// number of work units, set when the row is made; and the marks of the most and the least
// profitable line.
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/centre/CentreHeader.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class DaItemGrid : public engine::Component {
public:
    // Labels by display language; the page shows the first and the last too.
    static constexpr CentreText strIncomeSpeed{"Income Generate Speed:", "收益速度："};
    static constexpr CentreText strEfficiency{"Production Efficiency:", "产出效率："};
    static constexpr CentreText strAcceptance{"Acceptance of Prisoner:", "囚犯接收："};

    // Set by the template.
    engine::Ref<engine::Image> Img_zuigao;  // the highest mark
    engine::Ref<engine::Image> Img_zuidi;   // the lowest mark
    std::array<std::shared_ptr<engine::Sprite>, 2> sprs_zuigao, sprs_zuidi;  // by display language
    engine::Ref<engine::Image> Img_pline;
    engine::Ref<engine::Text> txt_h_name, txt_h_sy, txt_h_xl, txt_h_num;
    engine::Ref<engine::Text> txt_incomespeed, txt_efficience, txt_Acceptance;

    void InitDaItemGrid(int lineNo);
    void MarkHighest(bool flag);
    void MarkLowest(bool flag);
};
