/*
 * Runs the offer panel shared by two boosts, each of which supplies its texts and, through kind(),
 * its icon, video placement, start event, label tag and analytics tokens. Start fills in the
 * pictures and texts for the current language. The video button leads through RewardedVideo back
 * to OnBtn_adsButtonClicked, which starts the boost by broadcasting its event; the turn-off button
 * closes the offer without one. Both endings record their outcome on the boost's icon before
 * destroying the panel.
 */
#include "ui/boosts/BoostOffer.h"

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/LanguageText.h"
#include "core/UIEffect.h"
#include "core/UIManager.h"
#include "engine/Analytics.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/TavoAndroidSdkParam.h"
#include "ui/panels/RewardPanelText.h"
#include "ui/panels/RewardedVideo.h"

void BoostOffer::Start() {
    const int l = panel_text::Language();
    if (turnoff) turnoff->sprite = ByLanguage(turnoffs, l);
    if (ads) ads->sprite = ByLanguage(adss, l);
    panel_text::SetText(txt_title, ByLanguage(str_title, l));
    panel_text::SetText(txt_ints, ByLanguage(str_ints, l));
    panel_text::SetText(txt_ints1, ByLanguage(str_ints1, l));
    // The in-effect label is looked up by tag, and its text is set now, before the boost has
    // started.
    if (engine::GameObject* label = engine::GameObject::FindWithTag(kind().inEffectTag))
        if (auto* text = label->GetComponent<engine::Text>()) text->text = ByLanguage(str_turnofflater, l);
}

void BoostOffer::OnAdsButtonClicked() {
    // A boost without a token, such as JiasushengchanScript, is simply not tracked.
    if (const char* token = kind().pressToken) engine::Analytics::TrackEvent(token);
    if (!RewardedVideo::HasVideo()) {
        // With no video ready the player gets a tip and the panel stays open for another try.
        ShowRewardTip(ByLanguage(adsTips, panel_text::Language()));
        return;
    }
    RewardedVideo::Show(this, &BoostOffer::OnBtn_adsButtonClicked, kind().placement);
}

void BoostOffer::OnBtn_adsButtonClicked(bool isTrue) {
    // An unsuccessful video starts nothing and leaves the panel open, so the offer can still be
    // taken or turned down.
    if (!isTrue) return;
    const Kind k = kind();
    if (k.watchedToken) engine::Analytics::TrackEvent(k.watchedToken);
    EventCenter::Broadcast(k.startEvent);
    // The icon may not exist, so the boost starts whether or not one is found to mark as staying.
    if (TransportPrisonerTime* icon = TransportPrisonerTime::Find(k.icon)) icon->turnoffLater = TransportPrisoner_Type::stay;
    engine::Destroy(gameObject());
}

void BoostOffer::OnBtn_turnoffButtonClicked() {
    if (TransportPrisonerTime* icon = TransportPrisonerTime::Find(kind().icon)) icon->turnoffLater = TransportPrisoner_Type::end;
    engine::Destroy(gameObject());
}

// ------------------------------------------------------------------ the two boosts

TransportPrisoner::TransportPrisoner() {
    // Each list holds the English text first and the Chinese second; ByLanguage picks from it, so
    // the order must match in all of them.
    str_title = {"Double Prisoners", "运输囚犯翻倍"};
    str_ints = {"More prisoners will be sent to help increase factory efficiency!", "送来更多的囚犯，让监狱工厂飞速运转！"};
    str_ints1 = {"Effect: double prisoners are sent over next 2 minutes", "获得效果：未来2分钟内，运输囚犯翻倍"};
    str_turnofflater = {"Double Prisoners is now in effect", "运输囚犯翻倍已生效"};
}

BoostOffer::Kind TransportPrisoner::kind() const {
    return {function_Type::yunshuqiufan, TavoAndroidSdkParam::AD_ADDPRISONER, EventDefine::PrisonCountRaise,
            "TurnoffLaterText", "49ky83", "hm3yz9"};
}

JiasushengchanScript::JiasushengchanScript() {
    str_title = {"Production Speed-up", "加速生产"};
    str_ints = {"Prisoners hurry and the machines run faster!", "囚犯加快脚步，机器飞速运转！"};
    str_ints1 = {"Effect: production speeds up over next 2 minutes", "获得效果：未来2分钟内，加速生产"};
    str_turnofflater = {"Production Speed-up is now in effect", "加速生产已生效"};
}

BoostOffer::Kind JiasushengchanScript::kind() const {
    // The two null tokens switch off both analytics events for this boost.
    return {function_Type::jiasushengchan, TavoAndroidSdkParam::AD_MADEFASTER, EventDefine::GameSpeedUp,
            "TurnoffLaterTextTwo", nullptr, nullptr};
}
