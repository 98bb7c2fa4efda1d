#include "simulation/stations/InfirmaryMgr.h"

#include "simulation/walkers/Prisoner.h"

namespace {
const StationPlace::Stay kCure{"isCure", "Infirmary", &Prisoner::cureTime, 4.5f,
                               EventDefine::InfirmaryFinishedSendToPM};
}

void InfirmaryBed::Start() { DrawShowTime(cureTimeMin, cureTimeMax); }

void InfirmaryBed::ShowImage(Prisoner* prisoner) {
    if (!BeginStay(prisoner)) return;
    prisoner->transform()->SetLocalEulerAngles(glm::vec3(0.0f, -10.0f, 0.0f));
    prisoner->PlayAction(kCure.flag);
}

void InfirmaryBed::Update() { AdvanceStay(kCure); }

int InfirmaryMgr::GetBedCount() { return static_cast<int>(station::Collect(this, beds).size()); }
void InfirmaryMgr::ArrangeWork(Prisoner* p) { station::ReserveRandomFree(station::Collect(this, beds), p); }
void InfirmaryMgr::setWorkShow(Prisoner* p) { station::ServeArrival(station::Collect(this, beds), p); }

void InfirmaryMgr::Awake() { Instance = this; }
void InfirmaryMgr::Start() {
    station::Listen(this, EventDefine::ArrangePrisonToInfirmary, EventDefine::ArriveTheInfirmary, true, listening);
}
void InfirmaryMgr::OnDestroy() {
    station::Listen(this, EventDefine::ArrangePrisonToInfirmary, EventDefine::ArriveTheInfirmary, false, listening);
}
