#pragma once
// Base of the four special line managers: up to six places working one shared cycle, paid once
// for all places, then a rest during which the line takes nobody. The places are the
// SpecProLine children, collected afresh at every use in child order (build order).
#include <vector>

#include "engine/Object.h"
#include "simulation/lines/BaseMgr.h"

class SpecProLine;

class BaseSPLMgr : public BaseMgr<> {
public:
    int lineNum = 0;
    int lineLevel = -1;  // -1 while the line is not built
    int maxLineNum = 6;
    std::vector<SpecProLine*> sProLines;  // the places found at the latest operation
    float coolingTime = 0.0f;
    float workingTime = 0.0f;
    float tempTime = 0.0f;  // seconds elapsed in the current rest
    bool isCooling = true;  // resting: takes no prisoner
    bool isWorking = false;  // a cycle runs: takes no prisoner

    virtual int GetWorkCount() { return 0; }
    virtual void LineLvUpgrade() {}
    virtual void IsCanAddBuildLine() {}
    void OnPLlineBuild(int plNum);
    void OnProductLineLvUpgrade(int plNum, int plLv);
    // Refreshes `sProLines` from the children and returns it.
    const std::vector<SpecProLine*>& RefreshPlaces();
};
