/*
 * Spreads arriving prisoners over the check points and builds new ones in a row along z. A
 * prisoner takes a free check point or else joins the shortest queue, and is destroyed if even
 * that one is full; once he reaches a waypoint, SetGateShow passes him to the check point that
 * owns it. gateFlag mirrors the flag given to CarMgr: it turns false when a queue grows to
 * stopCarCounts, and true again through CheckAllGateWaits, which Gate calls after its queue has
 * moved.
 */
#include "simulation/stations/GateMgr.h"

#include <string>

#include <fmt/format.h>

#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "simulation/stations/ChildComponents.h"
#include "simulation/stations/Gate.h"
#include "simulation/walkers/CarMgr.h"
#include "simulation/walkers/Prisoner.h"

namespace {
constexpr const char* kGateCount = "GateCount";
}  // namespace

void GateMgr::Awake() { Instance = this; }

void GateMgr::Start() {
    EventCenter::AddListener(EventDefine::ArriveTheGate, CallBack<Prisoner*>(this, &GateMgr::SetGateShow));
    EventCenter::AddListener(EventDefine::ArrangePrisonToGate, CallBack<Prisoner*>(this, &GateMgr::ArrangePrisonToGate));
    EventCenter::AddListener(EventDefine::GateBuild, CallBack<int>(this, &GateMgr::OnGateBuild));
    listening_ = true;
}

void GateMgr::OnDestroy() {
    // Start may not have run (destroyed in its first frame): nothing to remove then.
    if (listening_) {
        EventCenter::RemoveListener(EventDefine::ArriveTheGate, CallBack<Prisoner*>(this, &GateMgr::SetGateShow));
        EventCenter::RemoveListener(EventDefine::ArrangePrisonToGate, CallBack<Prisoner*>(this, &GateMgr::ArrangePrisonToGate));
        EventCenter::RemoveListener(EventDefine::GateBuild, CallBack<int>(this, &GateMgr::OnGateBuild));
    }
    if (Instance == this) Instance.reset();
}

// Each call clears and refills the same list, so a loop over `gates` must not run code that calls
// this again.
const std::vector<Gate*>& GateMgr::RefreshGates() { return CollectChildComponents(transform(), gates); }

// ------------------------------------------------------------------ prisoners

void GateMgr::ArrangePrisonToGate(Prisoner* p) {
    if (!p) return;
    RefreshGates();
    if (gates.empty()) {
        pendingPrisoners.Park(p, "GateMgr: no check point stands yet, the prisoner waits for the first one");
        return;
    }
    for (Gate* gate : gates) {
        // A check point that is free but still has a queue is passed over, so a newcomer can't
        // overtake those waiting. The reservation is made now, not on arrival, so the next
        // prisoner sent during his walk goes elsewhere.
        if (gate->WaitCount() == 0 && !gate->isOrder) {
            gate->isOrder = true;
            p->setNextPoint(gate->workPoint.get());
            return;
        }
    }
    // The shortest queue; a tie goes to the earlier-built check point.
    Gate* g = gates.front();
    for (Gate* gate : gates)
        if (gate->WaitCount() < g->WaitCount()) g = gate;

    const int length = g->WaitCount();
    // This is the shortest queue, so when it is at the limit the others are too.
    if (length >= limitWaitPrisoners) {
        engine::Destroy(p->gameObject());  // turned away for good: nobody counts him
        return;
    }
    if (length == 0) {
        if (g->isOrder) {
            g->waitPrisoners.emplace_back(p);
            p->setNextPoint(g->waitPoint.get());
            EventCenter::Broadcast<int, int>(EventDefine::GateWaitPrisonerCountChange, g->gateNum, 1);
        } else {
            g->isOrder = true;
            p->setNextPoint(g->workPoint.get());
        }
        return;
    }
    // Measured from the place assigned to the last in line, who may still be walking there. With
    // the head at x = 10, the second stands at 11 and the third at 12, the spacing that
    // CheckWaitPrisoners also uses.
    const glm::vec3 last = g->waitPrisoners.back()->GetAssignPosition();
    g->waitPrisoners.emplace_back(p);
    p->setNextPosition(last.x + 1.0f, p->transform()->position().y, last.z, "-x");
    const int now = static_cast<int>(g->waitPrisoners.size());
    EventCenter::Broadcast<int, int>(EventDefine::GateWaitPrisonerCountChange, g->gateNum, now);
    // Testing gateFlag keeps CarMgr from being told again for each further prisoner.
    if (now >= stopCarCounts && gateFlag) {
        gateFlag = false;
        if (CarMgr::Instance) CarMgr::Instance->SetGateFlag(false);
    }
}

void GateMgr::SetGateShow(Prisoner* p) {
    if (!p || !p->ArriveSavePoint) return;
    engine::GameObject* owner = p->ArriveSavePoint->ownGameObj.get();
    RefreshGates();
    for (Gate* gate : gates)
        if (owner && gate->gameObject() == owner) gate->ShowImage(p);
}

void GateMgr::CheckAllGateWaits() {
    if (gateFlag) return;
    // One queue of stopCarCounts or more keeps the flag down; CarMgr gets true when all of them
    // are shorter.
    for (Gate* gate : RefreshGates())
        if (gate->WaitCount() >= stopCarCounts) return;
    gateFlag = true;
    if (CarMgr::Instance) CarMgr::Instance->SetGateFlag(true);
}

int GateMgr::GetWaitPrisonerCountByGateNum(int gateNum) {
    for (Gate* gate : RefreshGates())
        if (gate->gateNum == gateNum) return gate->WaitCount();
    return 0;
}

int GateMgr::GetGateCount() { return static_cast<int>(RefreshGates().size()); }

// ------------------------------------------------------------------ building

void GateMgr::OnGateBuild(int /*gateLv: not used*/) {
    // CreateGate returns nothing, so comparing the counts tells whether one was built; the saved
    // number rises only then.
    const int before = GetGateCount();
    CreateGate();
    if (GetGateCount() == before) {
        engine::Debug::Log(fmt::format("GateMgr: {} check points stand already, \"GateCount\" stays", kMaxGates));
        return;
    }
    engine::Settings::SetInt(kGateCount, engine::Settings::GetInt(kGateCount, 0) + 1);
}

void GateMgr::CreateGate() {
    const int n = static_cast<int>(RefreshGates().size());
    if (n >= kMaxGates || !PoolMgr::Instance) return;
    engine::GameObject* go = PoolMgr::Instance->Spawn(Gate::kPath, {}, transform());
    Gate* gate = go ? go->GetComponent<Gate>() : nullptr;
    if (!gate) return;
    go->name = "Gate_" + std::to_string(n + 1);
    gate->gateNum = n;
    glm::vec3 at = kFirstGatePosition;
    if (n >= 1) {
        // `gates` still holds the list from before the spawn. For the second check point n is 1:
        // GateWall[0] is hidden and the place is that of gates[0] plus the z spacing.
        if (n - 1 < static_cast<int>(GateWall.size()) && GateWall[n - 1]) GateWall[n - 1]->SetActive(false);
        at = gates[n - 1]->transform()->position() + glm::vec3(0.0f, 0.0f, kGateSpacingZ);
    }
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(transform()->rotation());

    // Done last, when number and place are set. At the first check point, the first prisoner
    // placed goes to the work point and the second to the wait point.
    pendingPrisoners.PlaceAll([this](Prisoner* p) { ArrangePrisonToGate(p); });
}

// ------------------------------------------------------------------ taps, sound, debug

void GateMgr::OnClickGateArea() {
    if (UIManager::Instance) UIManager::Instance->ShowGatePanel();
}

void GateMgr::PlayMusic(const std::shared_ptr<engine::AudioClip>& ac) {
    if (audioSource && ac) audioSource->PlayOneShot(ac);
}

void GateMgr::TestDelete() {
    // Only saved numbers change: check points and cells already standing remain. With
    // CellBuildCount at 1, fifteen more cell builds are accepted.
    engine::Settings::SetInt("UserGuide", 0);
    engine::Settings::SetInt(kGateCount, 1);
    engine::Settings::SetInt("CellBuildCount", 1);
}
