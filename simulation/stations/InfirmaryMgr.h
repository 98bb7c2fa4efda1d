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
    InfirmaryBed() { showTime = 6.0f; }

    void ShowImage(Prisoner* prisoner) override;
    void Start() override;
    void Update() override;
};

class InfirmaryMgr : public engine::Component {
public:
    static inline engine::Ref<InfirmaryMgr> Instance;
    std::vector<InfirmaryBed*> beds;  // refreshed by every operation

    int GetBedCount();
    void ArrangeWork(Prisoner* p);
    void setWorkShow(Prisoner* p);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool listening = false;
};
