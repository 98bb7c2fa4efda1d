/*
 * Alternates between a per-frame step towards targetPoint and a coroutine that stands and then
 * picks the successor; isMoving says which of the two is in charge.
 */
#include "simulation/decor/RouteWalker.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "simulation/walkers/FuncUtil.h"

void RouteWalker::setNextPoint(Point* nextPoint) {
    targetPoint = nextPoint;
    isMoving = true;
}

void RouteWalker::Walk(float speed, float standTime) {
    if (!isMoving || !targetPoint) return;
    if (FuncUtil::StepTowards(transform(), targetPoint->transform()->position(), speed) > distance) return;
    // Cleared before the wait begins, so that the following frames do not start another wait for
    // the same arrival.
    isMoving = false;
    StartCoroutine(StandThenWalkOn(targetPoint, standTime));
}

engine::Routine RouteWalker::StandThenWalkOn(engine::Ref<Point> reached, float standTime) {
    co_yield engine::WaitForSeconds(standTime);
    // The waypoint may have been destroyed during the wait.
    if (!reached) co_return;
    if (!reached->nextPoint) {
        engine::Debug::LogError(TypeName() + ": waypoint " + reached->gameObject()->name + " has no next point");
        co_return;
    }
    setNextPoint(reached->nextPoint.get());
}
