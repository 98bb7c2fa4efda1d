#pragma once
// A policeman walking his route for ever, standing 20 seconds at every waypoint.
#include "simulation/decor/RouteWalker.h"

class Policeman : public RouteWalker {
public:
    float speed = 4.0f;      // units per second
    float tempTime = 20.0f;  // seconds of standing at each waypoint

    Policeman() : RouteWalker(0.1f) {}
    void Update() override { Walk(speed, tempTime); }
};
