#pragma once
// One work unit (one machine, one work place) of an ordinary line. Its manager reserves it for
// a prisoner; when the prisoner reaches `workPoint` the unit runs one work cycle under a timer
// ring, then shows the cycle's income as a money bubble, releases the prisoner (handed back
// 0.5 s later), tells its manager it is free, and one second after the end reports the cycle,
// which the economy pays. The object is named after its model's resource path, which gives the
// line the cycle is paid to.
//
// Destroying the unit drops its pending report: a cycle ended by StopWorkForUpgrade is not paid.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "simulation/walkers/Point.h"

class Prisoner;

class ProLine : public engine::Component {
public:
    bool isShow = false;   // a cycle is running
    bool isOrder = false;  // taken: reserved for a prisoner or working
    float showTime = 4.0f;  // length of the running cycle, set at every start
    float tempTime = 0.0f;  // seconds elapsed in the running cycle
    engine::Ref<Prisoner> savePrisoner;
    engine::Ref<Point> workPoint;  // PROLINE1 .. PROLINE8, owned by this unit's object
    engine::Ref<engine::Transform> timer;        // taken at the last cycle start
    engine::Ref<engine::Transform> moneyEffect;  // taken at the last cycle end
    engine::Ref<engine::ParticleSystem> ps;      // played at every cycle end
    engine::Ref<engine::PlayableDirector> pd;    // the machine's animation; may be absent
    std::vector<engine::Ref<engine::GameObject>> invisibles;  // shown only while a cycle runs
    engine::Ref<engine::ParticleSystem> pro7Ps;  // played while a cycle runs; may be absent

    // Starts a cycle of `workingTime` seconds when `prisoner` stands on this unit's work point.
    void ShowImage(Prisoner* prisoner, float workingTime);
    // Ends the unit's business at once before its manager destroys it: a running cycle ends
    // (the prisoner's work counts, nothing is reported to the manager), a walking prisoner is
    // given back to the prisoner manager.
    void StopWorkForUpgrade();

    void GameSpeedUp();
    void GameSpeedNor();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WorkAction();
    void AfterFinishWork();
    void ReleasePrisoner();
    void hide_money();
    void SetTimerSprite(bool fast);
    // The unit's own x and z with `go`'s height kept.
    void PlaceOverUnit(engine::Transform* t, float shiftX) const;

    engine::Ref<engine::Image> timerImage;  // "Canvas"/"foreground" of `timer`
};
