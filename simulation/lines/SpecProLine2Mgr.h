#pragma once
// The manager of special line 5.
#include "simulation/lines/SpecProLineMgr.h"

class SpecProLine2Mgr : public SpecProLineOf<SpecProLine2Mgr> {
public:
    SpecProLine2Mgr() : SpecProLineOf(2) {}
};
