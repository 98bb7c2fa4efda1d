/*
 * Runs an ordinary production line from a table row chosen by the manager number. Build events add
 * units on a grid of three per row, and the first unit also brings the line's scene changes and
 * sound. Arriving prisoners get a random free unit or join a queue, and a unit that finishes or is
 * newly built takes the head of that queue. Certain levels replace all units with a new look. The
 * units come from the hierarchy, so proLines has to be refreshed before a place is computed from
 * it.
 */
#include "simulation/lines/OrdinaryPLMgr.h"

#include <array>
#include <stdexcept>

#include "core/AudioMgr.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Engine.h"
#include "simulation/GameCtrl.h"
#include "simulation/lines/ProLine.h"
#include "simulation/stations/VendingMachineMgr.h"
#include "simulation/walkers/FuncUtil.h"
#include "simulation/walkers/Prisoner.h"
#include "simulation/walkers/PrisonerMgr.h"

// ---- the eight lines' constants ----

namespace {
// What a line's first unit changes in the scene, in the order the line lists them.
enum class Extra {
    VendingMachine,  // one more vending machine
    Area,            // the line's area model
    RemoveFences,    // every fence under the game controller
    MoveWalls,
    RemoveCactus1,
    RemoveCactus2,
    RemoveCactus3,
    ShowCook2,
    ShowCook3,
    WorkFloor,  // the work floor of the renovation level, moved by `workFloorShift` along x
    Fence,      // a fence at `fencePlace`
};

// Where the line's audio source is found: below the manager's own object, on a scene object called
// soundName, or nowhere.
enum class AreaSound { OwnSource, Named, None };
}  // namespace

struct OrdinaryLineConstants {
    int lineNo;
    EventDefine arriveKey, arrangeKey, finishedKey;
    glm::vec2 first;  // x, z of the first unit
    float dx, rx, rz;  // next place in a row; start of a new row after the 3rd and 6th unit
    std::vector<Extra> extras;
    float workFloorShift;
    glm::vec2 fencePlace;
    AreaSound sound;
    const char* soundName;
    // The test line: set up at its start step, no sound listener, one model for every level.
    bool testLine;
};

namespace {
constexpr int kMaxUnits = 9;
// The two default limits apply in a scene without a prisoner manager.
constexpr int kDefaultIconLimit = 4;
constexpr int kDefaultQueueLimit = 6;
constexpr const char* kTestModel = "Prefabs/Building/TestProLine4";
constexpr const char* kFencePath = "Prefabs/Building/Fence";
// A prefix: the renovation level plus one is appended, so level 0 loads the path ending in 1.
constexpr const char* kWorkFloorPath = "Prefabs/Building/Pl_area/Work_Area_lv";
// 0-based levels at which a line changes its look; the last, 1999, rebuilds the tenth look.
constexpr std::array<int, 10> kLookLevels{24, 49, 74, 99, 149, 199, 299, 399, 499, 1999};

const OrdinaryLineConstants& ConstantsOf(int managerNo) {
    using E = EventDefine;
    using X = Extra;
    static const std::array<OrdinaryLineConstants, 8> table{{
        {0, E::ArriveTheProLine1, E::ArrangePrisonToProLine1, E::ProLineFinishedSendToPLM1, {5.9f, 6.5f},
         -4.5f, 9.0f, 3.7f, {X::VendingMachine}, 0.0f, {}, AreaSound::OwnSource, nullptr, false},
        {1, E::ArriveTheProLine2, E::ArrangePrisonToProLine2, E::ProLineFinishedSendToPLM2, {5.9f, 25.13f},
         -4.5f, 9.0f, 3.7f, {X::Area, X::RemoveFences}, 0.0f, {}, AreaSound::Named, "Area_pl2", false},
        {3, E::ArriveTheProLine3, E::ArrangePrisonToProLine3, E::ProLineFinishedSendToPLM3, {-10.23f, 6.5f},
         -4.5f, 9.0f, 3.7f,
         {X::MoveWalls, X::RemoveCactus1, X::ShowCook2, X::WorkFloor, X::Area, X::VendingMachine, X::Fence}, 0.0f,
         {-14.88f, 30.76f}, AreaSound::Named, "Area_pl3", false},
        {4, E::ArriveTheProLine4, E::ArrangePrisonToProLine4, E::ProLineFinishedSendToPLM4, {-11.2f, 25.5f},
         -4.5f, 9.0f, 3.7f, {X::Area, X::RemoveFences}, 0.0f, {}, AreaSound::Named, "Area_pl4", false},
        {6, E::ArriveTheProLine5, E::ArrangePrisonToProLine5, E::ProLineFinishedSendToPLM5, {-27.0f, 6.3f},
         -4.5f, 9.0f, 3.7f,
         {X::MoveWalls, X::RemoveCactus2, X::ShowCook3, X::WorkFloor, X::Area, X::VendingMachine, X::Fence}, -16.45f,
         {-31.33f, 30.76f}, AreaSound::Named, "Area_pl5", false},
        {7, E::ArriveTheProLine6, E::ArrangePrisonToProLine6, E::ProLineFinishedSendToPLM6, {-27.0f, 25.5f},
         -4.5f, 9.0f, 3.7f, {X::Area, X::RemoveFences}, 0.0f, {}, AreaSound::Named, "Area_pl6", false},
        {9, E::ArriveTheProLine7, E::ArrangePrisonToProLine7, E::ProLineFinishedSendToPLM7, {-42.5f, 8.63f},
         -4.0f, 8.0f, 6.0f, {X::MoveWalls, X::RemoveCactus3, X::WorkFloor, X::Area, X::VendingMachine, X::Fence},
         -32.9f, {-47.78f, 32.0f}, AreaSound::Named, "Area_pl7_1", false},
        {11, E::ArriveTheProLine8, E::ArrangePrisonToProLine8, E::ProLineFinishedSendToPLM8, {-44.2f, 24.94f},
         -4.5f, 9.0f, 3.7f, {X::Area, X::RemoveFences}, 0.0f, {}, AreaSound::None, nullptr, true},
    }};
    if (managerNo < 1 || managerNo > static_cast<int>(table.size()))
        throw std::out_of_range("OrdinaryPLMgr: no line manager " + std::to_string(managerNo));
    return table[static_cast<size_t>(managerNo - 1)];
}

int IconLimit() { return PrisonerMgr::Instance ? PrisonerMgr::Instance->iconLimitCount : kDefaultIconLimit; }
int QueueLimit() { return PrisonerMgr::Instance ? PrisonerMgr::Instance->proLineWaitCountLimit : kDefaultQueueLimit; }

// Puts `t` at x, z keeping its own height.
void PlaceAt(engine::Transform* t, glm::vec2 xz) {
    const glm::vec3 p = t->position();
    t->SetPosition(glm::vec3(xz.x, p.y, xz.y));
}

// One list of listeners serves both to add and to remove them.
template <class... A>
void Subscribe(bool on, EventDefine key, const CallBack<A...>& callBack) {
    if (on)
        EventCenter::AddListener(key, callBack);
    else
        EventCenter::RemoveListener(key, callBack);
}

// The game controller's one-time scene edits; a scene without the controller has nothing to edit.
void EditScene(void (GameCtrl::*edit)()) {
    if (GameCtrl* ctrl = GameCtrl::Instance.get()) (ctrl->*edit)();
}
}  // namespace

OrdinaryPLMgr::OrdinaryPLMgr(int number) : line(ConstantsOf(number)), managerNo(number) {}

// ---- lifecycle ----

void OrdinaryPLMgr::Awake() {
    Publish();
    // The test line leaves its setup to Start(); the others must be ready to hear events as soon
    // as they awake.
    if (line.testLine) return;
    Init();
    SetListening(true);
}

void OrdinaryPLMgr::Start() {
    if (!line.testLine) return;
    Init();
    SetListening(true);
}

void OrdinaryPLMgr::OnDestroy() {
    // A manager destroyed before it was set up has no listeners to take away.
    if (listening) SetListening(false);
}

void OrdinaryPLMgr::SetListening(bool on) {
    Subscribe(on, line.arriveKey, CallBack<Prisoner*>(this, &BasePLMgr::setWorkShow));
    Subscribe(on, line.arrangeKey, CallBack<Prisoner*>(this, &OrdinaryPLMgr::ArrangeWork));
    Subscribe(on, line.finishedKey, CallBack<ProLine*>(this, &OrdinaryPLMgr::FinishedWork));
    Subscribe(on, EventDefine::PLLineBuild, CallBack<int>(this, &BasePLMgr::OnPLlineBuild));
    // Both events add one unit through the same handler; whether the area extras come too depends
    // on the line being empty, not on which event was sent.
    Subscribe(on, EventDefine::PLNumAdd, CallBack<int>(this, &BasePLMgr::OnPLlineBuild));
    Subscribe(on, EventDefine::PLLineLvUp, CallBack<int, int>(this, &BasePLMgr::OnProductLineLvUpgrade));
    // The same condition governs adding and removing, so the test line never removes a listener it
    // did not add.
    if (!line.testLine) Subscribe(on, EventDefine::SoundSwitch, CallBack<bool>(this, &OrdinaryPLMgr::OnSoundSwith));
    listening = on;
}

// Only sets fields, so it can be repeated before each saved unit while a line is being rebuilt.
void OrdinaryPLMgr::Init() {
    lineNum = line.lineNo;
    lineLevel = PLDataMgr::Instance ? PLDataMgr::Instance->GetLvOfLine(lineNum) : -1;
    maxLineNum = kMaxUnits;
}

int OrdinaryPLMgr::GetWorkCount() { return static_cast<int>(RefreshProLines().size()); }

// ---- units ----

glm::vec2 OrdinaryPLMgr::PlaceOfUnit(int n) const {
    if (n == 0) return line.first;
    const glm::vec3 prev = proLines[static_cast<size_t>(n - 1)]->transform()->position();
    // For manager 1 the first row stands at x 5.9, 1.4 and -3.1; unit 3 then gets -3.1 + 9 = 5.9
    // and z 6.5 + 3.7 = 10.2, the start of the second row.
    if (n == 3 || n == 6) return {prev.x + line.rx, prev.z + line.rz};
    return {prev.x + line.dx, prev.z};
}

std::string OrdinaryPLMgr::CheckBuildPathByLv(int level) const {
    if (line.testLine) return kTestModel;
    int look = 1;
    // Counts the thresholds reached, leaving out the last one: level 60 has passed 24 and 49 and
    // gives look 3, an unbuilt line's -1 gives look 1, and 499 or more gives look 10.
    for (size_t i = 0; i + 1 < kLookLevels.size(); ++i)
        if (level >= kLookLevels[i]) ++look;
    const std::string n = std::to_string(managerNo);
    return "Prefabs/Building/ProLine" + n + "/proLine" + n + "_lv" + std::to_string(look);
}

// Adds one unit at the next place, or does nothing when the line is full. The number of units is
// taken before the spawn, so it is also the index of the new one.
void OrdinaryPLMgr::CreateProLine(bool isCreate) {
    const int n = static_cast<int>(RefreshProLines().size());
    if (n >= maxLineNum) return;
    engine::GameObject* go = PoolMgr::Instance->Spawn(CheckBuildPathByLv(lineLevel), {}, transform());
    if (PrisonerMgr::Instance) PrisonerMgr::Instance->ComparePLAndPrison();
    // Saved units are all restored with isCreate true, yet only the first finds the line empty; an
    // upgrade passes false, so that its rebuild does not repeat the extras.
    if (n == 0 && isCreate) AddAreaExtras();
    PlaceAt(go->transform(), PlaceOfUnit(n));
    // A new unit is free, so it is treated like one that has just finished and takes the head of
    // the queue.
    if (!waitPrisoners.empty()) FinishedWork(go->GetComponent<ProLine>());
    // IsCanAddBuildLine() can only show the icon, so it is hidden here first and comes back at the
    // next place if another unit is allowed.
    if (buildIcon && buildIcon->activeSelf()) buildIcon->SetActive(false);
    IsCanAddBuildLine();
}

void OrdinaryPLMgr::AddAreaExtras() {
    PoolMgr& pool = *PoolMgr::Instance;
    for (Extra extra : line.extras) {
        switch (extra) {
        case Extra::VendingMachine:
            if (VendingMachineMgr::Instance) VendingMachineMgr::Instance->createVM();
            break;
        case Extra::Area:
            pool.Spawn("Prefabs/Building/Pl_area/PL" + std::to_string(managerNo) + "_Area", {}, transform());
            break;
        case Extra::RemoveFences: EditScene(&GameCtrl::TestDelFence); break;
        case Extra::MoveWalls: EditScene(&GameCtrl::TestMoveWall); break;
        case Extra::RemoveCactus1: EditScene(&GameCtrl::TestDelCactus1); break;
        case Extra::RemoveCactus2: EditScene(&GameCtrl::TestDelCactus2); break;
        case Extra::RemoveCactus3: EditScene(&GameCtrl::TestDelCactus3); break;
        case Extra::ShowCook2: EditScene(&GameCtrl::ActiveCook2); break;
        case Extra::ShowCook3: EditScene(&GameCtrl::ActiveCook3); break;
        case Extra::WorkFloor: {
            const int renovation = GameDataMgr::Instance ? GameDataMgr::Instance->GetJailConstructLv() : 0;
            engine::Transform* floor =
                pool.Spawn(kWorkFloorPath + std::to_string(renovation + 1), {}, transform())->transform();
            floor->Translate(glm::vec3(line.workFloorShift, 0.0f, 0.0f));
            break;
        }
        case Extra::Fence: {
            engine::GameObject* placed = pool.Spawn(kFencePath, {}, transform());
            PlaceAt(placed->transform(), line.fencePlace);
            fence = placed;
            break;
        }
        }
    }
    // Searched for last, because the sound's object may belong to the area that was just spawned.
    FindAreaSound();
}

// Runs with the first unit's extras and starts the sound if the setting allows it. When no object
// has the name, audioSource keeps its former value.
void OrdinaryPLMgr::FindAreaSound() {
    switch (line.sound) {
    case AreaSound::OwnSource: audioSource = gameObject()->GetComponentInChildren<engine::AudioSource>(); break;
    case AreaSound::Named:
        if (engine::GameObject* o = engine::GameObject::Find(line.soundName))
            audioSource = o->GetComponent<engine::AudioSource>();
        break;
    case AreaSound::None: return;
    }
    if (audioSource && AudioMgr::getInstance()->IsSoundOn()) audioSource->Play();
}

// Rebuilds only at the listed levels: reaching 24 replaces the units, while 25 leaves them as they
// are.
void OrdinaryPLMgr::LineLvUpgrade() {
    if (line.testLine) return;
    for (int level : kLookLevels)
        if (lineLevel == level) return ProlineUpgrade();
}

void OrdinaryPLMgr::ProlineUpgrade() {
    // A stopped unit may hand its prisoner back at once, and the prisoner manager may place it
    // on this line again: work on a copy of the units, and detach each before the next.
    RefreshProLines();
    std::vector<engine::Ref<ProLine>> old(proLines.begin(), proLines.end());
    if (old.empty()) return;
    // Goes from the last unit to the first, so the units still standing keep their indices and
    // places during the removal.
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        ProLine* unit = it->get();
        if (!unit) continue;
        unit->StopWorkForUpgrade();
        engine::Destroy(unit->gameObject());
        // Detached at once, so that a search of the hierarchy during the next stop no longer meets
        // this unit.
        unit->transform()->SetParent(nullptr, true);
    }
    // The line is empty by now, so the units are laid out again from the first place, and each new
    // one may take a waiting prisoner.
    for (size_t i = 0; i < old.size(); ++i) CreateProLine(false);
}

// Shows the build icon where the next unit would stand, provided there is room and the data
// manager permits another unit. The refresh also supplies the units that PlaceOfUnit() measures
// from.
void OrdinaryPLMgr::IsCanAddBuildLine() {
    const int n = static_cast<int>(RefreshProLines().size());
    if (n >= maxLineNum || !PLDataMgr::Instance || !PLDataMgr::Instance->IsNumOfLineCanBeAdded(lineNum)) return;
    if (!buildIcon) return;
    PlaceAt(buildIcon->transform(), PlaceOfUnit(n));
    buildIcon->SetActive(true);
}

// ---- the queue ----

void OrdinaryPLMgr::Reserve(ProLine* unit, Prisoner* p) {
    unit->isOrder = true;
    unit->savePrisoner = p;
    p->setNextPoint(unit->workPoint.get());
}

// Sends a prisoner to a free unit or into the queue. Units are tried only while nobody waits, so a
// newcomer cannot overtake the queue.
void OrdinaryPLMgr::ArrangeWork(Prisoner* p) {
    if (!p) return;
    // Must come first: the emptiness test and the use of the last entry below rely on a queue
    // without destroyed prisoners.
    DropGoneFromQueue();
    if (waitPrisoners.empty()) {
        const auto& units = RefreshProLines();
        const int n = static_cast<int>(units.size());
        // A random order over all units spreads the work instead of filling the first places again
        // and again.
        for (int i : FuncUtil::GetRandomSequence(n, n)) {
            ProLine* unit = units[static_cast<size_t>(i)];
            if (unit->isOrder) continue;
            Reserve(unit, p);
            return;
        }
        waitPrisoners.emplace_back(p);
        p->setNextPoint(waitPoint.get());
        return;
    }

    // Read before the newcomer is added, since back() would then be himself.
    const glm::vec3 last = waitPrisoners.back()->GetAssignPosition();
    waitPrisoners.emplace_back(p);
    UpdateQueueHint();
    // With a limit of 6, the seventh waiting prisoner is taken out again. If he has worked before
    // he goes to the cells at once; otherwise he still walks to the end of the queue, flagged but
    // not listed.
    if (static_cast<int>(waitPrisoners.size()) > QueueLimit()) {
        waitPrisoners.pop_back();
        if (p->workTime > 0) {
            EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToCell, p);
            p->ShowEmoticon();
            return;
        }
        p->overWaitFlag = true;  // sent to the cells once it stands at the end of the queue
    }
    // Each place lies one unit further towards -x than the one before, at the prisoner's own
    // height.
    p->setNextPosition(last.x - 1.0f, p->transform()->position().y, last.z, "+x");
}

// Gives the freed unit to the prisoner at the head of the queue. The unit's isOrder must already
// be cleared, because a unit that is still reserved is left alone.
void OrdinaryPLMgr::FinishedWork(ProLine* proLine) {
    DropGoneFromQueue();
    if (waitPrisoners.empty() || !proLine || proLine->isOrder) return;
    Prisoner* head = waitPrisoners.front().get();
    waitPrisoners.erase(waitPrisoners.begin());
    Reserve(proLine, head);
    UpdateQueueHint();
    // Everyone behind the head moves up by one place.
    LayOutQueue();
}

// Assigns places by queue index: with the wait point at x 10, the head stands at 10, the next at 9
// and the third at 8.
void OrdinaryPLMgr::LayOutQueue() {
    if (!waitPoint) return;
    const glm::vec3 head = waitPoint->transform()->position();
    for (size_t k = 0; k < waitPrisoners.size(); ++k) {
        Prisoner* p = waitPrisoners[k].get();
        if (k == 0)
            p->setNextPoint(waitPoint.get());
        else
            p->setNextPosition(head.x - static_cast<float>(k), head.y, head.z, "+x");
    }
}

void OrdinaryPLMgr::DropGoneFromQueue() {
    const size_t before = waitPrisoners.size();
    std::erase_if(waitPrisoners, [](const engine::Ref<Prisoner>& p) { return !p; });
    // Losing prisoners can shorten a long queue, so the hint is checked again, but only if someone
    // was dropped.
    if (waitPrisoners.size() != before) UpdateQueueHint();
}

// Reports only when the queue crosses the limit, because the shared object counts long lines and a
// repeated report would count this one twice. With a limit of 4, the fifth prisoner reports true
// and a return to four reports false.
void OrdinaryPLMgr::UpdateQueueHint() {
    const bool longNow = static_cast<int>(waitPrisoners.size()) > IconLimit();
    if (longNow == queueLong) return;
    queueLong = longNow;
    if (BasePLMgr::Instance) BasePLMgr::Instance->CheckPLWaitCount(longNow);
}

// ---- taps and sound ----

void OrdinaryPLMgr::OnClickProLineArea() {
    if (UIManager::Instance) UIManager::Instance->ShowProductLineDetailPanel(lineNum);
}

// The source is looked up when the first unit is built, so a call before that is silently ignored.
void OrdinaryPLMgr::PlayMusic(const std::shared_ptr<engine::AudioClip>& ac) {
    if (audioSource && ac) audioSource->PlayOneShot(ac);
}

void OrdinaryPLMgr::OnSoundSwith(bool flag) { FuncUtil::SetSoundSwitch(audioSource.get(), flag); }
