/*
 * Forces an immediate layout pass at start and in each update, and adds up frame time to run a
 * second pass in one frame past 0.2 seconds.
 */
#include "core/Forcelayout.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

void Forcelayout::Rebuild() { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(gameObject()->rectTransform()); }

void Forcelayout::Start() { Rebuild(); }

void Forcelayout::Update() {
    utime += engine::Time::deltaTime();
    Rebuild();
    if (utime > 0.2f && utime < 99.0f) {
        utime = 100.0f;  // parked: the extra rebuild happens once
        Rebuild();
    }
}
