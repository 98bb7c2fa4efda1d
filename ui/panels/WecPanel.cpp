/*
 * Holds the away income on offer until it is paid. initPanel shows the amount and stores it as
 * text, which PendingProfit can read back later. The close button and the video's answer both end
 * in PayAndClose, which credits the money, removes the stored amount and destroys the panel; paid_
 * lets just the first of them through.
 */
#include "ui/panels/WecPanel.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/AudioMgr.h"
#include "core/BigData.h"
#include "core/BigInteger.h"
#include "core/LanguageText.h"
#include "core/UIEffect.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Analytics.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/TavoAndroidSdkParam.h"
#include "ui/panels/RewardPanelText.h"
#include "ui/panels/RewardedVideo.h"

namespace {
const std::string kPendingKey = "wecPanelProfit";
}  // namespace

double WecPanel::PendingProfit() {
    if (!engine::Settings::HasKey(kPendingKey)) return 0.0;
    const std::string text = engine::Settings::GetString(kPendingKey);
    double v = 0.0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must parse to a finite amount of zero or more. "12abc" stops at the "a",
    // "inf" parses but is not finite, and "-5" is negative, so each of them is logged and read as
    // 0.
    if (ec == std::errc() && p == text.data() + text.size() && std::isfinite(v) && v >= 0.0) return v;
    engine::Debug::Log("\"" + kPendingKey + "\" = \"" + text + "\" is not an amount, read as none");
    return 0.0;
}

void WecPanel::ClearPendingProfit() { engine::Settings::DeleteKey(kPendingKey); }

void WecPanel::Start() {
    const int l = panel_text::Language();
    panel_text::SetText(txt_title, ByLanguage(Tilles, l));
    panel_text::SetText(txt_insts, ByLanguage(insts, l));
    panel_text::SetText(txt_insts1, ByLanguage(insts1, l));
    panel_text::SetText(txt_incomes, ByLanguage(incomes, l));
    if (img_ads) img_ads->sprite = ByLanguage(sprs_ads, l);
    PrepareAdsTip();
}

void WecPanel::initPanel(double amount) {
    profit = amount;
    panel_text::SetText(txt_income, BigData::FormatBigInteger(BigFromDouble(profit), true));
    // Shortest text that reads back as the same amount.
    engine::Settings::SetString(kPendingKey, fmt::format("{}", profit));
}

void WecPanel::OnCloseButtonClicked() {
    AudioMgr::getInstance()->PlaySound("btnClicked");
    PayAndClose(profit);
}

void WecPanel::OnAdsButtonClicked() {
    engine::Analytics::TrackEvent("8bwkfq");
    AudioMgr::getInstance()->PlaySound("adsClicked");
    // With no video ready the panel stays open and nothing is paid, so the player can still close
    // it for the plain amount.
    if (!RewardedVideo::HasVideo()) {
        ShowAdsTip(ByLanguage(adsTips, panel_text::Language()));
        return;
    }
    RewardedVideo::Show(this, &WecPanel::OnAdsWatchedCallback, TavoAndroidSdkParam::D_WELCOMBACK);
}

void WecPanel::OnAdsWatchedCallback(bool complete) {
    if (!complete) {
        PayAndClose(profit);  // the plain amount, as the close button pays
        return;
    }
    engine::Analytics::TrackEvent("y3krwc");
    // The profit is read when the answer arrives, not when the video starts. If 300 was offered
    // and initPanel raised it to 500 meanwhile, this pays 1000.
    PayAndClose(profit * 2.0);
}

void WecPanel::PayAndClose(double amount) {
    // A late video answer after the close button finds the amount already paid.
    if (paid_) return;
    paid_ = true;
    if (GameDataMgr::Instance) GameDataMgr::Instance->AddPlayerDollars(BigFromDouble(amount));
    // Removed together with the payment, as a stored amount left behind would be offered again at
    // the next launch.
    ClearPendingProfit();
    engine::Destroy(gameObject());
    // The manager's reference is dropped only if it still points at this panel, so one to another
    // panel is left in place.
    if (PLDataMgr::Instance && PLDataMgr::Instance->wecPanel == this) PLDataMgr::Instance->wecPanel.reset();
    if (UIEffect::Instance) UIEffect::Instance->PlayBombDollarsEffect();
}
