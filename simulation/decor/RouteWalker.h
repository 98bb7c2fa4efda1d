#pragma once
// What policemen and guards share: a walk for ever along a looping route of waypoints, without
// the navigation mesh, standing a while at every waypoint. The waypoints' kinds play no part. A
// waypoint without a successor is a scene error: the walker logs it and stays there.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "simulation/walkers/Point.h"

class RouteWalker : public engine::Component {
public:
    engine::Ref<Point> targetPoint;  // the waypoint being walked to
    float distance;                  // arrival radius
    bool isMoving = false;

    // Walks on to `nextPoint`.
    void setNextPoint(Point* nextPoint);

protected:
    explicit RouteWalker(float arrivalRadius) : distance(arrivalRadius) {}
    // One frame of the walk at `speed`; on arrival, stands `standTime` seconds and walks on to
    // the waypoint's successor.
    void Walk(float speed, float standTime);

private:
    engine::Routine StandThenWalkOn(engine::Ref<Point> reached, float standTime);
};
