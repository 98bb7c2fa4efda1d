#pragma once
#include <string>

#include "app/PrisonTally.h"
#include "engine/Engine.h"

// One line on the state of the game: time, scene, objects, the loading bar while the start scene
// runs, the money once it exists, and the prison at work (with the run's tally when given).
std::string StatusLine(engine::Engine& e, const PrisonTally* tally = nullptr);
