#pragma once
// One prisoner walking the prison, and the payload of every hand-over between the prisoner
// manager and the stations. It walks on its navigation agent to a waypoint or to a queue place,
// announces each arrival with the key that the waypoint's kind selects, plays the actions a
// station asks for, hands itself back after a delay, and returns to the pool at the end of its
// way out. Taken from the pool by the prisoner manager; pooled objects are reused, so every
// run-time field is reset on the way back.
#include <string>

#include <glm/glm.hpp>

#include "core/EventDefine.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "simulation/walkers/Point.h"

class Prisoner : public engine::Component {
public:
    static constexpr float kWalkSpeed = 2.0f;
    static constexpr float kFastWalkSpeed = 4.0f;

    // Taken at the start step.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> coll;  // tagged "Player"
    // Set on the template.
    engine::Ref<engine::ParticleSystem> ps_start;
    engine::Ref<engine::ParticleSystem> ps_end;
    engine::Ref<engine::SkeletonAnimation> sAnim;  // the speech bubble

    engine::Ref<Point> targetPoint;
    glm::vec3 targetPosition{0.0f};
    float distance = 0.1f;  // arrival radius
    bool isMovingPoint = false;
    bool isMovingPosition = false;
    engine::Ref<Point> ArriveSavePoint;  // the last waypoint reached
    glm::vec3 assignPosition{0.0f};      // the place most recently assigned
    int OrderCellBedType = 0;            // written and read by the cells only
    std::string lookDir;
    bool changePlaySpeedFlag = false;
    EventDefine saveEvent = EventDefine::KeyDown;
    std::string modelName;  // the pool key this object was taken under

    int workTime = 0;
    int eatTime = 0;
    int cureTime = 0;
    int shoppingTime = 0;
    std::string lastActionType;
    bool overWaitFlag = false;
    bool isPlayBubble = false;

    const std::string& ModelName() const { return modelName; }
    void SetModelName(const std::string& name) { modelName = name; }

    void setNextPoint(Point* nextPoint);
    void setNextPosition(float x, float y, float z, const std::string& lookDir);
    glm::vec3 GetAssignPosition() const { return assignPosition; }
    void StopAllAction();
    void PlayAction(const std::string& playMode);
    void StopAction(const std::string& playMode, float delayTime, EventDefine eventDefine);
    void BroadcastEvent();
    void PlayActionWithEffect(const std::string& PLName);
    void StopActionWithEffect(const std::string& PLName, float delayTime, EventDefine eventDefine);
    void SetAnimRootMotion(bool on);
    void SetNMAgent(bool on);
    void SetPrisonerColl(bool on);
    void ShowEmoticon();
    void ShowEmoticonReal();
    void SAnimCompleteEvent(engine::TrackEntry* trackEntry);
    void ClickBubble();
    void GameSpeedUp();
    void GameSpeedNor();
    void DestorySelf();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WalkToPoint();
    void WalkToPosition();
    void ArriveAt(Point* point);
    // Turns on the spot towards `spot` (kept level: the prisoner never tilts).
    void FaceTowards(const glm::vec3& spot);
    // "+x", "-x", "+z", "-z"; any other text: no turn.
    void FaceDirection(const std::string& dir);
    // The first corner of the agent's path, or targetPosition when it has none.
    void FacePath();
    void SetWalkFlag(bool on);
    void EnableAgent();
};
