#include "economy/PLDataMgr.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "core/BigData.h"
#include "core/BigInteger.h"
#include "core/CallBack.h"
#include "core/DateTimeUtil.h"
#include "core/EventCenter.h"
#include "core/GuideState.h"
#include "core/SaveDataMgr.h"
#include "economy/GameDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/Text.h"
// Calls up into the panels, kept to the few places below.
#include "core/UIManager.h"
#include "ui/panels/AdtPanel.h"
#include "ui/MainPanel.h"
#include "ui/panels/WecPanel.h"

namespace {
constexpr float kAdtStep = 0.5f;          // the countdown moves in steps of at least this
constexpr float kAdtPerVideo = 3600.0f;   // double revenue bought by one video
constexpr int64_t kSilentOfflineMax = 119;  // up to this many seconds away are paid at once
constexpr int64_t kOfflineCap = 7200;       // offline income covers at most two hours


// The last second the calendar shows, 9999-12-31 23:59:59 UTC. Stored times are outside input:
// the game never stored one before 1970 or after that.
constexpr int64_t kLastPossibleStamp = 253402300799;

// A stored time stamp (decimal Unix seconds), or nothing when it is absent or not a time the game
// could have stored; an impossible one is logged.
std::optional<int64_t> StoredStamp(const std::string& key) {
    if (!engine::Settings::HasKey(key)) return std::nullopt;
    const std::string text = engine::Settings::GetString(key);
    int64_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec == std::errc() && p == end && v >= 0 && v <= kLastPossibleStamp) return v;
    engine::Debug::Log("\"" + key + "\" = \"" + text + "\" is not a possible time, read as absent");
    return std::nullopt;
}

// Seconds from `from` to `to`, held to what 64 bits can count.
int64_t SecondsBetween(int64_t from, int64_t to) {
    int64_t d = 0;
    if (!__builtin_sub_overflow(to, from, &d)) return d;
    return to < from ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

std::string KeyOf(int lineNo) { return std::to_string(lineNo); }

// Whole seconds of a float, held to what an int can store.
int WholeSeconds(float seconds) {
    if (!(seconds > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (!(seconds < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

// Renovation level and factor, as the player manager tells them (none in a bare scene).
int ConstructLv() { return GameDataMgr::Instance ? GameDataMgr::Instance->GetJailConstructLv() : 0; }
float ConstructRatio() {
    return GameDataMgr::Instance ? GameDataMgr::Instance->GetRewardAddtionRatioForConstruct() : 1.0f;
}

// A cycle time shortened by the line's cut-time effect, once that is bought.
float CutTime(int lineNo, float t, const ProductLinePermanentEffect& e) {
    if (e.PermanentEffectLv_2() < 0) return t;
    return t * static_cast<float>(100 - ProductLineConfig::GetCutTimeRatioForPermernentEffect2(lineNo, 0)) / 100.0f;
}
}  // namespace

// ---- lifecycle ----

void PLDataMgr::Awake() {
    Instance = this;
    EventCenter::AddListener(EventDefine::PLLineLvUp, CallBack<int, int>(this, &PLDataMgr::OnPLLineLvUp));
    EventCenter::AddListener(EventDefine::PLTimeLvUp, CallBack<int, int>(this, &PLDataMgr::OnPLTimeLvUp));
    EventCenter::AddListener(EventDefine::PLNumAdd, CallBack<int>(this, &PLDataMgr::OnPLNumAdd));
    EventCenter::AddListener(EventDefine::PLPermanentEffect,
                             CallBack<int, int, int>(this, &PLDataMgr::OnPLPermanentEffect));
    EventCenter::AddListener(EventDefine::PLPrisonWorkingDoneOnce,
                             CallBack<int>(this, &PLDataMgr::OnPLPrisonWorkingDoneOnce));

    std::optional<PLData> loaded = SaveDataMgr::getInstance()->LoadByJson<PLData>(fileName);
    if (loaded && loaded->hasProductLineDic) {
        data = std::move(*loaded);
        RepairLoadedData();
    } else {
        InitPLData();
    }
    profitInterval = static_cast<float>(data.profitInterval);
}

void PLDataMgr::Start() {
    // The engine reports no focus gain at launch, so this run is the launch's only one and the
    // time away is credited once.
    OnApplicationFocus(true);
    // A welcome-back amount the last run left unpaid is offered again, with any new one.
    if (!wecPanel && WecPanel::PendingProfit() > 0.0) OfferWelcomeBack(0.0);
    refreshProfitForAllLines();
}

void PLDataMgr::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::PLLineLvUp, CallBack<int, int>(this, &PLDataMgr::OnPLLineLvUp));
    EventCenter::RemoveListener(EventDefine::PLTimeLvUp, CallBack<int, int>(this, &PLDataMgr::OnPLTimeLvUp));
    EventCenter::RemoveListener(EventDefine::PLNumAdd, CallBack<int>(this, &PLDataMgr::OnPLNumAdd));
    EventCenter::RemoveListener(EventDefine::PLPermanentEffect,
                                CallBack<int, int, int>(this, &PLDataMgr::OnPLPermanentEffect));
    EventCenter::RemoveListener(EventDefine::PLPrisonWorkingDoneOnce,
                                CallBack<int>(this, &PLDataMgr::OnPLPrisonWorkingDoneOnce));
    if (Instance == this) Instance = nullptr;
}

void PLDataMgr::OnApplicationFocus(bool focus) {
    if (!GuideComplete()) return;
    if (!focus) {
        engine::Debug::Log("离开游戏");
        lastFocusTime = DateTimeUtil::NowTimeStamp();
        engine::Settings::SetString("lastFocusTime", std::to_string(lastFocusTime));
        data.profitInterval = profitInterval;
        SaveDataMgr::getInstance()->SaveByJson(fileName, data);
        engine::Settings::SetInt("leftAdtTime", WholeSeconds(leftAdtTime));
        return;
    }

    if (std::optional<int64_t> stored = StoredStamp("lastFocusTime")) lastFocusTime = *stored;
    // A wall clock set back makes no time away, never a negative one.
    const int64_t diff = std::max<int64_t>(0, SecondsBetween(lastFocusTime, DateTimeUtil::NowTimeStamp()));

    if (engine::Settings::HasKey("leftAdtTime")) {
        leftAdtTime = static_cast<float>(engine::Settings::GetInt("leftAdtTime")) - static_cast<float>(diff);
        if (leftAdtTime > 0.0f) {
            AdtMutiply = 2;
        } else {
            AdtMutiply = 1;
            leftAdtTime = 0.0f;
            if (AdtPanel::Instance) AdtPanel::Instance->ShowLeftTime(DateTimeUtil::sec_to_hms(WholeSeconds(leftAdtTime)));
        }
        BroadcastProfitPerMin();
    }

    if (diff < 1 || lastFocusTime < 1 || !GetLinesAlreadyBuild()) return;

    if (diff <= kSilentOfflineMax) {
        const double amount = GetAllLinesProfitForAWhile(static_cast<float>(diff), true);
        if (GameDataMgr::Instance) GameDataMgr::Instance->AddPlayerDollars(BigFromDouble(amount));
        return;
    }

    const int64_t t = std::min(diff, kOfflineCap);
    OfferWelcomeBack(GetAllLinesProfitForAWhile(static_cast<float>(t), true));
}

void PLDataMgr::OfferWelcomeBack(double amount) {
    // The panel keeps what it offers in the stored settings until it is paid, so an amount the
    // app quit on is in that sum too.
    amount += wecPanel ? wecPanel->profit : WecPanel::PendingProfit();
    if (!wecPanel && UIManager::Instance) {
        engine::GameObject* panel = UIManager::Instance->ShowPanelSync("WecPanel", E_UI_Layer::Mid);
        wecPanel = panel ? panel->GetComponent<WecPanel>() : nullptr;
    }
    if (wecPanel) {
        wecPanel->initPanel(amount);
    } else if (GameDataMgr::Instance) {
        // No interface to offer it in: credit it as it is.
        GameDataMgr::Instance->AddPlayerDollars(BigFromDouble(amount));
        WecPanel::ClearPendingProfit();
    }
}

void PLDataMgr::Update() {
    // The display's label of the double revenue left, when the display has one.
    engine::Text* adtCount = MainPanel::Instance ? MainPanel::Instance->txt_adt_count.get() : nullptr;
    if (leftAdtTime <= 0.0f) {
        if (adtCount && adtCount->gameObject()->activeSelf()) adtCount->gameObject()->SetActive(false);
        return;
    }

    if (!LastAdtTimeIsToday()) {
        EndAdt();
        return;
    }

    utime += engine::Time::deltaTime();
    if (utime < kAdtStep) return;
    leftAdtTime -= utime;
    utime = 0.0f;
    if (leftAdtTime <= 0.0f) EndAdt();

    const std::string left = DateTimeUtil::sec_to_hms(WholeSeconds(leftAdtTime));
    if (AdtPanel::Instance) AdtPanel::Instance->ShowLeftTime(left);
    if (adtCount) {
        adtCount->text = left;
        if (!adtCount->gameObject()->activeSelf()) adtCount->gameObject()->SetActive(true);
    }
}

// ---- the record ----

void PLDataMgr::InitPLData() {
    data = PLData();
    data.hasProductLineDic = true;
    data.hasParmanentDic = true;
    for (int i = 0; i <= maxLineNo; ++i) data.m_parmanentDic[KeyOf(i)] = ProductLinePermanentEffect();
}

namespace {
// The line number a dictionary key names ("0".."10" exactly), if any.
std::optional<int> LineOfKey(const std::string& key, int maxLineNo) {
    int lineNo = -1;
    auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), lineNo);
    if (ec != std::errc() || p != key.data() + key.size() || lineNo < 0 || lineNo > maxLineNo ||
        KeyOf(lineNo) != key)
        return std::nullopt;
    return lineNo;
}

// Keeps the entries under line keys, in their order, in one pass; logs what was dropped in one
// line however many there were.
template <class T>
void DropUnknownKeys(PLData::Dic<T>& dic, int maxLineNo, const char* what) {
    auto& entries = static_cast<typename PLData::Dic<T>::Container&>(dic);
    typename PLData::Dic<T>::Container kept;
    size_t dropped = 0;
    std::string named;
    for (auto& [key, value] : entries) {
        if (LineOfKey(key, maxLineNo)) {
            kept.emplace_back(key, std::move(value));
            continue;
        }
        if (++dropped <= 3) named += (dropped > 1 ? ", \"" : "\"") + key + "\"";
    }
    if (!dropped) return;
    entries.swap(kept);
    engine::Debug::Log("pldata.json: dropped " + std::to_string(dropped) + " " + what +
                            " under unknown keys: " + named + (dropped > 3 ? ", ..." : ""));
}
}  // namespace

// A hand-edited or damaged file must not stop the game: every value the income formulas index
// tables with is brought back into its range, and missing effect entries are made fresh.
void PLDataMgr::RepairLoadedData() {
    DropUnknownKeys(data.m_productLineDic, maxLineNo, "lines");
    for (auto& [key, item] : data.m_productLineDic) {
        const int lineNo = *LineOfKey(key, maxLineNo);
        item.LineNo(lineNo);
        item.LineLv(std::clamp(item.LineLv(), 0, maxLineLv));
        item.TimeLv(std::clamp(item.TimeLv(), 0, maxTimeLv));
        item.NumOfLine(std::clamp(item.NumOfLine(), 1, maxLineNumArr[lineNo]));
        if (!(item.DollarPerMin() >= 0.0)) item.DollarPerMin(0.0);
    }
    DropUnknownKeys(data.m_parmanentDic, maxLineNo, "permanent effects");
    for (int i = 0; i <= maxLineNo; ++i) {
        const std::string key = KeyOf(i);
        auto found = data.m_parmanentDic.find(key);
        if (found == data.m_parmanentDic.end()) {
            data.m_parmanentDic[key] = ProductLinePermanentEffect();
            continue;
        }
        ProductLinePermanentEffect& e = found->second;
        e.PermanentEffectLv_1(std::clamp(e.PermanentEffectLv_1(), -1, ProductLineConfig::GetMaxLvOfPermernentEffect(i, 0)));
        e.PermanentEffectLv_2(std::clamp(e.PermanentEffectLv_2(), -1, ProductLineConfig::GetMaxLvOfPermernentEffect(i, 1)));
    }
    data.hasParmanentDic = true;

    // A tracked line that is not built would never be replaced: track afresh from the start's
    // refresh.
    auto stale = [this](int lineNo) { return lineNo != -1 && !IsProductLineAlreadyBuild(lineNo); };
    if (stale(data.profitMaxLineNo) || stale(data.profitMinLineNo)) {
        data.profitMaxLineNo = data.profitMinLineNo = -1;
        data.profitMaxPerMin = data.profitMinPerMin = 0.0;
    }
}

ProductLinePermanentEffect& PLDataMgr::EffectOf(int lineNo) {
    // Every line 0..10 has its entry (fresh records and repaired files alike); one made here
    // covers a record that was replaced from outside.
    return data.m_parmanentDic[KeyOf(lineNo)];
}

ProductLineItem* PLDataMgr::GetProductLineItem(int lineNo) {
    if (lineNo < 0 || lineNo > maxLineNo) return nullptr;
    auto it = data.m_productLineDic.find(KeyOf(lineNo));
    return it == data.m_productLineDic.end() ? nullptr : &it->second;
}

bool PLDataMgr::IsProductLineAlreadyBuild(int lineNo) const {
    return const_cast<PLDataMgr*>(this)->GetProductLineItem(lineNo) != nullptr;
}

const std::vector<int>* PLDataMgr::GetLinesAlreadyBuild() const {
    if (data.m_productLineDic.empty()) return nullptr;
    builtLines.clear();
    for (const auto& [key, item] : data.m_productLineDic) builtLines.push_back(item.LineNo());
    return &builtLines;
}

int PLDataMgr::GetLvOfLine(int lineNo) {
    const ProductLineItem* item = GetProductLineItem(lineNo);
    return item ? item->LineLv() : -1;
}

int PLDataMgr::GetTimeLvOfLine(int lineNo) {
    const ProductLineItem* item = GetProductLineItem(lineNo);
    return item ? item->TimeLv() : 0;
}

int PLDataMgr::GetNumOfLine(int lineNo) {
    const ProductLineItem* item = GetProductLineItem(lineNo);
    return item ? item->NumOfLine() : 0;
}

int PLDataMgr::GetLvOfEffect(int lineNo, int eid) {
    if (eid != 0 && eid != 1) return -1;
    if (!IsProductLineAlreadyBuild(lineNo)) return 0;
    const ProductLinePermanentEffect& e = EffectOf(lineNo);
    return eid == 0 ? e.PermanentEffectLv_1() : e.PermanentEffectLv_2();
}

// ---- income ----

double PLDataMgr::GetRewardPerMinOfLine(int lineNo) {
    const ProductLineItem* item = GetProductLineItem(lineNo);
    if (!item) return 0.0;
    const ProductLinePermanentEffect& e = EffectOf(lineNo);
    const double b = ProductLineConfig::GetBaseRewardOfLine(lineNo, item->LineLv());
    const float t0 = ProductLineConfig::GetBaseTimeAccordingTimeLv(lineNo, 0);
    const float t = CutTime(lineNo, ProductLineConfig::GetBaseTimeAccordingTimeLv(lineNo, item->TimeLv()), e);
    const double r = static_cast<double>(ProductLineConfig::GetRewardAdditionRatioForLineLv(lineNo, item->LineLv())) *
                     static_cast<double>(ConstructRatio()) *
                     static_cast<double>(
                         ProductLineConfig::GetRewardAdditionRatioForPermernentEffect1(lineNo, e.PermanentEffectLv_1()));
    double v = (b * r) * static_cast<double>(item->NumOfLine());
    if (item->BSpecial()) {
        const float above = t0 + 10.0f;
        const float below = t + 10.0f;
        v = v * static_cast<double>(above) / static_cast<double>(below);
    } else {
        v = v * static_cast<double>(t0) / static_cast<double>(t);
    }
    return v;
}

float PLDataMgr::GetProduceTimeOfLine(int lineNo, bool useEffect) {
    const ProductLineItem* item = GetProductLineItem(lineNo);
    if (!item) return 0.0f;
    const float t = ProductLineConfig::GetBaseTimeAccordingTimeLv(lineNo, item->TimeLv());
    return useEffect ? CutTime(lineNo, t, EffectOf(lineNo)) : t;
}

float PLDataMgr::GetCoolTimeOfLine(int lineNo) {
    const ProductLineItem* item = GetProductLineItem(lineNo);
    return item ? ProductLineConfig::GetCoolTimeAccordingTimeLv(lineNo, item->TimeLv()) : 0.0f;
}

double PLDataMgr::GetOneLineProfitForAWhile(float time, int lineNo) {
    const ProductLineItem* item = GetProductLineItem(lineNo);
    if (!item) return 0.0;
    const float minutes = time / 60.0f;
    return item->DollarPerMin() * static_cast<double>(minutes) * static_cast<double>(AdtMutiply);
}

double PLDataMgr::GetAllLinesProfitForAWhile(float time, bool useMultiply) const {
    double sum = 0.0;
    for (const auto& [key, item] : data.m_productLineDic) sum += item.DollarPerMin();
    double result = sum * static_cast<double>(time) / 60.0;
    if (useMultiply) result *= static_cast<double>(AdtMutiply);
    return result;
}

double PLDataMgr::GetPLRevenuePerRound(int lineNo) {
    return GetOneLineProfitForAWhile(GetProduceTimeOfLine(lineNo, true), lineNo);
}

std::string PLDataMgr::GetPLRevenuePerRoundString(int lineNo) {
    return BigData::FormatBigInteger(BigFromDouble(GetPLRevenuePerRound(lineNo)), true);
}

void PLDataMgr::OnPLPrisonWorkingDoneOnce(int lineNo) {
    double amount = 0.0;
    if (const ProductLineItem* item = GetProductLineItem(lineNo)) {
        const double m = ProductLineConfig::IsSpecialLine(lineNo) ? static_cast<double>(item->NumOfLine()) : 1.0;
        amount = m * GetPLRevenuePerRound(lineNo);
    }
    if (GameDataMgr::Instance) GameDataMgr::Instance->AddPlayerDollars(BigFromDouble(amount));
}

void PLDataMgr::refreshProfitForLine(int lineNo) {
    ProductLineItem* item = GetProductLineItem(lineNo);
    if (!item) return;
    item->DollarPerMin(GetRewardPerMinOfLine(lineNo));
    const double mine = item->DollarPerMin();

    // The tracked line changed: track whichever comes first among the lowest (highest) now.
    const auto& lines = data.m_productLineDic;
    auto lessPerMin = [](const auto& a, const auto& b) { return a.second.DollarPerMin() < b.second.DollarPerMin(); };
    if (data.profitMinLineNo == lineNo) {
        const ProductLineItem& low = std::min_element(lines.begin(), lines.end(), lessPerMin)->second;
        data.profitMinPerMin = low.DollarPerMin();
        data.profitMinLineNo = low.LineNo();
        EventCenter::Broadcast<int>(EventDefine::PLMinProfitLineChange, data.profitMinLineNo);
    }
    if (data.profitMaxLineNo == lineNo) {
        const ProductLineItem& high = std::max_element(lines.begin(), lines.end(), lessPerMin)->second;
        data.profitMaxPerMin = high.DollarPerMin();
        data.profitMaxLineNo = high.LineNo();
        EventCenter::Broadcast<int>(EventDefine::PLMaxProfitLineChange, data.profitMaxLineNo);
    }
    if (data.profitMaxPerMin < mine) {
        data.profitMaxPerMin = mine;
        data.profitMaxLineNo = lineNo;
        EventCenter::Broadcast<int>(EventDefine::PLMaxProfitLineChange, lineNo);
    }
    if (data.profitMinPerMin <= std::numeric_limits<double>::denorm_min() || data.profitMinPerMin > mine) {
        data.profitMinPerMin = mine;
        data.profitMinLineNo = lineNo;
        EventCenter::Broadcast<int>(EventDefine::PLMinProfitLineChange, lineNo);
    }
}

void PLDataMgr::refreshProfitForAllLines() {
    // By position: refreshing changes values only, and listeners of the broadcasts may read
    // the built list meanwhile.
    const auto& lines = data.m_productLineDic;
    for (size_t i = 0; i < lines.size(); ++i) refreshProfitForLine((lines.begin() + static_cast<std::ptrdiff_t>(i))->second.LineNo());
    BroadcastProfitPerMin();
}

void PLDataMgr::checkProfitTime(int lineNo, int /*timeLv*/) {
    const float base = ProductLineConfig::GetBaseTimeAccordingTimeLv(lineNo, 0);
    const float a = CutTime(lineNo, base, EffectOf(lineNo));
    if (profitInterval <= std::numeric_limits<float>::denorm_min() || a < profitInterval) profitInterval = a;
}

void PLDataMgr::BroadcastProfitPerMin() {
    EventCenter::Broadcast<double>(EventDefine::PlayerDollarsPerMinChange, GetAllLinesProfitForAWhile(60.0f, true));
}

// ---- double revenue ----

void PLDataMgr::StartAdt() {
    AdtMutiply = 2;
    leftAdtTime += kAdtPerVideo;
    BroadcastProfitPerMin();
}

void PLDataMgr::EndAdt() {
    leftAdtTime = 0.0f;
    AdtMutiply = 1;
    BroadcastProfitPerMin();
}

bool PLDataMgr::LastAdtTimeIsToday() {
    // The whole local date counts, so the same day of another month is a new day too. The
    // stored text is parsed again only when it changed.
    const std::string stamp = engine::Settings::GetString("lastAdtTime", "0");
    if (stamp != lastAdtStampText) {
        lastAdtStampText = stamp;
        lastAdtDate = DateTimeUtil::TimeStampToDateTime(StoredStamp("lastAdtTime").value_or(0));
    }
    return lastAdtDate.SameDate(engine::Clock::LocalNow());
}

// ---- building ----

bool PLDataMgr::IsProductLineCanBeBuilt(int lineNo, E_PL_STATE& sta) {
    sta = E_PL_STATE::E_CAN_BE_BUILD;
    if (lineNo < 0 || lineNo > maxLineNo) return false;
    if (IsProductLineAlreadyBuild(lineNo)) {
        sta = E_PL_STATE::E_ALREADY_BUILD;
        return false;
    }
    if (ConstructLv() < constructConditionForBuildLine[lineNo]) {
        sta = E_PL_STATE::E_NEED_CONSTRUCT;
        return false;
    }
    if (lineNo >= 1 && !IsProductLineAlreadyBuild(lineNo - 1)) {
        sta = E_PL_STATE::E_LAPL_NOT_BUILD;
        return false;
    }
    const BigInteger wallet = GameDataMgr::Instance ? GameDataMgr::Instance->GetPlayerDollars() : BigInteger(0);
    if (BigFromDouble(ProductLineConfig::lines()[lineNo].unlockCoin) > wallet) {
        sta = E_PL_STATE::E_MONEY_SHORT;
        return false;
    }
    return true;
}

bool PLDataMgr::BuildAProductLine(int lineNo) {
    E_PL_STATE sta;
    if (!IsProductLineCanBeBuilt(lineNo, sta)) return false;

    ProductLineItem& item = data.m_productLineDic[KeyOf(lineNo)];
    item = ProductLineItem();
    item.LineNo(lineNo);
    item.NumOfLine(1);
    item.DollarPerMin(GetRewardPerMinOfLine(lineNo));
    item.BSpecial(ProductLineConfig::IsSpecialLine(lineNo));

    checkProfitTime(lineNo, item.TimeLv());
    EventCenter::Broadcast<int>(EventDefine::PLLineBuild, lineNo);
    refreshProfitForLine(lineNo);
    BroadcastProfitPerMin();
    if (MainPanel* mainPanel = MainPanel::Instance) {
        mainPanel->CheckTaskIconState();
        if (lineNo == 1 && mainPanel->ResearchIcon) mainPanel->ResearchIcon->SetActive(true);
    }
    return true;
}

bool PLDataMgr::IsNumOfLineCanBeAdded(int lineNo) {
    const ProductLineItem* item = GetProductLineItem(lineNo);
    if (!item) return false;
    return item->NumOfLine() < ProductLineConfig::GetLimitNumOfLine(lineNo) &&
           item->NumOfLine() < ProductLineConfig::GetLimitNumOfCurLineLv(lineNo, item->LineLv());
}

void PLDataMgr::OnJailReConstruct(int /*jailConstructLv*/) {
    data.m_productLineDic.clear();
    data.profitMaxLineNo = -1;
    data.profitMinLineNo = -1;
    data.profitMaxPerMin = 0.0;
    data.profitMinPerMin = 0.0;
    data.profitInterval = 0.0;
    BuildAProductLine(0);
    refreshProfitForAllLines();
}

// ---- upgrades ----

void PLDataMgr::OnPLLineLvUp(int lineNo, int /*lineLv*/) {
    ProductLineItem* item = GetProductLineItem(lineNo);
    if (!item) return;
    if (item->LineLv() < maxLineLv) item->LineLv(item->LineLv() + 1);
    refreshProfitForLine(lineNo);
    BroadcastProfitPerMin();
    if (MainPanel::Instance) MainPanel::Instance->CheckTaskIconState();
}

void PLDataMgr::OnPLTimeLvUp(int lineNo, int /*timeLv*/) {
    ProductLineItem* item = GetProductLineItem(lineNo);
    if (!item || item->TimeLv() >= maxTimeLv) return;
    item->TimeLv(item->TimeLv() + 1);
    checkProfitTime(lineNo, item->TimeLv());
    refreshProfitForLine(lineNo);
    BroadcastProfitPerMin();
}

void PLDataMgr::OnPLNumAdd(int lineNo) {
    ProductLineItem* item = GetProductLineItem(lineNo);
    if (!item) return;
    if (item->NumOfLine() < maxLineNumArr[lineNo]) {
        item->NumOfLine(item->NumOfLine() + 1);
        refreshProfitForLine(lineNo);
        BroadcastProfitPerMin();
    }
    if (MainPanel::Instance) MainPanel::Instance->CheckTaskIconState();
}

void PLDataMgr::OnPLPermanentEffect(int lineNo, int effect, int effectLv) {
    if (!IsProductLineAlreadyBuild(lineNo)) return;
    ProductLinePermanentEffect& e = EffectOf(lineNo);
    if (effect == 1) {
        if (e.PermanentEffectLv_2() < 0) e.PermanentEffectLv_2(0);
    } else if (effect == 0) {
        // A level the table has no row for would break every income lookup of the line.
        if (effectLv >= -1 && effectLv <= ProductLineConfig::GetMaxLvOfPermernentEffect(lineNo, 0))
            e.PermanentEffectLv_1(effectLv);
    }
    for (const auto& [key, item] : data.m_productLineDic) checkProfitTime(item.LineNo(), item.TimeLv());
    refreshProfitForAllLines();
}
