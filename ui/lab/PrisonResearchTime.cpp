/*
 * Polls the stored state every frame, so it needs no panel to be open, and touches only objects
 * whose active flag differs.
 */
#include "ui/lab/PrisonResearchTime.h"

#include "engine/Settings.h"

void PrisonResearchTime::Update() {
    prisonResearch_Type = static_cast<PrisonResearch_Type>(engine::Settings::GetInt(PrisonResearch::kTypeKey, 0));
    const bool shown = prisonResearch_Type != PrisonResearch_Type::stay_Type;
    for (const auto& o : specialObjs)
        if (engine::GameObject* g = o.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}
