/*
 * Runs the player's economy on top of the saved record: money, prison events, check points,
 * renovation and tasks. Awake loads or creates the record, Start announces the money, and losing
 * focus writes the record to disk. During play the wallet is a BigInteger, and its text in the
 * record is brought up to date only for a save. Setters change the state first and broadcast
 * afterwards, so listeners read the new values. Task progress is worked out on demand from the
 * record, PLDataMgr and two shared counters.
 */
#include "economy/GameDataMgr.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <exception>
#include <limits>

#include "core/DateTimeUtil.h"
#include "core/EventCenter.h"
#include "core/GuideState.h"
#include "core/LanguageText.h"
#include "core/SaveDataMgr.h"
#include "core/SceneMgr.h"
#include "core/UIManager.h"
#include "economy/GateConfig.h"
#include "economy/JailConfig.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "economy/TaskConfig.h"
#include "engine/Analytics.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "ui/MainPanel.h"

namespace {
constexpr int kTaskCount = TaskConfig::taskCount;


// The heads-up display's task icon, once the display exists.
void CheckTaskIcon() {
    if (MainPanel::Instance) MainPanel::Instance->CheckTaskIconState();
}

// Null stands both for -1, no event, and for an id outside the table, so callers need one test.
const JailActivityConfig* Activity(int acid) {
    const auto& rows = JailConfig::activitiesConfig();
    if (acid < 0 || acid >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(acid)];
}

// Unix seconds at which the running event ends (its begin, for an event the table lacks).
int64_t ActivityEnd(const JailItem& jail) {
    const JailActivityConfig* ac = Activity(jail.jailAcId);
    // totalTime is in minutes: an event begun at 1000 with a totalTime of 5 ends at 1300. The sum
    // is 64-bit, so it cannot overflow near the end of the 32-bit range.
    return static_cast<int64_t>(jail.jailAcBeginTime) + (ac ? ac->totalTime : 0) * int64_t{60};
}

// The row of a security level; a level past the table reads the nearest row.
const JailLvConfig& JailLvRow(int jailLv) {
    const auto& rows = JailConfig::lvConfig();
    // UpgradeJailLv adds one without looking at the table's end, so the clamp keeps the index
    // valid.
    return rows[static_cast<size_t>(std::clamp<int>(jailLv, 0, static_cast<int>(rows.size()) - 1))];
}

BigInteger WalletFromText(const std::string& text) {
    BigInteger w;
    if (!BigTryParse(text, w)) w = 0;  // the loader already refused such a file
    return w;
}
}  // namespace

// ------------------------------------------------------------------ lifecycle

void GameDataMgr::Awake() {
    engine::QualitySettings::vSyncCount = 2;
    engine::Application::targetFrameRate = 30;
    setDesignContentScale();
    Instance = this;
    // Both listeners need their counterpart in OnDestroy, or the event centre would keep callbacks
    // to a destroyed object.
    EventCenter::AddListener(EventDefine::AdsWatched, CallBack<>(this, &GameDataMgr::OnAdsWatched));
    EventCenter::AddListener(EventDefine::vendFetched, CallBack<>(this, &GameDataMgr::OnVendFetched));
    // Must be done before Start, which dereferences playerItem without a test.
    LoadOrMakeData();
    engine::Resources::LoadAsset("Sprites/Btns");  // warm the button sprites; nothing is kept
}

void GameDataMgr::LoadOrMakeData() {
    std::optional<GameData> loaded = SaveDataMgr::getInstance()->LoadByJson<GameData>(fileName);
    // The check points decide whether a save is used: without gateDic the rest of the loaded
    // record is dropped as well and a new game begins.
    if (loaded && loaded->gateDic) {
        data = std::move(*loaded);
        // A damaged file may have lost a sub-record; the start step needs both.
        if (!data.playerItem) {
            engine::Debug::Log(fileName + ": playerItem missing, starting with a fresh wallet");
            data.playerItem = PlayerItem{};
        }
        if (!data.jailItem) {
            engine::Debug::Log(fileName + ": jailItem missing, starting with a fresh jail");
            data.jailItem = JailItem{};
        }
        return;
    }
    // The order below counts: BuildANewGate needs gateDic to exist, and InitTaskData adds to
    // target counters that have to start at 0.
    data = GameData{};
    data.playerItem = PlayerItem{};
    data.jailItem = JailItem{};
    data.gateDic = GateDic{};
    // No check-point manager listens yet: the game controller builds the first one itself.
    BuildANewGate();
    InitTaskData();
}

void GameDataMgr::Start() {
    CheckNewUserGuide();
    // This fills the live wallet from the saved text. The diamonds are set to the value they
    // already have, so that listeners hear the starting count.
    SetPlayerDollars(WalletFromText(data.playerItem->playerDollars));
    SetPlayerDiamonds(data.playerItem->playerDiamonds);
    // The engine reports no focus gain at launch, so this is the launch's only one.
    OnApplicationFocus(true);
}

void GameDataMgr::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::AdsWatched, CallBack<>(this, &GameDataMgr::OnAdsWatched));
    EventCenter::RemoveListener(EventDefine::vendFetched, CallBack<>(this, &GameDataMgr::OnVendFetched));
    if (Instance == this) Instance = nullptr;
}

void GameDataMgr::OnApplicationFocus(bool focus) {
    if (focus) {
        // A failure to set the resolution is logged and does not stop the return to the game.
        try {
            setDesignContentScale();
        } catch (const std::exception& e) {
            engine::Debug::Log(e.what());
        }
        if (GuideComplete()) engine::Debug::Log("返回到游戏");
        return;
    }
    // Nothing is saved before the tutorial is completed or skipped.
    if (!GuideComplete()) return;
    engine::Debug::Log("离开游戏");
    // Without this step the file would get the wallet text of the last load or save instead of the
    // current amount.
    data.playerItem->playerDollars = BigToString(playerDollars);
    SaveDataMgr::getInstance()->SaveByJson(fileName, data);
}

void GameDataMgr::CheckNewUserGuide() {
    // The default of 0 makes a missing setting count as a new user.
    if (engine::Settings::GetInt("UserGuideComplete", 0) != 0) return;
    if (PLDataMgr::Instance) PLDataMgr::Instance->InitPLData();
    if (UIManager::Instance) UIManager::Instance->ShowPanelSync("Guide/GuidePanel1", E_UI_Layer::System);
}

void GameDataMgr::setDesignContentScale() {
    // Once a size is stored, later calls, such as the one on each focus gain, skip the calculation
    // and only apply it again.
    if (scaleWidth == 0) {
        if (scaleHeight != 0) return;
        const int sw = engine::Screen::width;
        const int sh = engine::Screen::height;
        if (sw <= 0 || sh <= 0) return;  // no screen to fit
        // The design is 1080 by 2160, a ratio of 0.5. A 1440 by 2560 screen has 0.5625, so the
        // width grows to 1215 and the height stays 2160. A 1440 by 3200 screen has 0.45, so the
        // width stays 1080 and the height grows to 2400.
        const float r = static_cast<float>(sw) / static_cast<float>(sh);
        int w = 1080;
        int h = 2160;
        if (r > 0.5f)
            w = static_cast<int>(std::floor(r * 2160.0));
        else if (r < 0.5f)
            h = static_cast<int>(std::floor(1080.0 / r));
        // Only a screen with more pixels across than the design renders smaller.
        if (w < sw) {
            scaleWidth = w;
            scaleHeight = h;
        }
    }
    // Nothing is stored for a screen no wider than the fitted size, so that screen keeps its own
    // resolution.
    if (scaleWidth >= 1 && scaleHeight >= 1) engine::Screen::SetResolution(scaleWidth, scaleHeight, true);
}

bool GameDataMgr::IsUIPanelExist() const {
    // A canvas that is not found counts as empty; any child under either one counts as a panel.
    for (const char* tag : {"CanvasMid", "CanvasSystem"}) {
        engine::GameObject* canvas = engine::GameObject::FindWithTag(tag);
        if (canvas && canvas->transform()->childCount() > 0) return true;
    }
    return false;
}

// ------------------------------------------------------------------ wallet and diamonds

void GameDataMgr::SetPlayerDollars(const BigInteger& dollars) {
    playerDollars = dollars;
    // Clamped before the broadcast, so listeners never receive a negative wallet.
    if (playerDollars < 0) playerDollars = 0;
    EventCenter::Broadcast<BigInteger>(EventDefine::PlayerDollarsChange, playerDollars);
}

// A negative amount is a payment. One larger than the wallet is not refused but stops at 0: 100
// with -150 added gives 0, so a caller must check the balance beforehand. The returned reference
// is the live wallet and changes with later calls.
const BigInteger& GameDataMgr::AddPlayerDollars(const BigInteger& add) {
    playerDollars += add;
    if (playerDollars < 0) playerDollars = 0;
    EventCenter::Broadcast<BigInteger>(EventDefine::PlayerDollarsChange, playerDollars);
    return playerDollars;
}

int GameDataMgr::GetPlayerDiamonds() const { return data.playerItem->playerDiamonds; }

void GameDataMgr::SetPlayerDiamonds(int playerDiamonds) {
    // Diamonds live in the record itself, so unlike the wallet they need no conversion before a
    // save.
    data.playerItem->playerDiamonds = playerDiamonds;
    EventCenter::Broadcast<int>(EventDefine::PlayerDiamondsChange, playerDiamonds);
}

int GameDataMgr::AddPlayerDiamonds(int add) {
    // The count may go negative, but it stays an int rather than wrapping.
    int64_t sum = static_cast<int64_t>(data.playerItem->playerDiamonds) + add;
    // With 2147483647 diamonds, adding 5 leaves 2147483647.
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    data.playerItem->playerDiamonds = static_cast<int>(sum);
    EventCenter::Broadcast<int>(EventDefine::PlayerDiamondsChange, data.playerItem->playerDiamonds);
    return data.playerItem->playerDiamonds;
}

// ------------------------------------------------------------------ security level and prison events

int GameDataMgr::GetLvOfJail() const { return data.jailItem->jailLv; }

double GameDataMgr::GetJailUpgradeCost() const {
    // The cost stands in the row of the current level, not in that of the level being bought.
    return JailLvRow(data.jailItem->jailLv).upgradeLvCost;
}

void GameDataMgr::UpgradeJailLv() {
    // Neither the cost nor a top level is checked here; both are up to the caller. The same holds
    // for the cell and check point upgrades.
    data.jailItem->jailLv += 1;
    EventCenter::Broadcast<int>(EventDefine::JailUpgrade, data.jailItem->jailLv);
    CheckTaskIcon();
}

int GameDataMgr::GetPrisonerComeInSpeed(bool considerActivity) {
    const int rate = JailLvRow(data.jailItem->jailLv).prisonerRate;
    if (considerActivity) {
        // Asks through GetJailActivityId rather than reading the field, so an event whose time is
        // up is ended first and adds nothing.
        const JailActivityConfig* ac = Activity(GetJailActivityId());
        if (ac) {
            // A promoteRatio of 50 gives a factor of 1.5. A rate of 30 becomes 45, and 25 becomes
            // 37 because the fraction is cut off.
            const float factor = static_cast<float>(ac->promoteRatio) / 100.0f + 1.0f;
            return static_cast<int>(factor * static_cast<float>(rate));
        }
    }
    return rate;
}

int GameDataMgr::GetJailActivityId() {
    JailItem& jail = *data.jailItem;
    // No timer ends an event; its end is noticed when this method or GetJailActivityLeftTime is
    // called. In the very second of the end the event already counts as over.
    if (jail.jailAcId >= 0 && ActivityEnd(jail) <= DateTimeUtil::NowTimeStamp())
        jail.jailAcId = -1;  // the begin time is kept
    return jail.jailAcId;
}

void GameDataMgr::DoAJailActivity(int acid) {
    // Replaces an event that is still running, without asking.
    data.jailItem->jailAcId = acid;
    // Saved as a 32-bit number, as the record has always held it.
    data.jailItem->jailAcBeginTime = static_cast<int32_t>(DateTimeUtil::NowTimeStamp());
    // Sent after both fields are set, so a listener that asks for the speed gets the new event's
    // rate.
    EventCenter::Broadcast(EventDefine::PrisonerComeSpeedChange);
}

void GameDataMgr::FinishAJailActivity() {
    // Clears the begin time as well, unlike an event that runs out, and announces the change of
    // speed, which the two getters do not do on expiry.
    data.jailItem->jailAcId = -1;
    data.jailItem->jailAcBeginTime = 0;
    EventCenter::Broadcast(EventDefine::PrisonerComeSpeedChange);
}

int64_t GameDataMgr::GetJailActivityLeftTime() {
    JailItem& jail = *data.jailItem;
    if (jail.jailAcId < 0) return 0;
    const int64_t left = ActivityEnd(jail) - DateTimeUtil::NowTimeStamp();
    if (left <= 0) jail.jailAcId = -1;
    return left;  // as computed: 0 or below at the moment the event ends
}

int64_t GameDataMgr::GetJailActivityTime(int acid) const {
    const JailActivityConfig* ac = Activity(acid);
    // In minutes, while GetJailActivityLeftTime answers in seconds.
    return ac ? ac->totalTime : 0;
}

double GameDataMgr::GetJailActivityCost(int acid) const {
    const JailActivityConfig* ac = Activity(acid);
    // The price is per second and the length in minutes: 2 per second for 5 minutes costs 600.
    return ac ? static_cast<double>(ac->costPerSec * ac->totalTime * 60) : 0.0;
}

std::string GameDataMgr::GetJailActivityName(int acid) const {
    const JailActivityConfig* ac = Activity(acid);
    return ac ? ByLanguage(ac->name, DisplayLanguage()) : std::string();
}

int GameDataMgr::GetJailActivityPromt(int acid) const {
    const JailActivityConfig* ac = Activity(acid);
    return ac ? ac->promoteRatio : 0;
}

// ------------------------------------------------------------------ cells and check points

int GameDataMgr::GetLvOfCeil() const { return data.ceilLv; }

void GameDataMgr::JailCeilUpgrade() {
    data.ceilLv += 1;
    EventCenter::Broadcast<int>(EventDefine::JailCeilUpgrade, data.ceilLv);
    CheckTaskIcon();
}

int GameDataMgr::GetNumOfGates() const { return static_cast<int>(data.gateDic->size()); }

void GameDataMgr::BuildANewGate() {
    // The count before the insert is the new number, so with "0" and "1" built the next is "2".
    // This relies on keys without gaps: if only "1" existed, the count would give "1" again and
    // emplace would add nothing.
    const int n = GetNumOfGates();
    GateItem gate;
    gate.gateId = n;
    gate.gateLv = 0;
    data.gateDic->emplace(std::to_string(n), std::move(gate));
    EventCenter::Broadcast<int>(EventDefine::GateBuild, n);
}

int GameDataMgr::GetLvOfGate(int gateNo) const {
    auto it = data.gateDic->find(std::to_string(gateNo));
    // An unbuilt check point reads as level 0, just like a new one; GetNumOfGates tells them
    // apart.
    return it == data.gateDic->end() ? 0 : it->second.gateLv;
}

void GameDataMgr::UpgradeGateLv(int gateNo, int /*gateLv: the stored level counts*/) {
    auto it = data.gateDic->find(std::to_string(gateNo));
    if (it == data.gateDic->end()) return;
    it->second.gateLv += 1;
    EventCenter::Broadcast<int, int>(EventDefine::GateLvUp, it->second.gateId, it->second.gateLv);
    CheckTaskIcon();
}

float GameDataMgr::GetGateTimeOfOnePrison(int gateNo) const {
    auto it = data.gateDic->find(std::to_string(gateNo));
    const auto& gates = GateConfig::gates();
    // A result of 0 means there is no such check point, so callers must not divide by it.
    if (it == data.gateDic->end() || gateNo < 0 || gateNo >= static_cast<int>(gates.size())) return 0.0f;
    const auto& rates = gates[static_cast<size_t>(gateNo)].prisonerRate;
    const int lv = std::clamp<int>(it->second.gateLv, 0, static_cast<int>(rates.size()) - 1);
    // A rate of 12 gives 5.
    return 60.0f / rates[static_cast<size_t>(lv)];
}

float GameDataMgr::GetImprisonmentProfit() const {
    const std::vector<int>* lines = PLDataMgr::Instance ? PLDataMgr::Instance->GetLinesAlreadyBuild() : nullptr;
    const int n = lines ? static_cast<int>(lines->size()) : 0;
    // Each built line counts 10, with 10 as the least: no line and one line both give 10, three
    // lines give 30, before the renovation factor.
    const int x = n > 0 ? n * 10 : 10;
    return static_cast<float>(x) * GetRewardAddtionRatioForConstruct();
}

// ------------------------------------------------------------------ renovation

int GameDataMgr::GetJailConstructLv() const { return data.jailItem->jailConstructLv; }

float GameDataMgr::GetRewardAddtionRatioForConstruct() const {
    const auto& rows = JailConfig::reConstructConfig();
    // Rows 0..5 are the stages; the last row is only the panel's teaser.
    const int top = std::clamp<int>(data.jailItem->jailConstructLv, 0, static_cast<int>(rows.size()) - 2);
    float factor = 1.0f;
    // The stages multiply: if rows 0 to 2 held 1, 2 and 3, level 2 would give 6.
    for (int i = 0; i <= top; ++i) factor *= static_cast<float>(rows[static_cast<size_t>(i)].rewardAdditionRatio);
    return factor;
}

void GameDataMgr::JailConstructUpgrade() {
    // Raised before the reset, which carries this level over into the new jail record.
    data.jailItem->jailConstructLv += 1;
    const int lv = data.jailItem->jailConstructLv;
    ReconstructJailResetData();
    if (PLDataMgr::Instance) PLDataMgr::Instance->OnJailReConstruct(lv);
    // Sent after both managers have been reset, so listeners see the renovated state.
    EventCenter::Broadcast<int>(EventDefine::JailReconstruct, lv);
    // Save both records as on leaving the app: the reloaded scene reads them back.
    OnApplicationFocus(false);
    if (PLDataMgr::Instance) PLDataMgr::Instance->OnApplicationFocus(false);
    engine::Settings::SetInt("Reconstruct", 1);
    if (UIManager::Instance) UIManager::Instance->ShowPanelSync(ReconstructTransitionPath, E_UI_Layer::System, true);
    // The delay starts only after the saves above, so the new scene cannot load the records from
    // before the renovation.
    Invoke("ReloadSceneAsync", ReloadDelayAfterReconstruct, [this] { ReloadSceneAsync(); });
}

void GameDataMgr::ReconstructJailResetData() {
    // Kept aside because the whole jail record is replaced below.
    const int constructLv = data.jailItem->jailConstructLv;
    data.playerItem = PlayerItem{};
    // Resets the live wallet too; otherwise the save that follows would write the old amount over
    // the fresh text.
    SetPlayerDollars(WalletFromText(data.playerItem->playerDollars));
    SetPlayerDiamonds(data.playerItem->playerDiamonds);
    data.jailItem = JailItem{};
    data.jailItem->jailConstructLv = constructLv;
    data.gateDic = GateDic{};
    data.ceilLv = 0;
    BuildANewGate();
    // The task fields survive a renovation.
}

void GameDataMgr::ReloadSceneAsync() {
    // In the background, behind the transition; the new scene's managers read back the records
    // saved above.
    SceneMgr::getInstance()->LoadSceneAsync("Game");
}

// ------------------------------------------------------------------ tasks

void GameDataMgr::InitTaskData() {
    const auto& tasks = TaskConfig::tasks();
    // The first rows of the table go on display, one per slot, so MaxTaskCoop must not exceed the
    // size of curTasks.
    for (int i = 0; i < MaxTaskCoop; ++i) {
        data.curTasks[static_cast<size_t>(i)] = i;
        const JailTask& t = tasks[static_cast<size_t>(i)];
        // Types 9 and 7 are the ones counted by shared counters. The targets are added, not set,
        // so a second call on the same record would double them.
        if (t.taskType == 9) data.adsTargetTimes += t.targetN;
        if (t.taskType == 7) data.vendTargetTimes += t.targetN;
    }
    data.taskCursor = MaxTaskCoop;
}

bool GameDataMgr::IsTaskDone() const {
    // A cursor at the end only shows that the rows have been considered; the claimed list must be
    // full as well.
    return data.taskCursor >= kTaskCount - 1 && data.taskLinquList.size() >= static_cast<size_t>(kTaskCount);
}

std::vector<int> GameDataMgr::DealTaskData() const {
    // Marking ids in a set counts a repeated claim once, keeps the reserved size exact and gives
    // the open tasks in ascending order.
    std::bitset<kTaskCount> claimed;
    for (int id : data.taskLinquList)
        if (id >= 0 && id < kTaskCount) claimed.set(static_cast<size_t>(id));
    std::vector<int> ids;
    ids.reserve(kTaskCount - claimed.count());
    for (int id = 0; id < kTaskCount; ++id)
        if (!claimed.test(static_cast<size_t>(id))) ids.push_back(id);
    return ids;
}

bool GameDataMgr::CheckTaskFetchState() {
    // Cleared only by a claim: once some task can be claimed the answer holds until then.
    if (bFetchState) return true;
    const auto& tasks = TaskConfig::tasks();
    // Walks the unclaimed tasks, on display or not, and stops at the first one satisfied.
    for (int id : DealTaskData()) {
        bFetchState = IsTaskSatisfied(tasks[static_cast<size_t>(id)]);
        if (bFetchState) return true;
    }
    return false;
}

void GameDataMgr::OnAdsWatched() {
    // With no such task on display the target is 0 and the video is not counted.
    if (data.adsTimes < data.adsTargetTimes) data.adsTimes += 1;
    CheckTaskIcon();
}

void GameDataMgr::OnVendFetched() {
    engine::Analytics::TrackEvent("wn2c7f");
    // Collections beyond the displayed targets are not banked.
    if (data.vendTimes < data.vendTargetTimes) data.vendTimes += 1;
    CheckTaskIcon();
}

int GameDataMgr::GetTaskProgress(const JailTask& task) const {
    int p = task.taskType == 9 ? data.adsTimes : task.taskType == 7 ? data.vendTimes : 0;
    if (p > 0) {
        // The shared counter fills the displayed tasks of the kind in slot order, lower ids first.
        const auto& tasks = TaskConfig::tasks();
        // Say tasks 4 and 7 are on display with type 9 and targets 3 and 5, and 5 videos are
        // counted: task 4 gets 5, and task 7 gets 5 - 3 = 2. The break relies on ascending ids in
        // the slots; an empty slot, -1, passes it and is skipped by the next test.
        for (int e : data.curTasks) {
            if (e >= task.taskId) break;
            if (e >= 0 && tasks[static_cast<size_t>(e)].taskType == task.taskType)
                p -= tasks[static_cast<size_t>(e)].targetN;
        }
    }
    // Earlier tasks may need more than was counted: with 2 videos, task 7 would come to -1 and
    // shows 0.
    return p < 1 ? 0 : p;
}

int GameDataMgr::GetTaskCurrentValue(const JailTask& task) const {
    // Task rows number the lines from 1, PLDataMgr from 0.
    const int line = task.lineNo - 1;
    PLDataMgr* pl = PLDataMgr::Instance;
    switch (task.taskType) {
        case 1: return pl && pl->IsProductLineAlreadyBuild(line) ? 1 : 0;
        // Without a manager the answer is -1, not 0, because a level target of 1 is already met by
        // 0.
        case 2: return pl ? pl->GetLvOfLine(line) : -1;
        case 3: return pl ? pl->GetNumOfLine(line) : 0;
        case 4: return GetLvOfCeil();
        case 5: return GetLvOfJail();
        case 6: return GetNumOfGates();
        case 7:
        case 9: return GetTaskProgress(task);
        case 8: return GetJailConstructLv();
        default: return 0;
    }
}

bool GameDataMgr::IsTaskSatisfied(const JailTask& task) const {
    const int a = GetTaskCurrentValue(task);
    const int t = task.targetN;
    switch (task.taskType) {
        case 1: return a == 1;
        case 2:
        case 4:
        // A target of 5 is met at stored level 4.
        case 5: return a >= t - 1;  // levels are 0-based, targets 1-based
        // These compare without a shift. Renovation fits here because level 0 is the jail before
        // its first renovation, so a target of 2 needs stored level 2.
        case 3:
        case 6:
        case 7:
        case 8:
        case 9: return a >= t;
        default: return false;
    }
}

std::string GameDataMgr::GetTaskTitle(int taskType) { return TaskConfig::GetTaskTitle(taskType, DisplayLanguage()); }

// lineNo counts from 0 here, unlike the field of the same name in a task row. Task types other
// than 1 to 3, and lines outside 0 to 10, pass an empty line name on.
std::string GameDataMgr::GetTaskDescription(int taskType, int targetN, int lineNo) {
    const int lang = DisplayLanguage();
    std::string lineName;
    if (taskType >= 1 && taskType <= 3 && lineNo >= 0 && lineNo <= 10)
        lineName = ProductLineConfig::GetProductLineName(lineNo, lang);
    return TaskConfig::GetTaskDescription(taskType, targetN, lineName, lang);
}
