/*
 * Passes build and level events with the line's own number on to the virtual methods that derived
 * managers fill in, and gathers the places afresh for them.
 */
#include "simulation/lines/BaseSPLMgr.h"

#include "engine/GameObject.h"
#include "simulation/lines/SpecProLine.h"

void BaseSPLMgr::OnPLlineBuild(int plNum) {
    if (plNum == lineNum) CreateProLine(true);
}

void BaseSPLMgr::OnProductLineLvUpgrade(int plNum, int plLv) {
    if (plNum != lineNum) return;
    lineLevel = plLv;
    LineLvUpgrade();
    IsCanAddBuildLine();
}

const std::vector<SpecProLine*>& BaseSPLMgr::RefreshPlaces() {
    sProLines.clear();
    // Looks at direct children only, and counts inactive ones too.
    for (engine::Transform* child : transform()->children())
        if (SpecProLine* place = child->gameObject()->GetComponent<SpecProLine>()) sProLines.push_back(place);
    return sProLines;
}
