#pragma once
// Carried by the heads-up display: hides its objects while a laboratory study runs (the stored
// state is 1), shows them otherwise.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/lab/PrisonResearch.h"

class PrisonResearchTime : public engine::Component {
public:
    PrisonResearch_Type prisonResearch_Type = PrisonResearch_Type::start_Type;
    std::vector<engine::Ref<engine::GameObject>> specialObjs;  // set by the display

    void Update() override;
};
