#pragma once
// Builds the security check points (at most six, its children in build order), chooses a check
// point or a queue for each new prisoner, stops the cars while a queue is long, and opens the
// check-point panel on a tap. A prisoner sent while no check point stands waits where he is
// and is placed when the first one is built.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "simulation/stations/PendingPrisoners.h"

class Gate;
class Prisoner;

class GateMgr : public engine::Component {
public:
    static inline engine::Ref<GateMgr> Instance;
    static constexpr int kMaxGates = 6;
    static constexpr glm::vec3 kFirstGatePosition{46.07228f, 1.804167f, -3.04f};
    static constexpr float kGateSpacingZ = 4.44f;  // each check point behind the one before

    std::vector<Gate*> gates;  // found among the children at the latest operation
    std::vector<engine::Ref<engine::GameObject>> GateWall;
    int limitWaitPrisoners = 15;
    engine::Ref<engine::AudioSource> audioSource;
    int stopCarCounts = 10;
    bool gateFlag = true;
    PendingPrisoners pendingPrisoners;  // sent before any check point stood

    void ArrangePrisonToGate(Prisoner* p);
    void SetGateShow(Prisoner* p);
    void OnGateBuild(int gateLv);
    void CreateGate();
    int GetWaitPrisonerCountByGateNum(int gateNum);
    int GetGateCount();
    void CheckAllGateWaits();
    void OnClickGateArea();
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& ac);
    // Debug reset that nothing calls.
    void TestDelete();
    // Refreshes `gates` from the children and returns it.
    const std::vector<Gate*>& RefreshGates();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;  // the start step ran
};
