#pragma once
// The cell panel: the cell level out of 32, the prisoners admitted against the capacity of that
// level, and the button that buys the next level. The button follows the wallet, the occupancy
// the prisoners admitted, the warning the queue before the cells.
//
// At its start it also takes over from the tutorial step tagged "GuidePanel7".
#include <array>
#include <memory>
#include <string>

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class CeilPanel : public engine::Component {
public:
    using Sprites = std::array<std::shared_ptr<engine::Sprite>, 2>;
    static constexpr int TopLevel = 31;  // shown 32

    // Set by the template.
    engine::Ref<engine::Slider> slider_lv;
    engine::Ref<engine::Text> txt_slotCeiLv, txt_costLv, txt_renshu;
    engine::Ref<engine::GameObject> go_btnsj, go_sj_complete;
    double costLv = 0.0;
    int maxRs = 0;
    engine::Ref<engine::GameObject> go_lv_sj_circle_light, go_fx_ui_SJ_circle_glow;
    engine::Ref<engine::GameObject> Tip;

    std::array<std::string, 2> strTitles{"Prison Cell", "牢房"};
    std::array<std::string, 2> strInsCeil{
        "Prison cells decide the capacity of your prison. When too many prisoners line up outside the cells, no new "
        "prisoners will be delivered!",
        "牢房决定了整个监狱能容纳多少囚犯，当牢房外排起长队时，将暂时停止囚犯输送！"};
    std::array<std::string, 2> strUpgradeTips{"Upgrade prison cell", "升级牢房"};
    std::array<std::string, 2> strInsUpgrade{"Increase Prison Capacity", "提升监狱容纳囚犯人数"};
    std::array<std::string, 2> strLevel{"Level ", "等级 "};
    std::array<std::string, 2> strAccom{"Occupancy", "入住情况"};
    engine::Ref<engine::Text> txt_title, txt_insCeil, txt_upgrade, txt_upgradeIns, txt_accom, txt_ceilLv;
    Sprites sprs_btn_en, sprs_btn_dn;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnLvUpgradeButtonClicked();
    void OnCloseButtonClicked();
    void ShowTip();

    void OnPlayerDollarsChange(const BigInteger& dollars);
    void OnCellPrisonerCountChange(int count);
    void OnPrisonerLineUpThanCount();
    void OnPrisonerLineUpNotThanCount();

private:
    template <class Op>
    void Listeners(Op op);
    void Refresh();
    void RefreshButton();
    void ShowOccupancy();
    void ShowButtonState(const BigInteger& wallet);

    BigInteger price_ = 0;  // `costLv` with its fraction dropped: what is compared and paid
};
