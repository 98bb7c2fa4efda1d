/*
 * Drives a car from waypoint to waypoint. Update moves it until it is within the arrival radius,
 * then hands over to the Arrive routine, which waits if the point asks for it and sets the next
 * target, so driving resumes. At an end point the car goes back to the pool instead.
 */
#include "simulation/walkers/Car.h"

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "simulation/walkers/CarMgr.h"
#include "simulation/walkers/FuncUtil.h"

namespace {
constexpr int kPrisonersPerCar = 3;
constexpr int kPrisonersPerCarRaised = 6;
constexpr float kEndWait = 1.0f;
constexpr float kLeaveAfterLast = 0.5f;
}  // namespace

void Car::Awake() {
    // Once per pooled car: a parked car keeps its count current.
    EventCenter::AddListener(EventDefine::PrisonCountRaise, CallBack<>(this, &Car::SetPrisonCountUp));
    EventCenter::AddListener(EventDefine::PrisonCountNor, CallBack<>(this, &Car::SetPrisonCountNor));
}

void Car::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::PrisonCountRaise, CallBack<>(this, &Car::SetPrisonCountUp));
    EventCenter::RemoveListener(EventDefine::PrisonCountNor, CallBack<>(this, &Car::SetPrisonCountNor));
}

void Car::Start() {
    // The boost may have begun before this car was listening, so the current flag is read here.
    const bool raised = CarMgr::Instance && CarMgr::Instance->prisonCountUpFlag;
    prisonerCount = raised ? kPrisonersPerCarRaised : kPrisonersPerCar;
}

void Car::Update() {
    if (!isMoving || !targetPoint) return;
    if (FuncUtil::StepTowards(transform(), targetPoint->transform()->position(), CarSpeed) <= distance) {
        // Cleared before the routine starts, or the next frame would start a second one for the
        // same point.
        isMoving = false;
        StartCoroutine(Arrive(targetPoint));
    }
}

engine::Routine Car::Arrive(engine::Ref<Point> point) {
    if (!point) co_return;
    switch (point->pointType) {
        case POINT_TYPE::END:
            // With no target, Update stays idle during the final wait.
            targetPoint.reset();
            co_yield engine::WaitForSeconds(kEndWait);
            DestorySelf();
            co_return;
        case POINT_TYPE::PARKING: {
            // The wait follows the count announced, whatever the boost does meanwhile.
            const int announced = prisonerCount;
            EventCenter::Broadcast<int>(EventDefine::CarArrivePark, announced);
            // Three prisoners take 1.5 * 3 + 0.5 = 5 seconds, six take 9.5.
            co_yield engine::WaitForSeconds(stopTime * static_cast<float>(announced) + kLeaveAfterLast);
            break;
        }
        default:
            break;
    }
    // The waypoint may have gone during the wait.
    if (!point) co_return;
    if (!point->nextPoint) engine::Debug::LogError("Car: waypoint " + point->gameObject()->name + " has no next point");
    // At a point without a successor the target becomes null and the car stands still.
    setNextPoint(point->nextPoint.get());
}

void Car::setNextPoint(Point* nextPoint) {
    targetPoint = nextPoint;
    isMoving = true;
}

void Car::SetPrisonCountUp() { prisonerCount = kPrisonersPerCarRaised; }

void Car::SetPrisonCountNor() { prisonerCount = kPrisonersPerCar; }

void Car::DestorySelf() {
    if (PoolMgr::Instance) PoolMgr::Instance->Unspawn(CarMgr::kCarPath, gameObject());
}
