#pragma once
// The manager of special line 10, the basketball court: three rows of two places whose players
// face one of two baskets, balls that rest with the line, and a counter of the places built.
#include <vector>

#include "simulation/lines/SpecProLineMgr.h"

class SpecProLine4Mgr : public SpecProLineOf<SpecProLine4Mgr> {
public:
    engine::Ref<engine::GameObject> displayScreen;  // holds the counter's 3D text
    engine::Ref<engine::GameObject> lookPoint1;     // faced by places 1, 3 and 5
    engine::Ref<engine::GameObject> lookPoint2;     // faced by places 2, 4 and 6

    SpecProLine4Mgr() : SpecProLineOf(4) {}

protected:
    glm::vec3 NextPlacePosition(int n, const std::vector<SpecProLine*>& places) const override;
    void OnPlaceBuilt(SpecProLine* place, int n) override;
    void OnPrisonerArrived(SpecProLine* place, Prisoner* p) override;
    void ShowRestProps(bool show) override;
};
