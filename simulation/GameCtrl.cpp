/*
 * Sets up the prison when the scene starts. Awake hooks up the listeners and the receiver of
 * advert answers; Start then either begins a new player's prison or rebuilds a returning player's
 * from the stored counts and line data. The rebuild goes gates, cells, production lines with their
 * workers, then prisoners for the cells, and PMgrChange counts the prisoners as they are made.
 * Managers are reached through their Instance without a test, so they must be published before
 * Start.
 */
#include "simulation/GameCtrl.h"

#include <algorithm>
#include <string>

#include "core/EventCenter.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "sdk/TavoSdkGameObj.h"
#include "simulation/lines/BasePLMgr.h"
#include "simulation/stations/CellMgr.h"
#include "simulation/stations/GateMgr.h"
#include "simulation/walkers/CarMgr.h"
#include "simulation/walkers/Prisoner.h"
#include "simulation/walkers/PrisonerMgr.h"

namespace {
constexpr const char* kGateCount = "GateCount";
constexpr const char* kCellBuildCount = "CellBuildCount";
constexpr float kWallShift = -16.17f;
constexpr float kRoomShift = -14.0f;

// The keys that hand a restored prisoner to the ordinary lines 1 .. 7.
constexpr EventDefine kArrangeToLine[] = {
    EventDefine::ArrangePrisonToProLine1, EventDefine::ArrangePrisonToProLine2, EventDefine::ArrangePrisonToProLine3,
    EventDefine::ArrangePrisonToProLine4, EventDefine::ArrangePrisonToProLine5, EventDefine::ArrangePrisonToProLine6,
    EventDefine::ArrangePrisonToProLine7,
};

// 1 .. 7 for "ProLine1Mgr" .. "ProLine7Mgr", else 0.
int OrdinaryManagerNumber(const std::string& className) {
    // The whole name has to match, so "SpecProLine1Mgr" and "ProLine8Mgr" give 0 and get no
    // workers in the restore.
    for (int n = 1; n <= 7; ++n)
        if (className == "ProLine" + std::to_string(n) + "Mgr") return n;
    return 0;
}

// Working prisoners placed at a restored line with `units` units.
int DrawRestoredWorkers(int units) {
    // Range leaves out its upper bound, as the index draw in ProcessRestartCell relies on: up to 2
    // units give 0 or 1 workers, up to 5 give 1 or 2, more give 1 to 3.
    if (units <= 2) return engine::Random::Range(0, 2);
    if (units <= 5) return engine::Random::Range(1, 3);
    return engine::Random::Range(1, 4);
}


// A stored count as far as it can be rebuilt: a returning player has at least one, and never
// more than `most`. A count that had to be changed is logged.
int RestorableCount(const char* key, int most) {
    const int stored = engine::Settings::GetInt(key, 0);
    // std::clamp needs an upper bound not below the lower, hence max(1, most). Stored 9 with most
    // 6 gives 6; a missing key reads 0 and gives 1.
    const int used = std::clamp(stored, 1, std::max(1, most));
    if (used != stored)
        engine::Debug::Log(std::string("restore: stored ") + key + " " + std::to_string(stored) + ", rebuilding " +
                           std::to_string(used));
    return used;
}

void Remove(engine::Ref<engine::GameObject>& o) {
    if (o) engine::Destroy(o.get());
}
void Show(const engine::Ref<engine::GameObject>& o) {
    if (o) o->SetActive(true);
}
void ShiftX(const engine::Ref<engine::GameObject>& o, float dx) {
    if (o) o->transform()->Translate(glm::vec3(dx, 0.0f, 0.0f));
}
}  // namespace

// ---------------------------------------------------------------- lifecycle

void GameCtrl::Awake() {
    Instance = this;
    EventCenter::AddListener(EventDefine::JailReconstruct, CallBack<int>(this, &GameCtrl::JailUpgrade));
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(this, &GameCtrl::GameSpeedUp));
    EventCenter::AddListener(EventDefine::GameSpeedNor, CallBack<>(this, &GameCtrl::GameSpeedNor));

    // The object is kept across scene loads, so a later Awake finds it by name and makes no second
    // one. Host messages are addressed to this name.
    engine::GameObject* receiver = engine::GameObject::Find("TavoSdkGameObj");
    if (!receiver) {
        receiver = engine::GameObject::Create("TavoSdkGameObj");
        receiver->AddComponent<TavoSdkGameObj>();
    }
    engine::DontDestroyOnLoad(receiver);
    engine::Application::runInBackground = true;
}

void GameCtrl::Start() { GameInit(); }

void GameCtrl::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::JailReconstruct, CallBack<int>(this, &GameCtrl::JailUpgrade));
    EventCenter::RemoveListener(EventDefine::GameSpeedUp, CallBack<>(this, &GameCtrl::GameSpeedUp));
    EventCenter::RemoveListener(EventDefine::GameSpeedNor, CallBack<>(this, &GameCtrl::GameSpeedNor));
}

void GameCtrl::GameInit() {
    if (engine::Settings::GetInt("UserGuideComplete", 0) != 0) {
        ChangeBuildTypeByLevel();
        BuildBySaveBuildCount();
    } else {
        // However often a new player restarts, both counts end at 1.
        engine::Settings::SetInt(kGateCount, 0);
        engine::Settings::SetInt(kCellBuildCount, 0);
        GateMgr::Instance->OnGateBuild(0);
        CellMgr::Instance->OnJailCeilUpgrade(0);
    }
    CarMgr::Instance->StartCar();
}

void GameCtrl::ChangeBuildTypeByLevel() {
    for (auto& model : upgradeModels)
        if (model) model->SetActive(false);
    // A negative level becomes a huge size_t, so the bounds test rejects it too; then no model is
    // shown.
    const size_t level = static_cast<size_t>(GameDataMgr::Instance->GetJailConstructLv());
    if (level < upgradeModels.size()) Show(upgradeModels[level]);
}

// ---------------------------------------------------------------- restore

void GameCtrl::BuildBySaveBuildCount() {
    const int gates = RestorableCount(kGateCount, std::min(GateMgr::kMaxGates, GameDataMgr::Instance->GetNumOfGates()));
    const int cellBuilds = RestorableCount(kCellBuildCount, CellMgr::kMaxCellBuilds);
    for (int i = 0; i < gates; ++i) GateMgr::Instance->CreateGate();
    for (int i = 0; i < cellBuilds; ++i) CellMgr::Instance->CreateCell();

    PrisonerMgr& prisoners = *PrisonerMgr::Instance;
    for (int n = 0; n < MaxProLineCount; ++n) {
        const int units = PLDataMgr::Instance->GetNumOfLine(n);
        BaseMgr<>* mgr = baseMgrs[static_cast<size_t>(n)].get();
        if (units <= 0 || !mgr) continue;
        for (int u = 0; u < units; ++u) {
            mgr->Init();
            mgr->CreateProLine(true);
        }
        const int workers = DrawRestoredWorkers(units);
        const int line = OrdinaryManagerNumber(mgr->TypeName());
        auto* ordinary = dynamic_cast<BasePLMgr*>(mgr);
        // Workers come all together or not at all: with a capacity of 10, 8 prisoners present and
        // 3 drawn, 10 < 11 leaves the line without any. Its units are already built by then.
        if (line == 0 || !ordinary || prisoners.Capacity() < workers + prisoners.CurrNum()) continue;
        for (int k = 0; k < workers; ++k) {
            Prisoner* p = prisoners.CreatePrisonerByPosition(ordinary->waitPoint.get());
            EventCenter::Broadcast<Prisoner*>(kArrangeToLine[line - 1], p);
            // Counted at once, so that the capacity test of the next line sees this prisoner.
            PMgrChange();
        }
    }
    // Comes last, so that the workers have first claim on the places.
    ProcessRestartCell();
}

void GameCtrl::ProcessRestartCell() {
    // Three places are kept back. With 8 free, 5 remain; a stored cell count of 4 makes m 4, and n
    // is drawn from 1 to 3.
    const int free = PrisonerMgr::Instance->FreePlaces() - 3;
    if (free <= 0 || toCellWhenRestart.empty()) return;
    // Reads the stored count, not the clamped one of the restore; at 0 or below, m <= 1 still
    // gives one prisoner.
    const int m = std::min({engine::Settings::GetInt(kCellBuildCount, 0), free, 10});
    const int n = m <= 1 ? 1 : engine::Random::Range(1, m);
    for (int i = 0; i < n; ++i) {
        Point* at = toCellWhenRestart[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(toCellWhenRestart.size())))].get();
        // An empty slot uses up its turn, so fewer than n prisoners may appear.
        if (!at) continue;
        Prisoner* p = PrisonerMgr::Instance->CreatePrisonerByPosition(at);
        p->transform()->LookAt(p->transform()->position() + glm::vec3(0.0f, 0.0f, -1.0f));
        EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToCell, p);
        PMgrChange();
    }
}

void GameCtrl::PMgrChange() {
    PrisonerMgr& prisoners = *PrisonerMgr::Instance;
    // Run once for every prisoner created. The new total has to be in place before the broadcast,
    // which hands it to the listeners.
    prisoners.SetCurrNum(prisoners.CurrNum() + 1);
    prisoners.UpdateDisplay();
    EventCenter::Broadcast<int>(EventDefine::CellPrisonerCountChange, prisoners.CurrNum());
}

// ---------------------------------------------------------------- listeners

void GameCtrl::JailUpgrade(int lv) {
    // The next restore then makes one gate and one cell build, whatever stood before.
    engine::Settings::SetInt(kGateCount, 1);
    engine::Settings::SetInt(kCellBuildCount, 1);
}

void GameCtrl::GameSpeedUp() { isUpSpeed = true; }
void GameCtrl::GameSpeedNor() { isUpSpeed = false; }

// ---------------------------------------------------------------- scene edits of first builds

void GameCtrl::TestDelCactus1() { Remove(DelCactus1); }
void GameCtrl::TestDelCactus2() { Remove(DelCactus2); }
void GameCtrl::TestDelCactus3() { Remove(DelCactus3); }
void GameCtrl::ActiveCook2() { Show(cook2); }
void GameCtrl::ActiveCook3() { Show(cook3); }
void GameCtrl::TestMoveWall() {
    // The shift is relative: a second call would move the walls another -16.17 in x, to -32.34 in
    // all.
    for (auto& wall : moveWalls) ShiftX(wall, kWallShift);
}
void GameCtrl::TestMoveTwoRoom() {
    ShiftX(moveRoom1, kRoomShift);
    ShiftX(moveRoom2, kRoomShift);
}
void GameCtrl::TestDelRoom1() { Remove(moveRoom1); }
void GameCtrl::TestDelRoom2() { Remove(moveRoom2); }
void GameCtrl::TestDelBasket() { Remove(BasketObj); }
void GameCtrl::TestDelFence() {
    // Fences are sought under this controller's own object, so one placed elsewhere in the scene
    // stays.
    for (Fence* fence : gameObject()->GetComponentsInChildren<Fence>(true)) engine::Destroy(fence->gameObject());
}

// Fills the prison without reading the stored counts: 2 gates, 4 cell builds and two units for
// each manager present, index 8 apart. No workers are placed, and Init runs once per line, where
// the restore runs it before each unit.
void GameCtrl::TestCreatePro() {
    for (int i = 0; i < 2; ++i) GateMgr::Instance->CreateGate();
    for (int i = 0; i < 4; ++i) CellMgr::Instance->CreateCell();
    for (int n = 0; n < MaxProLineCount; ++n) {
        BaseMgr<>* mgr = baseMgrs[static_cast<size_t>(n)].get();
        if (n == 8 || !mgr) continue;
        mgr->Init();
        mgr->CreateProLine(true);
        mgr->CreateProLine(true);
    }
}
