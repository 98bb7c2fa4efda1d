// TEMPORARY: replaced by the prisoner manager family at merge
#include "simulation/walkers/PrisonerMgr.h"

#include "core/EventCenter.h"
#include "simulation/lines/BaseSPLMgr.h"

void PrisonerMgr::Awake() { Instance = this; }
void PrisonerMgr::Start() {}
void PrisonerMgr::OnDestroy() {}

void PrisonerMgr::ComparePLAndPrison() {
    int units = 0;  // the ordinary lines' units are left out until their family is merged
    for (const auto& m : baseSPLMgrs)
        if (m) units += m->GetWorkCount();
    if (2 * currNum < units) EventCenter::Broadcast(EventDefine::PLTotalDoubleThanPrisoner);
    else EventCenter::Broadcast(EventDefine::PLTotalNotDoubleThanPrisoner);
}
