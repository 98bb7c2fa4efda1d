#pragma once
// One security check point: checks one prisoner at a time for the time its level gives, then
// charges the entry fee and hands him back to the prisoner manager; the others wait in its
// queue, head at `waitPoint`, the rest one unit apart along +x. Made from the template
// "Prefabs/Building/Gate" by the check-point manager, whose children all check points are.
//
// States: idle (neither flag), reserved (`isOrder`: a prisoner walks to the work point),
// checking (`isOrder` and `isShow`).
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "simulation/walkers/Point.h"

class Prisoner;

class Gate : public engine::Component {
public:
    static constexpr const char* kPath = "Prefabs/Building/Gate";

    int gateNum = 0;  // 0 to 5 in build order; the key of its save record
    bool isShow = false;
    bool isOrder = false;
    float showTime = 4.0f;  // replaced at the start of every check
    float tempTime = 0.0f;
    engine::Ref<Prisoner> savePrisoner;
    std::vector<engine::Ref<Prisoner>> waitPrisoners;  // head first
    // Set on the template.
    engine::Ref<Point> workPoint;  // kind GATE, owned by this check point
    engine::Ref<Point> waitPoint;  // the queue's head; announces no arrival
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::ParticleSystem> saomiao;
    engine::Ref<engine::GameObject> money_up;  // holds the fee text
    // The timer effect of the running check, taken from the pool.
    engine::Ref<engine::GameObject> timer;
    engine::Ref<engine::Image> timerImage;

    int GateNum() const { return gateNum; }
    void SetGateNum(int n) { gateNum = n; }

    // A prisoner reached one of this check point's waypoints; at the work point his check starts.
    void ShowImage(Prisoner* prisoner);
    void action();
    // Sends the queue's head to the work point while the check point is free, and moves the rest up.
    void CheckWaitPrisoners();
    void hide_money();
    // Queue length, prisoners that are gone dropped first.
    int WaitCount();

    // The flags start cleared when the check point is made (it is never pooled back), so one built
    // and reserved within a frame keeps its reservation.
    void Update() override;

private:
    void StartCheck();
    void EndCheck();
    void PayFee();
    void ReturnTimer();
};
