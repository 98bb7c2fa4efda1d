/*
 * Runs the investment as a cycle of three states, start, stay and end. OnStartButton begins a
 * study, Update ends it when no seconds are left, and RewardManage pays and returns to the first
 * state. Start rebuilds the state and the seconds left from the settings, so the coroutine has to
 * count only while the panel exists. Each frame Update draws the current state's screen, and the
 * shown values keep it from rewriting labels that have not changed.
 */
#include "ui/lab/PrisonResearch.h"

#include <charconv>

#include <fmt/format.h>

#include "core/ACoroutineManager.h"
#include "core/AudioMgr.h"
#include "core/BigData.h"
#include "core/DateTimeUtil.h"
#include "core/LanguageText.h"
#include "core/UIEffect.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "sdk/TavoAndroidSdkParam.h"
#include "ui/panels/RewardPanelText.h"
#include "ui/panels/RewardedVideo.h"

const std::string PrisonResearch::kTypeKey = "prisonResearchType";

namespace {
const std::string kStartKey = "realityTime";
const std::string kInvestTextKey = "putintoMoneytext";
const std::string kGainTextKey = "earnMoneytext";
// The number that is paid, in digits RewardManage can parse; the two text keys hold only formatted
// labels.
const std::string kGainKey = "BigIntegerputintoMoneyBigInteger";

void SetAll(const std::vector<engine::Ref<engine::Text>>& labels, const std::string& text) {
    for (const auto& label : labels)
        if (engine::Text* t = label.get()) t->text = text;
}

// The bonus percentage as the panel prints it: more decimals for smaller values.
std::string PercentText(float p) {
    // With the slider at 0.1, 0.5 and 1 the label reads "3.000%", "75.00%" and "300.0%".
    if (p < 10.0f) return fmt::format("{:.3f}%", p);
    if (p > 10.0f && p < 100.0f) return fmt::format("{:.2f}%", p);
    return fmt::format("{:.1f}%", p);
}

// A number outside 0 to 2 would match no case in Update's switch and leave the panel without a
// screen, so it is logged and replaced by the start state.
PrisonResearch_Type StoredType() {
    const int v = engine::Settings::GetInt(PrisonResearch::kTypeKey, 0);
    if (v >= 0 && v <= 2) return static_cast<PrisonResearch_Type>(v);
    engine::Debug::Log("\"prisonResearchType\" = " + std::to_string(v) + " is no state, read as 0");
    return PrisonResearch_Type::start_Type;
}
}  // namespace

// ------------------------------------------------------------------ start time text

std::string PrisonResearch::RealityTimeText(const engine::DateTime& t) {
    // Fields are written without padding and without milliseconds; AnalysisTime reads exactly this
    // form back.
    return fmt::format("{}T{}T{}T{}T{}T{}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::optional<engine::DateTime> PrisonResearch::AnalysisTime(const std::string& text) {
    int fields[6] = {};
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 6; ++i) {
        // from_chars stops at the first character that is not part of the number, so in "2024T3"
        // it leaves `p` on the 'T', which is then stepped over. An empty field or one too large
        // for an int is refused here.
        auto [next, ec] = std::from_chars(p, end, fields[i]);
        if (ec != std::errc() || next == p) return std::nullopt;
        p = next;
        if (i < 5) {
            if (p == end || *p != 'T') return std::nullopt;
            ++p;
        }
    }
    // Text left over after the seconds makes the whole string invalid.
    if (p != end) return std::nullopt;
    engine::DateTime t;
    t.year = fields[0];
    t.month = fields[1];
    t.day = fields[2];
    t.hour = fields[3];
    t.minute = fields[4];
    t.second = fields[5];
    // from_chars accepts a minus sign, so negative fields are turned away here.
    const bool possible = t.year >= 1970 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                          t.day <= 31 && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
                          t.second >= 0 && t.second < 60;
    if (!possible) return std::nullopt;
    return t;
}

// ------------------------------------------------------------------ lifecycle

void PrisonResearch::Start() {
    if (engine::Settings::HasKey(kInvestTextKey)) SetAll(putintoMoney, engine::Settings::GetString(kInvestTextKey));
    if (engine::Settings::HasKey(kGainTextKey)) SetAll(earnMoneys, engine::Settings::GetString(kGainTextKey));
    if (engine::Settings::HasKey(kTypeKey)) prisonResearch_Type = StoredType();
    if (engine::Settings::HasKey(kStartKey)) {
        const std::string stored = engine::Settings::GetString(kStartKey);
        if (std::optional<engine::DateTime> start = AnalysisTime(stored)) {
            realityTime = *start;
            // A study begun 3600 seconds ago has 43200 - 3600 = 39600 left. One begun more than
            // twelve hours ago gives a negative number, which Update takes as finished. Without a
            // readable start time the count stays 0, with the same result for a study that was
            // running.
            curDateTime = allDateTime - (DateTimeUtil::NowTimeStamp() - DateTimeUtil::DateTimeToTimeStamp(realityTime));
        } else {
            engine::Debug::Log("\"realityTime\" = \"" + stored + "\" is no start time, read as absent");
        }
    }
    if (prisonResearch_Type == PrisonResearch_Type::stay_Type) StartCountdown();
}

// Update can move to the end state without storing it; ShowFinished does that a frame later.
// Storing here covers a panel closed in between.
void PrisonResearch::OnDestroy() { StoreType(prisonResearch_Type); }

void PrisonResearch::Update() {
    switch (prisonResearch_Type) {
        case PrisonResearch_Type::start_Type: ShowChoose(); break;
        case PrisonResearch_Type::stay_Type: ShowResearching(); break;
        case PrisonResearch_Type::end_Type: ShowFinished(); break;
    }
    // Checked after drawing, so the finished screen appears on the next frame. The start state is
    // left out because no study is running there and the count may well be 0.
    if (curDateTime <= 0 && prisonResearch_Type != PrisonResearch_Type::start_Type)
        prisonResearch_Type = PrisonResearch_Type::end_Type;
}

// ------------------------------------------------------------------ screens

void PrisonResearch::ComputeOffer(const BigInteger& wallet, float s) {
    // Both percentages are cut to whole numbers, and the multiplication comes before the division
    // to keep precision. A wallet of 1000 with s = 0.5 gives share 50 and bonus 75: 1000 * 50 /
    // 100 = 500 is invested and 500 * 175 / 100 = 875 comes back.
    const int share = static_cast<int>(s * 100.0f);
    const int bonus = static_cast<int>(s * s * 300.0f);
    putintoMoneyBigInteger = wallet * share / 100;
    earnMoneyBigInteger = putintoMoneyBigInteger * (100 + bonus) / 100;
}

void PrisonResearch::ShowChoose() {
    ShowScreen(0);
    if (!GameDataMgr::Instance) return;
    const float s = moneyPlans[0] ? moneyPlans[0]->value() : 0.0f;
    const BigInteger& wallet = GameDataMgr::Instance->GetPlayerDollars();
    // The wallet changes every few seconds and the slider only while dragged: most frames
    // have nothing to write.
    if (s == shownShare_ && shownWallet_ && *shownWallet_ == wallet) return;
    shownShare_ = s;
    shownWallet_ = wallet;
    ComputeOffer(wallet, s);
    // Only the first label of each list follows the slider; the others are filled once the
    // investment is made, or from the settings in Start.
    if (!putintoMoney.empty() && putintoMoney[0]) putintoMoney[0]->text = BigData::FormatBigInteger(putintoMoneyBigInteger, true);
    if (!earnMoneys.empty() && earnMoneys[0]) earnMoneys[0]->text = BigData::FormatBigInteger(earnMoneyBigInteger, true);
    if (baifenbi) baifenbi->text = PercentText(s * s * 300.0f);
}

void PrisonResearch::ShowResearching() {
    ShowScreen(1);
    // The count changes once a second, so the frames between stop here.
    if (curDateTime == shownLeft_) return;
    shownLeft_ = curDateTime;
    if (curTimeText) curTimeText->text = DateTimeUtil::sec_to_hms(curDateTime);
    if (engine::Slider* progress = moneyPlans[1].get()) {
        // With 10800 of 43200 seconds left the bar stands at 1 - 0.25 = 0.75 and the label reads
        // "75.00%".
        progress->SetValue(1.0f - static_cast<float>(curDateTime) / static_cast<float>(allDateTime));
        if (jindubis[0]) jindubis[0]->text = fmt::format("{:.2f}%", progress->value() * 100.0f);
    }
}

void PrisonResearch::ShowFinished() {
    ShowScreen(2);
    // Brings a negative count, left by a study that ended while the panel was closed, back to 0.
    curDateTime = 0;
    // ShowScreen sets shownLeft_ to -1 on entry, so the part below, with its write to the
    // settings, runs once per visit to this screen.
    if (shownLeft_ == 0 && shownScreen_ == 2) return;
    shownLeft_ = 0;
    if (jindubis[1]) jindubis[1]->text = "100%";
    if (moneyPlans[2]) moneyPlans[2]->SetValue(1.0f);
    StoreType(PrisonResearch_Type::end_Type);
}

void PrisonResearch::ShowScreen(int index) {
    if (index == shownScreen_) return;
    // Entering a screen rewrites its labels.
    shownScreen_ = index;
    // No wallet and -1 seconds stand for "nothing shown yet", which makes the next comparison in
    // ShowChoose or ShowResearching fail and the labels get written.
    shownWallet_.reset();
    shownLeft_ = -1;
    for (int i = 0; i < 3; ++i)
        if (gameObjects[static_cast<size_t>(i)]) gameObjects[static_cast<size_t>(i)]->SetActive(i == index);
}

void PrisonResearch::StoreType(PrisonResearch_Type type) {
    const int v = static_cast<int>(type);
    // Skips the write when the value is already there. The key's presence is tested separately so
    // that state 0 is also written the first time.
    if (!engine::Settings::HasKey(kTypeKey) || engine::Settings::GetInt(kTypeKey) != v) engine::Settings::SetInt(kTypeKey, v);
}

// ------------------------------------------------------------------ invest and collect

void PrisonResearch::OnStartButton() {
    // A second press finds the state already changed and cannot take the money twice.
    if (prisonResearch_Type != PrisonResearch_Type::start_Type) return;
    GameDataMgr* game = GameDataMgr::Instance;
    if (!game) return;
    // The offer as the wallet stands now, which is what is paid.
    ComputeOffer(game->GetPlayerDollars(), moneyPlans[0] ? moneyPlans[0]->value() : 0.0f);

    prisonResearch_Type = PrisonResearch_Type::stay_Type;
    curDateTime = allDateTime;
    realityTime = engine::Clock::LocalNow();
    // The stored text has no milliseconds; dropping them here keeps the start in memory equal to
    // the one read back later.
    realityTime.millisecond = 0;
    game->AddPlayerDollars(-putintoMoneyBigInteger);

    // Stored together with the state: a kill from here on keeps the study and its gain.
    const std::string investText = BigData::FormatBigInteger(putintoMoneyBigInteger, true);
    const std::string gainText = BigData::FormatBigInteger(earnMoneyBigInteger, true);
    engine::Settings::SetString(kStartKey, RealityTimeText(realityTime));
    engine::Settings::SetString(kInvestTextKey, investText);
    engine::Settings::SetString(kGainKey, BigToString(earnMoneyBigInteger));
    engine::Settings::SetString(kGainTextKey, gainText);
    // Written after the start time and the gain, so a stored running state follows the data that
    // Start and RewardManage need for it.
    StoreType(PrisonResearch_Type::stay_Type);

    SetAll(putintoMoney, investText);
    SetAll(earnMoneys, gainText);
    StartCountdown();
}

void PrisonResearch::OnMoneyButton() { RewardManage(false); }

void PrisonResearch::OnAdsButtonClicked() {
    AudioMgr::getInstance()->PlaySound("adsClicked");
    RewardedVideo::LogInitialized();
    if (!RewardedVideo::HasVideo()) {
        ShowRewardTip(ByLanguage(adsTips, panel_text::Language()));
        return;
    }
    // RewardManage receives the answer directly: true doubles the gain, false still pays the plain
    // one.
    RewardedVideo::Show(this, &PrisonResearch::RewardManage, TavoAndroidSdkParam::D_INSTITUTE);
}

void PrisonResearch::RewardManage(bool yesorno) {
    // Only a finished study pays, and its gain leaves the store as it is paid: a second
    // collection (a late video answer after the plain one) finds nothing.
    if (prisonResearch_Type != PrisonResearch_Type::end_Type) return;
    prisonResearch_Type = PrisonResearch_Type::start_Type;
    StoreType(PrisonResearch_Type::start_Type);
    BigInteger g = 0;
    const std::string stored = engine::Settings::GetString(kGainKey, "0");
    // A missing, unreadable or negative gain pays 0, but the state has already gone back to start,
    // so the player can invest again.
    if (!BigTryParse(stored, g) || g < 0) {
        engine::Debug::Log("\"" + kGainKey + "\" = \"" + stored + "\" is no gain, read as 0");
        g = 0;
    }
    engine::Settings::DeleteKey(kGainKey);
    // Doubles the whole payment, investment included: 875 becomes 1750.
    if (yesorno) g += g;
    if (GameDataMgr::Instance) GameDataMgr::Instance->AddPlayerDollars(g);
    if (UIEffect::Instance) UIEffect::Instance->PlayBombDollarsEffect();
}

// A running study is not lost: OnDestroy stores the state, and Start works out the time left when
// the panel is next opened.
void PrisonResearch::TurnOffButton() { engine::Destroy(gameObject()); }

// ------------------------------------------------------------------ countdown

void PrisonResearch::StartCountdown() {
    // Two countdowns at once would each take a second off per second, so the old one is stopped
    // first.
    if (refreshSaleAdsTime.IsRunning()) ACoroutineManager::StopCoroutineTask(refreshSaleAdsTime);
    refreshSaleAdsTime = ACoroutineManager::StartCoroutineTask(Daojishi(this));
}

// Static, with a reference to the panel that is tested again after every wait, so the loop ends
// instead of touching a panel that is gone.
engine::Routine PrisonResearch::Daojishi(engine::Ref<PrisonResearch> self) {
    while (self && self->curDateTime > 0) {
        // The second is taken off before the wait, so the first one goes without a delay.
        self->curDateTime -= 1;
        co_yield engine::WaitForSeconds(1.0f);
    }
}
