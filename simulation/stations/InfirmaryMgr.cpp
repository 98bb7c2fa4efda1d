/*
 * Draws a bed's stay length once at the start step, turns each arriving prisoner and plays his
 * cure action, then leaves freeing and hand-back to the shared stay.
 */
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
