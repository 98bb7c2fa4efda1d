#pragma once
// Where a tutorial step hands over to a panel: a panel that finds the step (by its tag) when it
// starts reports `token`, opens the next step at once on the system layer, stops the step's
// pointing hand and closes the step. Nothing happens while no such step is showing.
#include <string>

// Returns whether a step was handed over.
bool HandOverGuideStep(const std::string& stepTag, const std::string& token, const std::string& nextStep);
