#pragma once
// What every place of a service station has: a bed, a seat, a machine or a release desk that
// serves one prisoner at a time at its work point.
#include "engine/Component.h"
#include "engine/Object.h"
#include "simulation/walkers/Point.h"

class Prisoner;

class StationPlace : public engine::Component {
public:
    bool isOrder = false;  // reserved: a prisoner is on his way or being served
    bool isShow = false;   // the timed action runs
    float showTime = 1.0f;
    float tempTime = 0.0f;
    engine::Ref<Prisoner> savePrisoner;
    engine::Ref<Point> workPoint;  // owned by this place's object

    virtual void ShowImage(Prisoner* prisoner) = 0;
};
