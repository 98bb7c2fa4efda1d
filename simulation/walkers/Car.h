#pragma once
// One prison car: drives its waypoint route from the car manager's start point, stops at the
// parking point and announces how many prisoners it brings (3, or 6 while the double-prisoners
// boost runs), waits while they get out, drives on to the end point and returns to the pool.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "simulation/walkers/Point.h"

class Car : public engine::Component {
public:
    float CarSpeed = 7.0f;  // units per second
    engine::Ref<Point> targetPoint;
    float distance = 0.2f;  // arrival radius
    float stopTime = 1.5f;  // seconds of waiting per prisoner at the parking point
    bool isMoving = false;
    int prisonerCount = 3;

    void setNextPoint(Point* nextPoint);
    void SetPrisonCountUp();
    void SetPrisonCountNor();
    void DestorySelf();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What the car does at the waypoint it has just reached.
    engine::Routine Arrive(engine::Ref<Point> point);
};
