#pragma once
// One page of the renovation panel: a stage done, the next stage with its price and buy button
// (interactable while the wallet holds the price), or the locked teaser (row 6 of the stage
// table) for stages beyond the next.
#include <array>
#include <memory>
#include <string>

#include "core/BigInteger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class RebuildPanel;

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class RebuildItemGrid : public engine::Component {
public:
    static constexpr int kTeaserIndex = 6;
    static constexpr float kActDelay = 0.34f;  // the buy button's effect plays first

    using Sprites = std::array<std::shared_ptr<engine::Sprite>, 2>;

    engine::Ref<engine::Text> txt_shouyi;  // "X" + the stage's multiplier
    engine::Ref<engine::Text> txt_title;
    engine::Ref<engine::Text> txt_detail;
    engine::Ref<engine::Text> txt_cost;
    engine::Ref<engine::GameObject> go_complete;
    engine::Ref<engine::GameObject> go_btn_jz;
    engine::Ref<engine::GameObject> go_shouyi;
    engine::Ref<engine::Image> jailImage;
    std::array<std::shared_ptr<engine::Sprite>, 7> jailSprArr;  // stages 0 to 5, then the teaser
    engine::Ref<RebuildPanel> panel;
    int index = 0;
    double cost = 0;  // price of the stage offered here (0 on other pages)
    engine::Ref<engine::GameObject> go_jail_sj_circle_light;
    std::array<std::string, 2> strincome{"After renovation:", "改造后:"};
    engine::Ref<engine::Text> txt_income;
    Sprites sprs_jz_en, sprs_jz_dn;
    bool frozen = false;  // a purchase is under way

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitItem(int index, RebuildPanel* panel);
    void OnJzButtonClicked();
    void OnJz();
    // The purchase carried out: pays the price, ends a running double-prisoner boost and starts
    // the renovation.
    void Renovate();

    void OnPlayerDollarsChange(const BigInteger& dollars);

private:
    void SetButtonState(const BigInteger& wallet);
};
