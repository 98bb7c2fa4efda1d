/*
 * Switches a renderer on and off by the fractional part of its accumulated time.
 */
#include "core/TextFlicker.h"

#include <cmath>

#include "engine/Engine.h"

void TextFlicker::Start() { render = GetComponent<engine::MeshRenderer>(); }

void TextFlicker::Update() {
    timer += engine::Time::deltaTime();
    engine::MeshRenderer* r = render.get();
    if (!r) return;
    // A timer of 3.2 has fraction 0.2 and hides the label; 3.7 has 0.7 and shows it. Each whole
    // second therefore starts hidden.
    r->SetEnabled(timer - std::floor(timer) > 0.5f);
}
