#include "simulation/walkers/CarMgr.h"

#include <algorithm>

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "economy/GameDataMgr.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "simulation/walkers/Car.h"

void CarMgr::Awake() {
    Instance = this;
    EventCenter::AddListener(EventDefine::PrisonCountRaise, CallBack<>(this, &CarMgr::SetPrisonCountUp));
    EventCenter::AddListener(EventDefine::PrisonCountNor, CallBack<>(this, &CarMgr::SetPrisonCountNor));
}

void CarMgr::OnDestroy() {
    EventCenter::RemoveListener(EventDefine::PrisonCountRaise, CallBack<>(this, &CarMgr::SetPrisonCountUp));
    EventCenter::RemoveListener(EventDefine::PrisonCountNor, CallBack<>(this, &CarMgr::SetPrisonCountNor));
}

void CarMgr::Update() { creatrCar(); }

void CarMgr::creatrCar() {
    // While held back the count pauses and keeps its value.
    if (!isStart || tempTime >= CDTime) return;
    tempTime += engine::Time::deltaTime();
    if (tempTime >= CDTime) {
        tempTime = 0.0f;
        creatrCarIns();
    }
}

void CarMgr::creatrCarIns() {
    if (!saveStartPoint || !saveStartPoint->nextPoint || !PoolMgr::Instance) {
        engine::Debug::LogError("CarMgr: no car route or no pool");
        return;
    }
    engine::GameObject* go = PoolMgr::Instance->Spawn(kCarPath, {}, transform());
    Car* car = go ? go->GetComponent<Car>() : nullptr;
    if (!car) return;
    Point* first = saveStartPoint->nextPoint.get();
    engine::Transform* t = go->transform();
    t->SetPosition(saveStartPoint->transform()->position());
    t->SetRotation(saveStartPoint->transform()->rotation());
    t->LookAt(first->transform()->position());
    car->setNextPoint(first);

    if (GameDataMgr::Instance) CDTime = IntervalFor(GameDataMgr::Instance->GetPrisonerComeInSpeed(true));
}

float CarMgr::IntervalFor(int prisonersPerMinute) {
    // Prisoners per minute over prisoners per car gives cars per minute; an intake too small
    // for one car a minute still sends one, and no intake sends more than one a second.
    const int carsPerMinute = std::max(1, prisonersPerMinute / 3);
    return static_cast<float>(std::max(1, 60 / carsPerMinute));
}

void CarMgr::StartCar() {
    isStart = true;
    creatrCarIns();
}

void CarMgr::SetCellFlag(bool isCellFlag) {
    cellFlag = isCellFlag;
    CheckFlag();
}

void CarMgr::SetGateFlag(bool isGateFlag) {
    gateFlag = isGateFlag;
    CheckFlag();
}

void CarMgr::CheckFlag() {
    isStart = cellFlag && gateFlag;
    EventCenter::Broadcast(isStart ? EventDefine::PrisonerLineUpNotThanCount : EventDefine::PrisonerLineUpThanCount);
}

void CarMgr::SetPrisonCountUp() { prisonCountUpFlag = true; }

void CarMgr::SetPrisonCountNor() { prisonCountUpFlag = false; }
