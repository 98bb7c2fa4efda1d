#pragma once
#include <string>

#include "engine/Engine.h"

// One line on the state of the game: time, scene, objects, the loading bar while the start scene
// runs, and the money once it exists.
std::string StatusLine(engine::Engine& e);
