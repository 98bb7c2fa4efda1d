// TEMPORARY: replaced by the walkers family at merge
// Only what the ordinary lines call and need: walking to a point or a queue place, the arrival
// at a work place, the work animation with its effects, the delayed hand-back and the bubble.
#include "simulation/walkers/Prisoner.h"

#include <glm/glm.hpp>

#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "simulation/walkers/FuncUtil.h"

void Prisoner::Awake() {}
void Prisoner::OnDestroy() {}

void Prisoner::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    animator = GetComponent<engine::Animator>();
    coll = GetComponent<engine::Collider>();
    if (sAnim) sAnim->gameObject()->SetActive(false);
}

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
    targetPosition = glm::vec3(x, y, z);
    assignPosition = targetPosition;
}

void Prisoner::StopAllAction() {
    isMovingPoint = false;
    isMovingPosition = false;
}

void Prisoner::Update() {
    const glm::vec3 at = transform()->position();
    if (isMovingPoint && targetPoint) {
        const glm::vec3 to = targetPoint->transform()->position();
        if (agent) agent->SetDestination(to);
        if (glm::distance(at, to) <= distance) {
            isMovingPoint = false;
            ArriveSavePoint = targetPoint;
            const int n = static_cast<int>(targetPoint->pointType) - static_cast<int>(POINT_TYPE::PROLINE1);
            if (n >= 0 && n < 8)
                EventCenter::Broadcast<Prisoner*>(
                    static_cast<EventDefine>(static_cast<int>(EventDefine::ArriveTheProLine1) + 3 * n), this);
        }
    }
    if (isMovingPosition) {
        if (agent) agent->SetDestination(targetPosition);
        if (glm::distance(at, targetPosition) <= distance) {
            isMovingPosition = false;
            if (overWaitFlag) {
                overWaitFlag = false;
                ShowEmoticonReal();
                EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToCell, this);
            }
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

void Prisoner::PlayActionWithEffect(const std::string& PLName) {
    if (ps_start) ps_start->Play();
    PlayAction(FuncUtil::GetActionNameByPLName(PLName));
}

void Prisoner::StopActionWithEffect(const std::string& PLName, float delayTime, EventDefine eventDefine) {
    if (ps_end) ps_end->Play();
    StopAction(FuncUtil::GetActionNameByPLName(PLName), delayTime, eventDefine);
}

void Prisoner::ShowEmoticon() {
    Invoke("ShowEmoticonReal", 2.0f, [self = engine::Ref<Prisoner>(this)] {
        if (self) self->ShowEmoticonReal();
    });
}

void Prisoner::ShowEmoticonReal() {
    if (sAnim) sAnim->gameObject()->SetActive(true);
    if (coll) coll->SetEnabled(true);
    isPlayBubble = true;
}
