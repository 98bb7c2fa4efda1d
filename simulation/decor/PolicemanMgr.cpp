/*
 * Turns each CreatePoliceman event into a pooled walker placed on the named waypoint, with the
 * listening flag pairing registration and removal.
 */
#include "simulation/decor/PolicemanMgr.h"

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "simulation/decor/Policeman.h"

void PolicemanMgr::Start() {
    EventCenter::AddListener(EventDefine::CreatePoliceman, CallBack<Point*>(this, &PolicemanMgr::createPoliceman));
    listening = true;
}

void PolicemanMgr::OnDestroy() {
    // An object destroyed before its start step has registered nothing to remove.
    if (listening)
        EventCenter::RemoveListener(EventDefine::CreatePoliceman, CallBack<Point*>(this, &PolicemanMgr::createPoliceman));
}

void PolicemanMgr::createPoliceman(Point* point) {
    engine::GameObject* go = PoolMgr::Instance->Spawn(kPolicemanPath, {}, transform());
    go->transform()->SetPosition(point->transform()->position());
    go->transform()->SetRotation(point->transform()->rotation());
    // He already stands on the spawn waypoint, so his first target is its successor; this call
    // also sets him moving.
    go->GetComponent<Policeman>()->setNextPoint(point->nextPoint.get());
}
