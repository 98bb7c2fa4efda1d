#pragma once
// A late-game player on a data folder: renovation 5, the top security level, six check points,
// the top cell level and all eleven lines at their last level with every unit they may have.
// Needs a running engine (the stored settings go through it); the game scene then restores
// the prison from these files and counts.
#include <string>

void PrepareLateGame(const std::string& dataDir);
