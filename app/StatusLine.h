#pragma once
#include <string>

#include "engine/Engine.h"

// One line on the state of the game: time, scene, objects, and the money once it exists.
std::string StatusLine(engine::Engine& e);
