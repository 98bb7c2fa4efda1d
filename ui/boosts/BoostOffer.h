#pragma once
// The offer panel of a boost icon: a watched video starts the boost (its start event, and the
// icon's state `stay`) and closes the offer; an unfinished video changes nothing and the offer
// stays open; a refusal hides the icon and restarts its cool-down. TransportPrisoner and
// JiasushengchanScript differ only in their texts, placement, events and analytics.
#include <array>
#include <memory>
#include <string>

#include "core/EventDefine.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/boosts/TransportPrisonerTime.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

class BoostOffer : public engine::Component {
public:
    using Texts = std::array<std::string, 2>;
    using Sprites = std::array<std::shared_ptr<engine::Sprite>, 2>;

    // Set by the template.
    engine::Ref<engine::Button> btn_ads;
    engine::Ref<engine::Button> btn_turnoff;
    Texts str_title, str_ints, str_ints1, str_turnofflater;
    Texts adsTips{"No ads Temporarily, please try later!", "暂时无广告，请稍后尝试！"};
    engine::Ref<engine::Text> txt_title;
    engine::Ref<engine::Text> txt_ints;
    engine::Ref<engine::Text> txt_ints1;
    Sprites turnoffs, adss;
    engine::Ref<engine::Image> turnoff;
    engine::Ref<engine::Image> ads;

    void Start() override;

    // Buttons.
    void OnAdsButtonClicked();
    void OnBtn_turnoffButtonClicked();
    // The video's answer.
    void OnBtn_adsButtonClicked(bool isTrue);

protected:
    // What sets one boost apart from the other.
    struct Kind {
        function_Type icon;
        const std::string& placement;
        EventDefine startEvent;
        const char* inEffectTag;  // the icon's in-effect label
        const char* pressToken;   // analytics at a press of the watch button (null: none)
        const char* watchedToken; // analytics for a completed video (null: none)
    };
    virtual Kind kind() const = 0;
};

// Double prisoners: every car brings 6 instead of 3 while it runs.
class TransportPrisoner : public BoostOffer {
public:
    TransportPrisoner();

protected:
    Kind kind() const override;
};

// The production speed-up: prisoners walk and machines animate faster while it runs.
class JiasushengchanScript : public BoostOffer {
public:
    JiasushengchanScript();

protected:
    Kind kind() const override;
};
