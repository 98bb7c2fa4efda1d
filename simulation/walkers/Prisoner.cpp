/*
 * Moves one prisoner frame by frame and turns his arrivals into events. A manager or station
 * assigns a waypoint or a free position, Update steers the agent there, and the arrival stops the
 * walk and usually broadcasts a key with the prisoner as payload. A station then starts an action,
 * and stopping it broadcasts the station's own key after a delay, which hands him on. The two
 * kinds of walk exclude each other through a pair of flags that the setters switch together. At an
 * END waypoint he goes back to the pool with his counters cleared for the next use.
 */
#include "simulation/walkers/Prisoner.h"

#include <optional>

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "simulation/GameCtrl.h"
#include "simulation/walkers/FuncUtil.h"

namespace {

// The key a prisoner broadcasts on reaching a waypoint of `type`, and the direction it turns to
// first ("" for no turn). Kinds without an arrival event give no key.
struct Arrival {
    std::optional<EventDefine> key;
    const char* face = "";
};

// START, GOTOPOSITION and NORMAL fall to the default and arrive silently. PARKING and END do so
// too, but ArriveAt deals with them before it asks here.
Arrival ArrivalFor(POINT_TYPE type) {
    switch (type) {
        case POINT_TYPE::PROLINE1: return {EventDefine::ArriveTheProLine1, "-z"};
        case POINT_TYPE::PROLINE2: return {EventDefine::ArriveTheProLine2, "-x"};
        case POINT_TYPE::PROLINE3: return {EventDefine::ArriveTheProLine3, "+x"};
        case POINT_TYPE::PROLINE4: return {EventDefine::ArriveTheProLine4, "-x"};
        case POINT_TYPE::PROLINE5: return {EventDefine::ArriveTheProLine5, "-x"};
        case POINT_TYPE::PROLINE6: return {EventDefine::ArriveTheProLine6, "-x"};
        case POINT_TYPE::PROLINE7: return {EventDefine::ArriveTheProLine7, "-x"};
        case POINT_TYPE::PROLINE8: return {EventDefine::ArriveTheProLine8, ""};
        case POINT_TYPE::SPECPROLINE1: return {EventDefine::ArriveTheSpecProLine1, "-z"};
        case POINT_TYPE::SPECPROLINE2: return {EventDefine::ArriveTheSpecProLine2, "-z"};
        case POINT_TYPE::SPECPROLINE3: return {EventDefine::ArriveTheSpecProLine3, "-z"};
        case POINT_TYPE::SPECPROLINE4: return {EventDefine::ArriveTheSpecProLine4, "-z"};
        case POINT_TYPE::GATE: return {EventDefine::ArriveTheGate, ""};
        case POINT_TYPE::CELL: return {EventDefine::ArriveTheCell, ""};
        case POINT_TYPE::INFIRMARY: return {EventDefine::ArriveTheInfirmary, ""};
        case POINT_TYPE::RESTAURANT: return {EventDefine::ArriveTheRestaurant, ""};
        case POINT_TYPE::VendingMachine: return {EventDefine::ArriveTheVendingMachine, ""};
        case POINT_TYPE::RELEASE: return {EventDefine::ArriveTheRelease, "+x"};
        default: return {};
    }
}

std::optional<glm::vec3> DirectionOf(const std::string& dir) {
    if (dir == "+x") return glm::vec3(1.0f, 0.0f, 0.0f);
    if (dir == "-x") return glm::vec3(-1.0f, 0.0f, 0.0f);
    if (dir == "+z") return glm::vec3(0.0f, 0.0f, 1.0f);
    if (dir == "-z") return glm::vec3(0.0f, 0.0f, -1.0f);
    return std::nullopt;
}

}  // namespace

void Prisoner::Awake() {
    // Once per pooled object: a parked prisoner keeps hearing the speed-up.
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(this, &Prisoner::GameSpeedUp));
    EventCenter::AddListener(EventDefine::GameSpeedNor, CallBack<>(this, &Prisoner::GameSpeedNor));
}

void Prisoner::OnDestroy() {
    // Built from the same object and method as in Awake, so that it names the listener added
    // there.
    EventCenter::RemoveListener(EventDefine::GameSpeedUp, CallBack<>(this, &Prisoner::GameSpeedUp));
    EventCenter::RemoveListener(EventDefine::GameSpeedNor, CallBack<>(this, &Prisoner::GameSpeedNor));
}

void Prisoner::Start() {
    // A speed-up broadcast before this prisoner existed was not heard by him, so the current state
    // is read from GameCtrl.
    if (GameCtrl::Instance) changePlaySpeedFlag = GameCtrl::Instance->isUpSpeed;
    agent = GetComponent<engine::NavMeshAgent>();
    animator = GetComponent<engine::Animator>();
    coll = GetComponent<engine::Collider>();
    SetPrisonerColl(false);
    if (sAnim) sAnim->gameObject()->SetActive(false);
    if (changePlaySpeedFlag && agent) agent->speed = kFastWalkSpeed;
}

void Prisoner::Update() {
    // setNextPoint and setNextPosition each clear the other's flag, so a newly assigned target
    // replaces the old walk.
    if (isMovingPoint && targetPoint) WalkToPoint();
    if (isMovingPosition) WalkToPosition();
    // Repeated every frame because DestorySelf puts the animator back to 1.0 while the flag stays
    // set; a reused prisoner thus gets the fast animation again.
    if (changePlaySpeedFlag && animator) animator->speed = 2.0f;
}

void Prisoner::FaceTowards(const glm::vec3& spot) {
    const glm::vec3 here = transform()->position();
    glm::vec3 level = spot;
    level.y = here.y;
    // Guards the normalize below, which has no valid result for a zero vector.
    if (level == here) return;
    // Walking straight on, the prisoner already faces his way: no turn to compute.
    const glm::vec3 way = glm::normalize(level - here);
    // A dot product of 0.999999 is an angle of roughly 0.08 degrees; smaller deviations are left
    // alone.
    if (glm::dot(way, transform()->forward()) > 0.999999f) return;
    transform()->LookAt(level);
}

void Prisoner::FaceDirection(const std::string& dir) {
    if (const auto d = DirectionOf(dir)) FaceTowards(transform()->position() + *d);
}

// Facing the next corner makes him look along the path around obstacles, not straight through them
// at the goal.
void Prisoner::FacePath() {
    const std::optional<glm::vec3> corner = agent ? agent->FirstCorner() : std::nullopt;
    FaceTowards(corner ? *corner : targetPosition);
}

void Prisoner::SetWalkFlag(bool on) {
    if (animator) animator->SetBool("isWalk", on);
}

void Prisoner::WalkToPoint() {
    // Copied before the arrival, because ArriveAt can replace targetPoint.
    const glm::vec3 goal = targetPoint->transform()->position();
    if (agent) agent->SetDestination(goal);
    FacePath();
    if (glm::distance(transform()->position(), goal) <= distance) {
        ArriveAt(targetPoint.get());
        SetWalkFlag(false);
    } else {
        SetWalkFlag(true);
    }
}

void Prisoner::ArriveAt(Point* point) {
    // Cleared before anything is broadcast, so that a listener which assigns the next target
    // during the event does not have its flag wiped afterwards.
    isMovingPoint = false;
    ArriveSavePoint = point;
    switch (point->pointType) {
        case POINT_TYPE::PARKING:
            // Walks straight through.
            targetPoint = point->nextPoint;
            // If the route ends here the flag stays set, but Update also tests targetPoint and
            // does not walk.
            isMovingPoint = true;
            return;
        case POINT_TYPE::END:
            DestorySelf();
            return;
        default:
            break;
    }
    const Arrival arrival = ArrivalFor(point->pointType);
    // Without a key he simply stands at the waypoint until somebody assigns a new target.
    if (!arrival.key) return;
    FaceDirection(arrival.face);
    EventCenter::Broadcast<Prisoner*>(*arrival.key, this);
}

void Prisoner::WalkToPosition() {
    if (agent) agent->SetDestination(targetPosition);
    FacePath();
    if (glm::distance(transform()->position(), targetPosition) > distance) {
        SetWalkFlag(true);
        return;
    }
    SetWalkFlag(false);
    // As in ArriveAt, the walk ends before the broadcast below, so a new target given by a
    // listener is kept.
    isMovingPosition = false;
    FaceDirection(lookDir);
    // A one-time mark: it is cleared first, then the bubble is shown and he is sent to the cells.
    // Other arrivals at a position send no event.
    if (overWaitFlag) {
        overWaitFlag = false;
        ShowEmoticonReal();
        EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToCell, this);
    }
}

// Stations can switch the agent off through SetNMAgent; it has to be on again before Update gives
// it a destination.
void Prisoner::EnableAgent() {
    if (agent && !agent->enabled()) agent->SetEnabled(true);
}

void Prisoner::setNextPoint(Point* nextPoint) {
    EnableAgent();
    targetPoint = nextPoint;
    isMovingPoint = true;
    isMovingPosition = false;
    // Records where he is headed, not where he is. PrisonerMgr places the next one in the queue by
    // it while this one may still be walking.
    if (nextPoint) assignPosition = nextPoint->transform()->position();
}

void Prisoner::setNextPosition(float x, float y, float z, const std::string& dir) {
    EnableAgent();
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

void Prisoner::PlayAction(const std::string& playMode) {
    if (animator) animator->SetBool(playMode, true);
}

// The flag drops at once, the event follows after the delay. There is one saveEvent, so a second
// call before the delay ends replaces the key of the first.
void Prisoner::StopAction(const std::string& playMode, float delayTime, EventDefine eventDefine) {
    if (animator) animator->SetBool(playMode, false);
    saveEvent = eventDefine;
    // Tested again when the delay ends, since the prisoner may have been destroyed by then.
    engine::Ref<Prisoner> self(this);
    Invoke("BroadcastEvent", delayTime, [self] {
        if (self) self->BroadcastEvent();
    });
}

void Prisoner::BroadcastEvent() {
    // Before the broadcast, so that the listener taking him over finds an agent that can walk.
    EnableAgent();
    EventCenter::Broadcast<Prisoner*>(saveEvent, this);
    if (animator && animator->applyRootMotion) animator->applyRootMotion = false;
}

void Prisoner::PlayActionWithEffect(const std::string& PLName) {
    if (ps_start) ps_start->Play();
    PlayAction(FuncUtil::GetActionNameByPLName(PLName));
}

// Needs the same PLName as PlayActionWithEffect: another name may select another flag and leave
// the first one set.
void Prisoner::StopActionWithEffect(const std::string& PLName, float delayTime, EventDefine eventDefine) {
    if (ps_end) ps_end->Play();
    StopAction(FuncUtil::GetActionNameByPLName(PLName), delayTime, eventDefine);
}

void Prisoner::SetAnimRootMotion(bool on) {
    if (animator) animator->applyRootMotion = on;
}

void Prisoner::SetNMAgent(bool on) {
    if (agent) agent->SetEnabled(on);
}

void Prisoner::SetPrisonerColl(bool on) {
    if (coll) coll->SetEnabled(on);
}

void Prisoner::ShowEmoticon() {
    engine::Ref<Prisoner> self(this);
    Invoke("ShowEmoticonReal", 2.0f, [self] {
        if (self) self->ShowEmoticonReal();
    });
}

void Prisoner::ShowEmoticonReal() {
    if (sAnim) {
        sAnim->gameObject()->SetActive(true);
        if (const auto entry = sAnim->state.SetAnimation(0, "appear", false)) {
            engine::Ref<Prisoner> self(this);
            // The handler hangs on the entry of this one run, and the animation does not loop, so
            // its completion closes the clickable time opened below.
            entry->Complete += [self](engine::TrackEntry* e) {
                if (self) self->SAnimCompleteEvent(e);
            };
        }
    }
    SetPrisonerColl(true);
    isPlayBubble = true;
}

// Collider and flag go off together, after which ClickBubble ignores clicks until the next bubble.
void Prisoner::SAnimCompleteEvent(engine::TrackEntry* trackEntry) {
    SetPrisonerColl(false);
    isPlayBubble = false;
}

void Prisoner::ClickBubble() {
    if (isPlayBubble && UIManager::Instance) UIManager::Instance->ShowPrisonIdlePanel();
}

void Prisoner::GameSpeedUp() {
    changePlaySpeedFlag = true;
    if (agent) agent->speed = kFastWalkSpeed;
}

void Prisoner::GameSpeedNor() {
    changePlaySpeedFlag = false;
    // Needed here because Update sets 2.0 but does not restore the normal speed.
    if (animator) animator->speed = 1.0f;
    if (agent) agent->speed = kWalkSpeed;
}

// Leftover counters would make PrisonerMgr's quota test send the reused prisoner to the cells at
// once, and a leftover lastActionType would bar him from one activity.
void Prisoner::DestorySelf() {
    workTime = 0;
    eatTime = 0;
    cureTime = 0;
    shoppingTime = 0;
    lastActionType.clear();
    SetPrisonerColl(false);
    if (animator) animator->speed = 1.0f;
    // Comes last, as the object belongs to the pool from here on; modelName must still be the key
    // it was spawned under.
    if (PoolMgr::Instance) PoolMgr::Instance->Unspawn(modelName, gameObject());
}
