/*
 * Decides where each prisoner goes next, from leaving the car to the way out. New prisoners are
 * spawned one by one and sent to the gate; behind it they are admitted while currNum is below the
 * capacity, or wait in a queue. Admitted prisoners circulate: each finished activity comes back as
 * an event, and a weighted draw picks the next one until a quota sends them to the cells. Release
 * lowers currNum and lets the head of the queue in. The Try methods report whether somebody took
 * the prisoner, while the Arrange methods fall back to the draw when nobody did.
 */
#include "simulation/walkers/PrisonerMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "economy/GameDataMgr.h"
#include "economy/JailCellConfig.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/fx/Renderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "simulation/lines/BasePLMgr.h"
#include "simulation/lines/BaseSPLMgr.h"
#include "simulation/lines/SpecProLine.h"
#include "simulation/stations/CellMgr.h"
#include "simulation/stations/InfirmaryMgr.h"
#include "simulation/stations/RestaurantMgr.h"
#include "simulation/stations/VendingMachineMgr.h"
#include "simulation/walkers/CarMgr.h"
#include "simulation/walkers/FuncUtil.h"
#include "simulation/walkers/Prisoner.h"

namespace {

// One listener pair (key, method) for adding at the start step and removing when destroyed.
template <class F>
void ForEachListener(PrisonerMgr* self, F&& each) {
    using P = CallBack<Prisoner*>;
    each(EventDefine::GateFinishedSendToPM, P(self, &PrisonerMgr::GateFinishedProcess));
    each(EventDefine::ProLineFinishedSendToPM, P(self, &PrisonerMgr::LoopWorkOrOther));
    each(EventDefine::SpecProLineFinishedSendToPM, P(self, &PrisonerMgr::LoopWorkOrOther));
    each(EventDefine::InfirmaryFinishedSendToPM, P(self, &PrisonerMgr::LoopWorkOrOther));
    each(EventDefine::RestaurantFinishedSendToPM, P(self, &PrisonerMgr::LoopWorkOrOther));
    each(EventDefine::VendingMachineFinishedSendToPM, P(self, &PrisonerMgr::LoopWorkOrOther));
    // Tries work first and draws among the other activities only if no line takes him, unlike the
    // finished events above, which go straight to the quota test and the draw.
    each(EventDefine::ReArrangePrisonToWork, P(self, &PrisonerMgr::ArrangeSpecOrNor));
    each(EventDefine::CellFinishedSendToPM, P(self, &PrisonerMgr::AfterCellReset));
    each(EventDefine::ReleaseFinishedSendToPM, P(self, &PrisonerMgr::AfterRelease));
    // The one event that carries a number instead of a prisoner, so the callable passed in has to
    // accept both callback types.
    each(EventDefine::CarArrivePark, CallBack<int>(self, &PrisonerMgr::PrisonerWalkToPrison));
}

// A station takes the prisoner when it was not his last activity and one of its places (counted
// afresh) is free; its manager then reserves the place and walks him there.
template <class Mgr>
bool OfferStation(Prisoner* p, Mgr* m, const char* activity, EventDefine key) {
    // The same activity twice in a row is refused before the station is looked at; a missing
    // manager or one without places refuses as well.
    if (p->lastActionType == activity || !m || m->Count() <= 0) return false;
    const auto& all = m->places;
    if (std::none_of(all.begin(), all.end(), [](const auto* place) { return place && !place->isOrder; })) return false;
    EventCenter::Broadcast<Prisoner*>(key, p);
    return true;
}

}  // namespace

void PrisonerMgr::Awake() {
    Instance = this;
    waitPrisoners.clear();
}

void PrisonerMgr::Start() {
    ForEachListener(this, [](EventDefine key, const auto& cb) { EventCenter::AddListener(key, cb); });
    // Lets OnDestroy tell whether there is anything to remove.
    listening_ = true;
    createCount = 0;
}

void PrisonerMgr::OnDestroy() {
    // Listeners exist only once the start step ran.
    if (!listening_) return;
    ForEachListener(this, [](EventDefine key, const auto& cb) { EventCenter::RemoveListener(key, cb); });
}

// ---- letting prisoners out of the cars

void PrisonerMgr::PrisonerWalkToPrison(int count) {
    createCount = count;
    StartCoroutine(LetOut(count));
}

engine::Routine PrisonerMgr::LetOut(int count) {
    for (int i = 0; i < count; ++i) {
        if (Prisoner* p = CreatePrisonerByPosition(startPoint.get()))
            EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToGate, p);
        // Spaces the prisoners out so that they do not appear on top of each other. The wait
        // follows a failed creation too, so the rhythm stays the same.
        co_yield engine::WaitForSeconds(waitTime);
    }
}

Prisoner* PrisonerMgr::CreatePrisonerByPosition(Point* point) {
    if (!point || modelPath.empty() || !PoolMgr::Instance) {
        engine::Debug::LogError("PrisonerMgr: no point, model or pool for a new prisoner");
        return nullptr;
    }
    // The empty check above keeps this range valid; every listed path is meant to have the same
    // chance.
    const std::string& path = modelPath[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(modelPath.size())))];
    engine::GameObject* go = PoolMgr::Instance->Spawn(path, {}, transform());
    Prisoner* p = go ? go->GetComponent<Prisoner>() : nullptr;
    if (!p) return nullptr;
    const glm::vec3 at = point->transform()->position();
    // The agent keeps its own position on the navigation mesh, so it is warped and not merely
    // moved through the transform.
    if (auto* agent = go->GetComponent<engine::NavMeshAgent>()) agent->Warp(at);
    // DestorySelf returns the object to the pool under this name.
    p->SetModelName(go->name);
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(point->transform()->rotation());
    return p;
}

// ---- admission and the queue before the cells

int PrisonerMgr::Capacity() {
    int level = 0;
    if (CellMgr::Instance)
        level = CellMgr::Instance->GetCellLevel();
    else if (GameDataMgr::Instance)
        level = GameDataMgr::Instance->GetLvOfCeil();
    const auto& table = JailCellConfig::maxPrisonerNum();
    // The clamp keeps an unexpected level inside the table: with 5 entries, level 7 reads index 4
    // and level -1 reads index 0. The table must have at least one entry.
    return table[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
}

// currNum counts admitted prisoners up to their release; those in the queue are not part of it.
int PrisonerMgr::FreePlaces() { return Capacity() - currNum; }

// Run before front() or back() is used, so that a destroyed prisoner is not taken for the head or
// the end of the queue.
void PrisonerMgr::PruneQueue() { engine::PruneDead(waitPrisoners); }

void PrisonerMgr::GateFinishedProcess(Prisoner* p) {
    if (!p) return;
    PruneQueue();
    // Direct admission needs an empty queue as well as a free place, so a newcomer cannot overtake
    // those who wait.
    if (waitPrisoners.empty()) {
        if (currNum < Capacity()) {
            // Raised before the comparison and the broadcast, so both work with the new number.
            ++currNum;
            ComparePLAndPrison();
            EventCenter::Broadcast<int>(EventDefine::CellPrisonerCountChange, currNum);
            ArrangeSpecOrNor(p);
        } else {
            waitPrisoners.emplace_back(p);
            // Also sets his assigned position to the head of the queue, from which the next
            // arrival computes his own place.
            p->setNextPoint(waitPointForCell.get());
        }
        return;
    }
    // Others wait: the newcomer joins the end, one unit behind the last along +z.
    const glm::vec3 last = waitPrisoners.back()->GetAssignPosition();
    waitPrisoners.emplace_back(p);
    // Counts the newcomer. With a limit of 8 the cars are held at 8 waiting, and
    // UpdateWaitPrisoner lets them go again at 7.
    if (static_cast<int>(waitPrisoners.size()) >= limitCarCount && CarMgr::Instance) CarMgr::Instance->SetCellFlag(false);
    p->setNextPosition(last.x, p->transform()->position().y, last.z + 1.0f, "-z");
}

// Does not test the capacity itself. A place must be free beforehand: UpdateWaits checks
// FreePlaces() first, and AfterRelease lowers currNum before the call.
void PrisonerMgr::UpdateWaitPrisoner() {
    PruneQueue();
    if (waitPrisoners.empty()) return;
    // Held in a Ref of its own, because the erase below removes the queue's entry.
    engine::Ref<Prisoner> head = waitPrisoners.front();
    waitPrisoners.erase(waitPrisoners.begin());
    ArrangeSpecOrNor(head.get());
    if (static_cast<int>(waitPrisoners.size()) < limitCarCount && CarMgr::Instance) CarMgr::Instance->SetCellFlag(true);
    ++currNum;
    ComparePLAndPrison();
    EventCenter::Broadcast<int>(EventDefine::CellPrisonerCountChange, currNum);

    // Everyone moves up one place.
    if (waitPrisoners.empty() || !waitPointForCell) return;
    // Places are computed from the waypoint and not from the others' positions: the prisoner at
    // index 2 gets z + 2. This matches the spacing of one unit used for newcomers.
    const glm::vec3 headPlace = waitPointForCell->transform()->position();
    for (size_t i = 0; i < waitPrisoners.size(); ++i) {
        Prisoner* q = waitPrisoners[i].get();
        if (!q) continue;
        if (i == 0)
            q->setNextPoint(waitPointForCell.get());
        else
            q->setNextPosition(headPlace.x, headPlace.y, headPlace.z + static_cast<float>(i), "-z");
    }
}

void PrisonerMgr::UpdateWaits() {
    // Shown even when nobody waits, for example after the capacity has changed; each admission
    // refreshes it again through ComparePLAndPrison.
    UpdateDisplay();
    // Every pass admits one prisoner or empties the queue.
    while (FreePlaces() > 0 && !waitPrisoners.empty()) UpdateWaitPrisoner();
}

void PrisonerMgr::UpdateDisplay() {
    if (auto* text = gameObject()->GetComponentInChildren<engine::TextMesh>(true))
        text->text = std::to_string(FreePlaces());
}

// Has to follow every change of currNum, since it decides from the current value and also
// refreshes the sign.
void PrisonerMgr::ComparePLAndPrison() {
    int units = 0;
    for (const auto& m : basePLMgrs)
        if (m) units += m->GetWorkCount();
    for (const auto& m : baseSPLMgrs)
        if (m) units += m->GetWorkCount();
    // Strict comparison: 4 prisoners and 9 units broadcast the "double" key as 8 < 9, while 8
    // units do not.
    EventCenter::Broadcast(2 * currNum < units ? EventDefine::PLTotalDoubleThanPrisoner
                                               : EventDefine::PLTotalNotDoubleThanPrisoner);
    UpdateDisplay();
}

// ---- the work choice

void PrisonerMgr::ArrangeSpecOrNor(Prisoner* p) {
    // LoopWorkOrOther uses the Try methods and not this one, so a refusal cannot bounce between
    // the two.
    if (p && !TryWork(p)) LoopWorkOrOther(p);
}

// Special lines come first, and the short circuit ensures that he is not handed to an ordinary
// line as well.
bool PrisonerMgr::TryWork(Prisoner* p) { return ArrangeSpecWork(p) || TryNormalWork(p); }

bool PrisonerMgr::ArrangeSpecWork(Prisoner* p) {
    if (!p) return false;
    for (const auto& ref : baseSPLMgrs) {
        BaseSPLMgr* m = ref.get();
        // The line he just left, one without units, one cooling down and one at work are passed
        // over before their places are refreshed.
        if (!m || m->TypeName() == p->lastActionType || m->GetWorkCount() <= 0 || m->isCooling || m->isWorking) continue;
        for (SpecProLine* place : m->RefreshPlaces()) {
            if (!place || place->isOrder) continue;
            place->savePrisoner = p;
            // Reserved while he is still on his way; otherwise the next prisoner could be sent to
            // the same place.
            place->isOrder = true;
            p->setNextPoint(place->workPoint.get());
            return true;
        }
    }
    return false;
}

void PrisonerMgr::ArrangeNormalWork(Prisoner* p) {
    if (p && !TryNormalWork(p)) LoopWorkOrOther(p);
}

bool PrisonerMgr::TryNormalWork(Prisoner* p) {
    auto& mgrs = basePLMgrs;
    // Captured by reference, so an index means the current order even after the swaps in step 2.
    const auto units = [&mgrs](size_t i) { return mgrs[i] ? mgrs[i]->GetWorkCount() : 0; };
    const auto other = [&mgrs, p](size_t i) { return mgrs[i] && mgrs[i]->TypeName() != p->lastActionType; };

    // 1. A line in random order that is not the last one, has units and nobody waiting.
    FuncUtil::GetRandomSequence(static_cast<int>(mgrs.size()), static_cast<int>(mgrs.size()), order_);
    for (const int index : order_) {
        const size_t i = static_cast<size_t>(index);
        // other(i) comes first because it also rules out a null manager, which the queue test
        // would dereference.
        if (other(i) && units(i) >= 1 && mgrs[i]->GetWaitPrisonerCount() == 0) {
            mgrs[i]->ArrangeWork(p);
            return true;
        }
    }

    // 2. Shortest queues first among lines with units; a line without units stays where it is
    //    and lets nobody pass. The order is kept for later prisoners.
    for (size_t i = 1; i < mgrs.size(); ++i) {
        // An insertion sort in place. Queues of 3, 1 and 2 become 1, 2 and 3; if the middle line
        // has no units, the last one stops behind it and nothing moves. Equal queues keep their
        // order.
        for (size_t j = i; j > 0; --j) {
            if (units(j - 1) < 1 || units(j) < 1) break;
            if (mgrs[j - 1]->GetWaitPrisonerCount() <= mgrs[j]->GetWaitPrisonerCount()) break;
            std::swap(mgrs[j - 1], mgrs[j]);
        }
    }

    // 3. The first, whatever its queue, unless the prisoner just left it; 4. else the second
    //    when it has units; else the prisoner draws again.
    if (!mgrs.empty() && other(0)) {
        mgrs[0]->ArrangeWork(p);
        return true;
    }
    // Reached when the first line is missing or is the one he just left, so the last activity is
    // not compared again here.
    if (mgrs.size() >= 2 && units(1) >= 1) {
        mgrs[1]->ArrangeWork(p);
        return true;
    }
    return false;
}

// ---- the next activity

bool PrisonerMgr::QuotaReached(const Prisoner* p) const {
    // One exhausted counter is enough, whatever the others show.
    return p->workTime >= workCtrl || p->eatTime >= eatCtrl || p->cureTime >= cureCtrl ||
           p->shoppingTime >= shoppingCtrl;
}

void PrisonerMgr::SendToCells(Prisoner* p) { EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToCell, p); }

void PrisonerMgr::LoopWorkOrOther(Prisoner* p) {
    if (!p) return;
    // Tested before drawing, so a prisoner who has reached a quota gets no further activity.
    if (QuotaReached(p)) {
        SendToCells(p);
        return;
    }
    // Nothing changes between draws, so when every choice refuses no draw can succeed: the
    // draws are bounded, and a prisoner whom nothing takes goes to the cells.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // The thresholds give work 60 percent, the restaurant 20, and the infirmary and the
        // vending machine 10 each; 0.85 means the infirmary. A refused choice is not passed to a
        // neighbour but drawn anew.
        const float r = engine::Random::Range(0.0f, 1.0f);
        bool taken;
        if (r < 0.6f)
            taken = TryWork(p);
        else if (r < 0.8f)
            taken = TryRestaurant(p);
        else if (r < 0.9f)
            taken = TryInfirmary(p);
        else
            taken = TryVendingMachine(p);
        // The choice has already sent him on, so another draw would assign him twice.
        if (taken) return;
    }
    engine::Debug::Log("PrisonerMgr: no activity takes the prisoner, to the cells");
    SendToCells(p);
}

bool PrisonerMgr::TryRestaurant(Prisoner* p) {
    return OfferStation(p, RestaurantMgr::Instance.get(), "Restaurant", EventDefine::ArrangePrisonToRestaurant);
}

bool PrisonerMgr::TryInfirmary(Prisoner* p) {
    return OfferStation(p, InfirmaryMgr::Instance.get(), "Infirmary", EventDefine::ArrangePrisonToInfirmary);
}

bool PrisonerMgr::TryVendingMachine(Prisoner* p) {
    return OfferStation(p, VendingMachineMgr::Instance.get(), "VendingMachine", EventDefine::ArrangePrisonToVendingMachine);
}

// Gives the restaurant the first chance, after which the quota test and the draw decide; the two
// methods below do the same for their stations.
void PrisonerMgr::ArrangeRestaurant(Prisoner* p) {
    if (p && !TryRestaurant(p)) LoopWorkOrOther(p);
}

void PrisonerMgr::ArrangeInfirmary(Prisoner* p) {
    if (p && !TryInfirmary(p)) LoopWorkOrOther(p);
}

void PrisonerMgr::ArrangeVendingMachine(Prisoner* p) {
    if (p && !TryVendingMachine(p)) LoopWorkOrOther(p);
}

void PrisonerMgr::ArrangeCell(Prisoner* p) { SendToCells(p); }

// ---- the cells, release and the way out

void PrisonerMgr::AfterCellReset(Prisoner* p) {
    engine::Debug::Log("after cell reset");
    // currNum stays as it is: he occupies his place until the release is finished.
    EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToRelease, p);
}

void PrisonerMgr::AfterRelease(Prisoner* p) {
    if (!p) return;
    // Lowered first, because the display, the comparison and the admission below depend on it.
    // With a full jail of 20 and somebody waiting, the count goes to 19 and back to 20, with a
    // broadcast for each.
    --currNum;
    ComparePLAndPrison();
    EventCenter::Broadcast<int>(EventDefine::CellPrisonerCountChange, currNum);
    p->setNextPoint(releasedPoint.get());
    // The release has just freed a place.
    UpdateWaitPrisoner();
    // Exit-door triggers see the prisoner on his way out.
    p->SetPrisonerColl(true);
}
