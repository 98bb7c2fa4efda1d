/*
 * Offers a reward for watching a video and decides when the salesman icon returns. Start works out
 * the dollar award from the profit of all lines over a random number of minutes. The video button
 * pauses the sounds and shows the video; the answer comes back in OnAdsWatchedCallback, which
 * resumes them, pays if the video was completed, restarts the icon's countdown and closes the
 * panel.
 */
#include "ui/panels/SalePanel.h"

#include "core/AudioMgr.h"
#include "core/BigData.h"
#include "core/BigInteger.h"
#include "core/LanguageText.h"
#include "core/UIEffect.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Analytics.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/TavoAndroidSdkParam.h"
#include "ui/panels/RewardPanelText.h"
#include "ui/panels/RewardedVideo.h"
#include "ui/MainPanel.h"
#include "ui/panels/SaleAdsTime.h"

namespace {

// The salesman icon comes back `seconds` from now.
// The heads-up display owns the countdown; a stand-alone countdown serves where it is absent.
void ResetSaleIcon(int seconds) {
    if (SaleAdsTime::Instance)
        SaleAdsTime::Instance->ResetSaleAdsTime(seconds);
    else if (MainPanel::Instance)
        MainPanel::Instance->ResetSaleAdsTime(seconds);
}
}  // namespace

void SalePanel::Start() {
    const int l = panel_text::Language();
    panel_text::SetText(txt_title, ByLanguage(saleTilles, l));
    panel_text::SetText(txt_insts, ByLanguage(insts, l));
    panel_text::SetText(txt_obtain, ByLanguage(obtains, l));
    if (img_no) img_no->sprite = ByLanguage(sprs_no, l);
    if (img_yes) img_yes->sprite = ByLanguage(sprs_yes, l);

    const int minutes = engine::Random::Range(kMinMinutes, kMaxMinutes + 1);
    // Minutes become seconds, so 5 minutes ask for the profit of 300 s. The result is kept in
    // awardDollar, so the amount shown here is the one paid later.
    awardDollar = PLDataMgr::Instance ? PLDataMgr::Instance->GetAllLinesProfitForAWhile(static_cast<float>(minutes * 60), true)
                                      : 0.0;
    panel_text::SetText(txt_award, BigData::FormatBigInteger(BigFromDouble(awardDollar), true));
    PrepareAdsTip();
}

void SalePanel::OnAdsButtonClicked() {
    engine::Analytics::TrackEvent("947kqp");
    AudioMgr::getInstance()->PlaySound("adsClicked");
    // Without a video only the tip appears: the panel stays open for another try, and neither the
    // sounds nor the icon's countdown are touched.
    if (!RewardedVideo::HasVideo()) {
        ShowAdsTip(ByLanguage(adsTips, panel_text::Language()));
        return;
    }
    AudioMgr::getInstance()->PauseAllSound();
    RewardedVideo::Show(this, &SalePanel::OnAdsWatchedCallback, TavoAndroidSdkParam::AD_SALESMAN);
}

void SalePanel::OnAdsWatchedCallback(bool complete) {
    AudioMgr::getInstance()->ResumeAllSound();
    if (complete) {
        engine::Analytics::TrackEvent("w26n3f");
        // Type 1 pays diamonds; any other value pays dollars.
        if (type == 1) {
            if (GameDataMgr::Instance) GameDataMgr::Instance->AddPlayerDiamonds(awardDiamond);
            if (UIEffect::Instance) UIEffect::Instance->PlayBombDiamondEffect();
        } else {
            if (GameDataMgr::Instance) GameDataMgr::Instance->AddPlayerDollars(BigFromDouble(awardDollar));
            if (UIEffect::Instance) UIEffect::Instance->PlayBombDollarsEffect();
        }
    }
    // Runs for both outcomes; a video broken off waits kAfterRefused, just like pressing No.
    ResetSaleIcon(complete ? kAfterWatched : kAfterRefused);
    engine::Destroy(gameObject());
}

// Refusing is closing plus a restart of the icon's countdown; the close button alone leaves the
// countdown as it is.
void SalePanel::OnNoButtonClicked() {
    OnCloseButtonClicked();
    ResetSaleIcon(kAfterRefused);
}

void SalePanel::OnCloseButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    engine::Destroy(gameObject());
}
