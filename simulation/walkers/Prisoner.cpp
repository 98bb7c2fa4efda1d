// TEMPORARY: replaced by the walkers family at merge
// The least of the prisoner that the check points and cells need: walking to a waypoint or a
// queue place, the arrival keys of those two stations, the actions and the delayed hand-back.
#include "simulation/walkers/Prisoner.h"

#include <glm/glm.hpp>

#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "engine/GameObject.h"

void Prisoner::Awake() {}
void Prisoner::OnDestroy() {}

void Prisoner::Start() {
    agent = gameObject()->GetComponent<engine::NavMeshAgent>();
    animator = gameObject()->GetComponent<engine::Animator>();
    coll = gameObject()->GetComponent<engine::Collider>();
    if (coll) coll->SetEnabled(false);
}

void Prisoner::setNextPoint(Point* nextPoint) {
    if (agent && !agent->enabled()) agent->SetEnabled(true);
    targetPoint = nextPoint;
    isMovingPoint = true;
    isMovingPosition = false;
    if (nextPoint) assignPosition = nextPoint->transform()->position();
}

void Prisoner::setNextPosition(float x, float y, float z, const std::string& look) {
    if (agent && !agent->enabled()) agent->SetEnabled(true);
    isMovingPoint = false;
    isMovingPosition = true;
    lookDir = look;
    targetPosition = assignPosition = glm::vec3(x, y, z);
}

void Prisoner::Update() {
    if (isMovingPoint && targetPoint) {
        const glm::vec3 at = targetPoint->transform()->position();
        if (agent) agent->SetDestination(at);
        if (glm::distance(transform()->position(), at) <= distance) {
            isMovingPoint = false;
            ArriveSavePoint = targetPoint;
            if (targetPoint->pointType == POINT_TYPE::GATE)
                EventCenter::Broadcast<Prisoner*>(EventDefine::ArriveTheGate, this);
            else if (targetPoint->pointType == POINT_TYPE::CELL)
                EventCenter::Broadcast<Prisoner*>(EventDefine::ArriveTheCell, this);
        }
    }
    if (isMovingPosition) {
        if (agent) agent->SetDestination(targetPosition);
        if (glm::distance(transform()->position(), targetPosition) <= distance) {
            isMovingPosition = false;
            const glm::vec3 me = transform()->position();
            if (lookDir == "+x") transform()->LookAt(me + glm::vec3(1, 0, 0));
            else if (lookDir == "-x") transform()->LookAt(me + glm::vec3(-1, 0, 0));
            else if (lookDir == "+z") transform()->LookAt(me + glm::vec3(0, 0, 1));
            else if (lookDir == "-z") transform()->LookAt(me + glm::vec3(0, 0, -1));
        }
    }
}

void Prisoner::PlayAction(const std::string& playMode) {
    if (animator) animator->SetBool(playMode, true);
}

void Prisoner::StopAction(const std::string& playMode, float delayTime, EventDefine eventDefine) {
    if (animator) animator->SetBool(playMode, false);
    saveEvent = eventDefine;
    Invoke("BroadcastEvent", delayTime, [self = engine::Ref<Prisoner>(this)] {
        if (self) self->BroadcastEvent();
    });
}

void Prisoner::BroadcastEvent() {
    if (agent && !agent->enabled()) agent->SetEnabled(true);
    EventCenter::Broadcast<Prisoner*>(saveEvent, this);
}

void Prisoner::SetNMAgent(bool on) {
    if (agent) agent->SetEnabled(on);
}
