/*
 * Answers the events of one line and looks after the shared long-queue hint. Build and level
 * events carry a line number, and a manager acts only on its own. Work starts when a prisoner's
 * reached waypoint leads back to one of the units, which are searched for in the hierarchy at that
 * moment.
 */
#include "simulation/lines/BasePLMgr.h"

#include "core/EventCenter.h"
#include "economy/PLDataMgr.h"
#include "engine/GameObject.h"
#include "simulation/lines/ProLine.h"
#include "simulation/walkers/Prisoner.h"

namespace {
// Active units on `t`'s object and below it, in hierarchy order.
void CollectUnits(const engine::Transform* t, std::vector<ProLine*>& out) {
    const engine::GameObject* go = t->gameObject();
    // An inactive or destroyed object also hides everything below it, so units about to vanish are
    // not counted.
    if (!go->activeInHierarchy() || go->destroyed()) return;
    if (auto* unit = go->GetComponent<ProLine>()) out.push_back(unit);
    for (const engine::Transform* child : t->children()) CollectUnits(child, out);
}
}  // namespace

void BasePLMgr::Awake() {
    // Only the plain shared object publishes itself; the line managers have their own Instance.
    if (TypeName() == "BasePLMgr") Instance = this;
}

void BasePLMgr::Start() {
    WaitCountFlag = false;
    longQueueCount = 0;
}

const std::vector<ProLine*>& BasePLMgr::RefreshProLines() {
    proLines.clear();  // keeps its capacity
    CollectUnits(transform(), proLines);
    return proLines;
}

void BasePLMgr::setWorkShow(Prisoner* p) {
    if (!p || !p->ArriveSavePoint) return;
    engine::GameObject* reached = p->ArriveSavePoint->ownGameObj.get();
    for (ProLine* unit : RefreshProLines()) {
        if (unit->gameObject() != reached) continue;
        // Without the data manager the unit is started with a time of 0.
        const float t = PLDataMgr::Instance ? PLDataMgr::Instance->GetProduceTimeOfLine(lineNum, true) : 0.0f;
        unit->ShowImage(p, t);
        return;
    }
}

void BasePLMgr::OnPLlineBuild(int plNum) {
    if (plNum == lineNum) CreateProLine(true);
}

void BasePLMgr::OnProductLineLvUpgrade(int plNum, int plLv) {
    if (plNum != lineNum) return;
    lineLevel = plLv;
    LineLvUpgrade();
    // Comes after the upgrade, which may replace the units from which the next free place is
    // measured.
    IsCanAddBuildLine();
}

void BasePLMgr::CheckPLWaitCount(bool increase) {
    if (increase) {
        ++longQueueCount;
        if (WaitCountFlag) return;
        WaitCountFlag = true;
        EventCenter::Broadcast(EventDefine::ProLineWaitCountGT10);
        return;
    }
    // With two long queues the count is 2: the first report of false leaves 1 and the hint stays,
    // the second leaves 0 and lowers it.
    if (longQueueCount > 0) --longQueueCount;
    if (longQueueCount > 0 || !WaitCountFlag) return;
    WaitCountFlag = false;
    EventCenter::Broadcast(EventDefine::ProLineWaitCountEQ10);
}
