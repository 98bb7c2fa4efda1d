/*
 * Binds the shared station logic to the infirmary's arrangement and arrival events; a bed adds
 * only its time range and the prisoner's pose.
 */
#pragma once
// The infirmary: beds that cure one prisoner each for a drawn time.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "simulation/stations/StationPlace.h"

class InfirmaryBed : public StationPlace {
public:
    float cureTimeMin = 6.0f;
    float cureTimeMax = 10.0f;
    // Holds until Start draws the real length.
    InfirmaryBed() { showTime = 6.0f; }

    void ShowImage(Prisoner* prisoner) override;
    void Start() override;
    void Update() override;
};

class InfirmaryMgr : public StationMgr<InfirmaryMgr, InfirmaryBed> {
public:
    // Another name for the inherited list, current only after an operation such as Count().
    std::vector<InfirmaryBed*>& beds = places;

    InfirmaryMgr() : StationMgr(EventDefine::ArrangePrisonToInfirmary, EventDefine::ArriveTheInfirmary) {}
    int GetBedCount() { return Count(); }
};
