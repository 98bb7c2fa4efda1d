#pragma once
// A waypoint placed in the prison scene: what kind of place it is, which waypoint follows it on
// its route, and which station object owns it. Set up by the scene, never changed by code.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// What a walker does on arriving at a waypoint. The values are fixed.
enum class POINT_TYPE {
    START = 0,
    PARKING = 1,
    GOTOPOSITION = 2,
    END = 3,
    NORMAL = 4,
    PROLINE1 = 5,
    PROLINE2 = 6,
    PROLINE3 = 7,
    PROLINE4 = 8,
    PROLINE5 = 9,
    PROLINE6 = 10,
    PROLINE7 = 11,
    PROLINE8 = 12,
    SPECPROLINE1 = 13,
    SPECPROLINE2 = 14,
    SPECPROLINE3 = 15,
    SPECPROLINE4 = 16,
    GATE = 17,
    CELL = 18,
    INFIRMARY = 19,
    RESTAURANT = 20,
    VendingMachine = 21,
    RELEASE = 22,
};

class Point : public engine::Component {
public:
    POINT_TYPE pointType = POINT_TYPE::NORMAL;
    engine::Ref<Point> nextPoint;                  // empty at the end of a route
    engine::Ref<engine::GameObject> ownGameObj;   // the station object that owns this waypoint
};
