/*
 * Seats an arriving prisoner facing along z, plays his eating action and lets the shared stay time
 * it and free the seat.
 */
#include "simulation/stations/RestaurantMgr.h"

#include "simulation/walkers/Prisoner.h"

namespace {
const StationPlace::Stay kEat{"isEat", "Restaurant", &Prisoner::eatTime, 3.0f,
                              EventDefine::RestaurantFinishedSendToPM};
}

void RestaurantSeat::Start() { DrawShowTime(eatTimeMin, eatTimeMax); }

void RestaurantSeat::ShowImage(Prisoner* prisoner) {
    if (!BeginStay(prisoner)) return;
    // Every value other than "+z" faces him towards -z.
    const float along = direction == "+z" ? 1.0f : -1.0f;
    prisoner->transform()->LookAt(workPoint->transform()->position() + glm::vec3(0.0f, 0.0f, along));
    prisoner->PlayAction(kEat.flag);
}

void RestaurantSeat::Update() { AdvanceStay(kEat); }
