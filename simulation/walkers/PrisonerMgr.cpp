// TEMPORARY: replaced by the walkers family at merge
// Only the call the line managers make after adding a unit (the display update is left out),
// and publishing Instance.
#include "simulation/walkers/PrisonerMgr.h"

#include "core/EventCenter.h"
#include "simulation/lines/BasePLMgr.h"
#include "simulation/lines/BaseSPLMgr.h"

void PrisonerMgr::ComparePLAndPrison() {
    int units = 0;
    for (auto& m : basePLMgrs)
        if (m) units += m->GetWorkCount();
    for (auto& m : baseSPLMgrs)
        if (m) units += m->GetWorkCount();
    EventCenter::Broadcast(2 * currNum < units ? EventDefine::PLTotalDoubleThanPrisoner
                                               : EventDefine::PLTotalNotDoubleThanPrisoner);
}

void PrisonerMgr::Awake() { Instance = this; }
void PrisonerMgr::Start() {}
void PrisonerMgr::OnDestroy() {}
