// TEMPORARY: replaced by the walkers family at merge
// Only the re-check that the cells call after a build; no queue before the cells here.
#include "simulation/walkers/PrisonerMgr.h"

void PrisonerMgr::Awake() { Instance = this; }
void PrisonerMgr::Start() {}
void PrisonerMgr::OnDestroy() {
    if (Instance == this) Instance.reset();
}

void PrisonerMgr::UpdateWaits() {}
