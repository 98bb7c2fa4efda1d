#pragma once
// Sends out one prison car at an interval that follows the jail's prisoner intake, and holds
// the cars back while the queue before the cells or a check point's queue is too long.
#include "engine/Component.h"
#include "engine/Object.h"
#include "simulation/walkers/Point.h"

class CarMgr : public engine::Component {
public:
    static inline engine::Ref<CarMgr> Instance;
    static constexpr const char* kCarPath = "Prefabs/Role/PrisonCar_1";

    bool isStart = false;
    bool cellFlag = true;
    bool gateFlag = true;
    engine::Ref<Point> saveStartPoint;
    float CDTime = 56.0f;
    float tempTime = 0.0f;
    bool prisonCountUpFlag = false;

    // Seconds between two cars at `prisonersPerMinute`: 60 / (P / 3) in whole numbers, at least 1.
    static float IntervalFor(int prisonersPerMinute);

    void StartCar();
    void SetCellFlag(bool isCellFlag);
    void SetGateFlag(bool isGateFlag);
    void CheckFlag();
    void SetPrisonCountUp();
    void SetPrisonCountNor();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Counts towards the next car while dispatching.
    void creatrCar();
    // Sends one car from the start point and sets the interval to the next.
    void creatrCarIns();
};
