#pragma once
// One row of the prison centre's line page: a production line's icon, name and build price, with
// its build button, or the built mark and a row click that opens the line's detail panel.
//
// A build press plays the glow and builds 0.34 s later, on this row: the pending build goes with
// the row when the panel is destroyed first, and further presses are ignored meanwhile.
#include <array>
#include <memory>

#include "economy/PLDataMgr.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PlItemGrid : public engine::Component {
public:
    static constexpr float BuildDelay = 0.34f;

    int lineNo = 0;
    double buildCost = 0.0;  // the line's unlockCoin
    bool frozen = false;     // a build press is pending

    // Set by the template.
    engine::Ref<engine::GameObject> img_complete;
    engine::Ref<engine::GameObject> btn_jz;  // a button with an image; child "btn_jz" of the row
    engine::Ref<engine::GameObject> tipConstruct;
    engine::Ref<engine::GameObject> tipBuild;
    engine::Ref<engine::Text> txt_tipconstruct;
    engine::Ref<engine::Text> txt_tipbuild;
    engine::Ref<engine::Image> plIcon;
    engine::Ref<engine::Text> txt_plname;
    engine::Ref<engine::Text> txt_cost;
    engine::Ref<engine::GameObject> go_lv_sj_circle_light;
    std::array<std::shared_ptr<engine::Sprite>, 2> sprs_btn_en;  // by display language
    std::array<std::shared_ptr<engine::Sprite>, 2> sprs_btn_dn;

    void InitPlItemGrid(int lineNo, E_PL_STATE sta);
    void PlItemGridStateChange(E_PL_STATE sta);

    void OnBuildPLButtonClicked();
    void OnPLItemClicked();

private:
    void BuildLine();
    void SetBuildButton(bool usable);
};
