#pragma once
// The panels' small effects: restarting a particle burst that the template placed, and the press
// flash, a burst whose button (two levels above it) plays its own clip with it. A missing object
// plays nothing.
#include "engine/GameObject.h"

namespace panel_fx {

// Stop, then play: a running burst starts again.
void RestartParticles(engine::GameObject* effect);

// Restarts the burst and the clip of the object two levels above it.
void Flash(engine::GameObject* glow);

}  // namespace panel_fx
