/*
 * Counts the rewarded videos watched in a day and offers a diamond pack once the count is full.
 * The count and the claim flag live in the settings, and Refresh is the path from there to the
 * screen: button handlers change the settings, then call it. It also runs about once a second and
 * when the application regains focus, so a change of date is noticed while the panel stays open.
 * Each completed video also calls StartAdt on PLDataMgr.
 */
#include "ui/panels/AdtPanel.h"

#include "core/AudioMgr.h"
#include "core/DateTimeUtil.h"
#include "core/LanguageText.h"
#include "core/UIEffect.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Analytics.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/TavoAndroidSdkParam.h"
#include "ui/panels/RewardPanelText.h"
#include "ui/panels/RewardedVideo.h"

void AdtPanel::Awake() { Instance = this; }

void AdtPanel::OnDestroy() {
    // A newer panel may have registered itself already, and its pointer must survive the end of
    // this one.
    if (Instance == this) Instance = nullptr;
}

void AdtPanel::Start() {
    const int l = panel_text::Language();
    panel_text::SetText(txt_titles, ByLanguage(strTitle, l));
    panel_text::SetText(txt_titleInsts, ByLanguage(titleinsts, l));
    panel_text::SetText(txt_insts, ByLanguage(insts, l));
    panel_text::SetText(txt_tip, ByLanguage(strTips, l));
    panel_text::SetText(txt_left, ByLanguage(strleft, l));
    panel_text::SetText(txt_libao, ByLanguage(strlibao, l));
    if (img_ads) img_ads->sprite = ByLanguage(sprs_ads, l);
    if (img_linqu) img_linqu->sprite = ByLanguage(sprs_linqu, l);
    // Has to come before any ShowAdsTip, which replays the sequence built here.
    PrepareAdsTip();
    const float left = PLDataMgr::Instance ? PLDataMgr::Instance->leftAdtTime : 0.0f;
    ShowLeftTime(DateTimeUtil::sec_to_hms(static_cast<int64_t>(left)));
    Refresh();
}

void AdtPanel::Update() {
    utime += engine::Time::deltaTime();
    // Refresh reads and writes settings, so it is held to about once a second instead of every
    // frame.
    if (utime <= 1.0f) return;
    utime = 0.0f;
    Refresh();
}

void AdtPanel::OnApplicationFocus(bool focus) {
    if (focus) Refresh();
}

void AdtPanel::ShowLeftTime(const std::string& text) { panel_text::SetText(txt_leftTime, text); }

void AdtPanel::Refresh() {
    // The reset comes before the count is read and before the time stamp is renewed, so on a new
    // day the rest of this method already works with 0.
    DailyResetCheck();
    adtTimes = engine::Settings::GetInt("AdtTimes", 0);
    engine::Settings::SetString("lastAdtTime", std::to_string(DateTimeUtil::NowTimeStamp()));

    // With two videos watched, twigs 0 and 1 are shown and the others hidden.
    for (int i = 0; i < kVideosPerDay; ++i) SetShown(tr_twigs[static_cast<size_t>(i)], i < adtTimes);
    const bool packDue = adtTimes >= kVideosPerDay;
    SetShown(go_ads, !packDue);
    SetShown(go_lingqu, packDue);
    // The claim button and its label matter only once the pack is due.
    if (!packDue) return;
    const bool claimed = engine::Settings::GetInt("AdtlingQu", 0) != 0;
    SetButton(img_linqu, claimed ? sprs_linqu_dn : sprs_linqu, !claimed);
    if (txt_left) txt_left->gameObject()->SetActive(claimed);
}

void AdtPanel::DailyResetCheck() {
    // The same helper that ends double revenue at a new date: the whole local date counts.
    if (!PLDataMgr::Instance || PLDataMgr::Instance->LastAdtTimeIsToday()) return;
    adtTimes = 0;
    // The setting has to be cleared along with the member, because Refresh reads the count from
    // there straight afterwards.
    engine::Settings::SetInt("AdtTimes", 0);
    SetButton(img_ads, sprs_ads, true);

    engine::Settings::SetInt("leftAdtTime", 0);
    PLDataMgr::Instance->EndAdt();

    // Clearing the claim flag lets the pack be earned again on the new day.
    engine::Settings::SetInt("AdtlingQu", 0);
    if (txt_left) txt_left->gameObject()->SetActive(false);
}

void AdtPanel::SetButton(const engine::Ref<engine::Image>& image, const Sprites& sprites, bool interactable) {
    engine::Image* img = image.get();
    if (!img) return;
    img->sprite = ByLanguage(sprites, panel_text::Language());
    // The button is looked up on the image's own object; an image without one only changes its
    // picture.
    if (auto* button = img->gameObject()->GetComponent<engine::Button>()) button->interactable = interactable;
}

void AdtPanel::OnAdsButtonClicked() {
    engine::Analytics::TrackEvent("p7rk2d");
    AudioMgr::getInstance()->PlaySound("adsClicked");
    RewardedVideo::LogInitialized();
    if (!RewardedVideo::HasVideo()) {
        ShowAdsTip(ByLanguage(adsTips, panel_text::Language()));
        return;
    }
    RewardedVideo::Show(this, &AdtPanel::OnAdsWatchedCallback, TavoAndroidSdkParam::AD_Double);
}

void AdtPanel::OnAdsWatchedCallback(bool completed) {
    // Only a video watched to the end counts toward the day's six and buys time.
    if (!completed) return;
    Refresh();  // a video that ends past midnight counts for the new day
    // The Refresh above has just loaded adtTimes, so the new video is added to the current day's
    // count. The Refresh below then shows it: after the last video of the day the pack takes the
    // place of the video button.
    engine::Settings::SetInt("AdtTimes", adtTimes + 1);
    Refresh();
    engine::Analytics::TrackEvent("4tzh9m");
    if (PLDataMgr::Instance) PLDataMgr::Instance->StartAdt();
    ShowRewardTip(ByLanguage(adsEffect, panel_text::Language()));
}

void AdtPanel::OnLinquButtonClicked() {
    engine::Analytics::TrackEvent("8wq5ny");
    // Stored before the diamonds are added; the closing Refresh reads it and disables the button.
    engine::Settings::SetInt("AdtlingQu", 1);
    if (GameDataMgr::Instance) GameDataMgr::Instance->AddPlayerDiamonds(kPackDiamonds);
    if (UIEffect::Instance) UIEffect::Instance->PlayBombDiamondEffect();
    Refresh();
}

void AdtPanel::OnCloseButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    engine::Destroy(gameObject());
}
