/*
 * Carries a place through one visit: reserving it, matching the arrival, then timing the stay.
 * isOrder spans the whole visit, isShow only the timed part.
 */
#include "simulation/stations/StationPlace.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "simulation/walkers/Prisoner.h"

void StationPlace::Reserve(Prisoner* p) {
    isOrder = true;
    p->setNextPoint(workPoint.get());
}

bool StationPlace::OwnsArrival(const Prisoner* p) const {
    const Point* reached = p ? p->ArriveSavePoint.get() : nullptr;
    return reached && reached->ownGameObj.get() == gameObject();
}

bool StationPlace::BeginStay(Prisoner* prisoner) {
    savePrisoner = prisoner;
    // The prisoner is already recorded even when this refuses; a refusal leaves the timer and
    // isShow untouched.
    if (!prisoner || !workPoint || prisoner->ArriveSavePoint.get() != workPoint.get()) return false;
    tempTime = 0.0f;
    isShow = true;
    return true;
}

void StationPlace::AdvanceStay(const Stay& stay) {
    if (!isShow || tempTime >= showTime) return;
    tempTime += engine::Time::deltaTime();
    if (tempTime < showTime) return;
    tempTime = 0.0f;
    isShow = false;
    isOrder = false;  // free at once, while the prisoner still gets up
    Prisoner* p = savePrisoner.get();
    // A prisoner gone during the stay still frees the place, but no visit is counted.
    if (!p) return;
    ++(p->*stay.counter);
    p->lastActionType = stay.actionType;
    p->StopAction(stay.flag, stay.handBackDelay, stay.endEvent);
}

void StationPlace::DrawShowTime(float min, float max) {
    if (max < min) max = min + 2.0f;
    showTime = engine::Random::Range(min, max);
}
