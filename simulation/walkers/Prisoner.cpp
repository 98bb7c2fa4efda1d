// TEMPORARY: replaced by the prisoner family at merge
#include "simulation/walkers/Prisoner.h"

#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "simulation/walkers/FuncUtil.h"

void Prisoner::Awake() {}
void Prisoner::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    animator = GetComponent<engine::Animator>();
    coll = GetComponent<engine::Collider>();
}
void Prisoner::Update() {}
void Prisoner::OnDestroy() {}

void Prisoner::setNextPoint(Point* nextPoint) {
    if (agent && !agent->enabled()) agent->SetEnabled(true);
    targetPoint = nextPoint;
    isMovingPoint = true;
    isMovingPosition = false;
    if (nextPoint) assignPosition = nextPoint->transform()->position();
}

void Prisoner::setNextPosition(float x, float y, float z, const std::string& dir) {
    if (agent && !agent->enabled()) agent->SetEnabled(true);
    isMovingPoint = false;
    isMovingPosition = true;
    lookDir = dir;
    targetPosition = assignPosition = glm::vec3(x, y, z);
}

void Prisoner::StopAllAction() {
    isMovingPoint = false;
    isMovingPosition = false;
}

void Prisoner::PlayAction(const std::string& playMode) {
    if (animator) animator->SetBool(playMode, true);
}

void Prisoner::StopAction(const std::string& playMode, float delayTime, EventDefine eventDefine) {
    if (animator) animator->SetBool(playMode, false);
    saveEvent = eventDefine;
    Invoke("BroadcastEvent", delayTime, [this] { BroadcastEvent(); });
}

void Prisoner::BroadcastEvent() {
    if (agent && !agent->enabled()) agent->SetEnabled(true);
    EventCenter::Broadcast<Prisoner*>(saveEvent, this);
}

void Prisoner::PlayActionWithEffect(const std::string& PLName) {
    if (ps_start) ps_start->Play();
    PlayAction(FuncUtil::GetActionNameByPLName(PLName));
}

void Prisoner::StopActionWithEffect(const std::string& PLName, float delayTime, EventDefine eventDefine) {
    if (ps_end) ps_end->Play();
    StopAction(FuncUtil::GetActionNameByPLName(PLName), delayTime, eventDefine);
}
