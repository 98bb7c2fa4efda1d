#pragma once
// One place of a special line. All places of a line work one shared cycle, which starts when
// every place is occupied; the object is named after its template path.
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "simulation/walkers/Point.h"

class Prisoner;

class SpecProLine : public engine::Component {
public:
    bool isShow = false;   // the cycle runs
    bool isOrder = false;  // reserved for a prisoner
    float showTime = 4.0f;
    float tempTime = 0.0f;
    engine::Ref<Prisoner> savePrisoner;
    engine::Ref<Point> workPoint;
    engine::Ref<engine::GameObject> timer;
    engine::Ref<engine::GameObject> moneyEffect;
    engine::Ref<engine::ParticleSystem> ps;
    std::vector<engine::Ref<engine::GameObject>> invisibles;
    glm::vec3 lookPos{0.0f};

    void PrisonerArrived(Prisoner* prisoner);
    void AllSpecProLineWork(float workingTime);
    void StopWorkForUpgrade();
    void SetlookPos(const glm::vec3& pos) { lookPos = pos; }
    glm::vec3 GetLookPoint() const { return lookPos; }
    void GameSpeedUp();
    void GameSpeedNor();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Step 3 of a cycle: the prisoner goes back with his work counted, the money shows, and the
    // line hears that its cycle is over.
    void FinishCycle();
    void SetTimerPicture(bool fast);
    void ShowInvisibles(bool show);
    engine::Ref<engine::Image> timerImage;  // the timer's "Canvas"/"foreground"
};
