#pragma once
// One row of the check-point panel: a built check point (level, rate, queue, upgrade) or the
// next one to build. The buttons follow the wallet; the queue follows the prison.
//
// Building plays its effect first and builds 0.34 s after the press, paying then: a row closed
// within that time neither pays nor builds, and a wallet that no longer covers the price by then
// builds nothing.
#include <array>
#include <memory>
#include <string>

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GateItemGrid : public engine::Component {
public:
    using Sprites = std::array<std::shared_ptr<engine::Sprite>, 2>;
    static constexpr float BuildDelay = 0.34f;

    // Set by the template.
    engine::Ref<engine::GameObject> go_GateLv;
    engine::Ref<engine::Text> txt_GateLv;
    engine::Ref<engine::GameObject> go_shengji;
    engine::Ref<engine::GameObject> go_BtnSJ, go_sj_complete;
    engine::Ref<engine::Text> txt_qf_sudu, txt_sj_cost;
    engine::Ref<engine::GameObject> go_jianzao, go_jz_Btn;
    engine::Ref<engine::Text> txt_jz_cost;
    engine::Ref<engine::GameObject> go_slot_paidui;
    engine::Ref<engine::Text> txt_paiduirenshu;
    engine::Ref<engine::GameObject> go_slot_jz;

    int gateNo = 0;
    int gateLv = 0;
    double cost = 0.0;  // what the row's button pays: the next level, or the build
    bool bBuild = false;
    int maxGateLv = 49;

    engine::Ref<engine::GameObject> go_lv_sj_circle_light, go_jz_sj_circle_light, go_fx_ui_SJ_sz_circle_light;
    engine::Ref<engine::Image> img_di;
    std::shared_ptr<engine::Sprite> spr_di_nor, spr_di_se;

    std::array<std::string, 2> strSjTips{"Upgrade entry", "升级入口"};
    std::array<std::string, 2> strSjIns{"Reduce prisoner's prisoned time!", "缩短囚犯进入监狱时间！"};
    std::array<std::string, 2> strJzTips{"Install an additional security lane", "多安装一条安检通道"};
    std::array<std::string, 2> strQueue{"Queue", "等待队伍"};
    std::array<std::string, 2> strpm{" person/min", "人/分钟"};
    engine::Ref<engine::Text> txt_sj_tip, txt_sj_ins, txt_jz_tip, txt_queue;
    Sprites sprs_btn_en, sprs_btn_dn, sprs_btn_jz_en, sprs_btn_jz_dn;

    bool frozen = false;  // a build is under way

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitGateItemGrid(int gateNo);
    void OnUpgradeLvButtonClicked();
    void OnJianzaoButtonClicked();

    void OnPlayerDollarsChange(const BigInteger& dollars);
    void OnGateWaitPrisonerCountChange(int gateNum, int count);

private:
    template <class Op>
    void Listeners(Op op);
    void ShowBuildRow();
    void ShowBuiltRow();
    void RefreshUpgradeButton();
    void RefreshBuildButton();
    // The button of the row's state, against `wallet`; the price stays as it was set.
    void ShowButtonState(const BigInteger& wallet);
    void BuildANewGate();

    BigInteger price_ = 0;  // `cost` with its fraction dropped: what is compared and paid
};
