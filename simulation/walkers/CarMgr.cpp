// TEMPORARY: replaced by the walkers family at merge
// Only the flags that the check points set; no cars are sent.
#include "simulation/walkers/CarMgr.h"

#include "core/EventCenter.h"

void CarMgr::Awake() { Instance = this; }
void CarMgr::Update() {}
void CarMgr::OnDestroy() {
    if (Instance == this) Instance.reset();
}

void CarMgr::SetGateFlag(bool isGateFlag) {
    gateFlag = isGateFlag;
    CheckFlag();
}

void CarMgr::CheckFlag() {
    isStart = cellFlag && gateFlag;
    EventCenter::Broadcast(isStart ? EventDefine::PrisonerLineUpNotThanCount : EventDefine::PrisonerLineUpThanCount);
}
