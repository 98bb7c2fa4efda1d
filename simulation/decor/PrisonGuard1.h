#pragma once
// A guard placed in the prison, walking his route from the scene's first waypoint for the whole
// scene, standing a second at every waypoint. At his start step he steps forward along +z by a
// random amount, so that guards placed alike do not walk in step.
#include "simulation/decor/RouteWalker.h"

class PrisonGuard1 : public RouteWalker {
public:
    float Speed = 1.5f;    // units per second
    float waitTime = 1.0f;  // seconds of standing at each waypoint

    PrisonGuard1() : RouteWalker(0.2f) { isMoving = true; }
    void Start() override;
    void Update() override { Walk(Speed, waitTime); }
};
