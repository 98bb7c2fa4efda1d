/*
 * Loops between a random delay and a work cycle: the delayed startAction() raises isStartFlag, and
 * Update() watches the animator until the cycle is over, lowers the flag and schedules the next
 * start.
 */
#include "simulation/decor/Cook.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

void Cook::Start() {
    animator = GetComponent<engine::Animator>();
    StartAfterDelay();
}

void Cook::Update() {
    if (!animator || !isStartFlag) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (state.normalizedTime <= 0.5f || !state.IsName("other")) return;
    // Lowered at once, because the animator can still be in "other" on the next frame and would
    // schedule a second start.
    isStartFlag = false;
    animator->SetBool("isStart", false);
    animator->SetBool("reStart", true);
    StartAfterDelay();
}

void Cook::startAction() {
    if (animator) {
        animator->SetBool("isStart", true);
        animator->SetBool("reStart", false);
    }
    isStartFlag = true;
}

void Cook::StartAfterDelay() { Invoke("startAction", engine::Random::Range(5.0f, 10.0f), [this] { startAction(); }); }
