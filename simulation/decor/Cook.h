#pragma once
// A cook in a kitchen: starts his work animation 5 to 10 seconds after his start step and, each
// time its state "other" has passed its middle, restarts it and starts again after a new delay
// of 5 to 10 seconds. The animator's bool parameters are "isStart" and "reStart".
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/fx/Animator.h"

class Cook : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;  // the cook's own, taken at the start step
    bool isStartFlag = false;                // a cycle was started and not yet restarted

    void startAction();
    // Called by an animation event; nothing to do.
    void PlayEnd() {}

    void Start() override;
    void Update() override;

private:
    void StartAfterDelay();
};
