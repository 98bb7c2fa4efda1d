#pragma once
// The manager of special line 2.
#include "simulation/lines/SpecProLineMgr.h"

class SpecProLine1Mgr : public SpecProLineOf<SpecProLine1Mgr> {
public:
    SpecProLine1Mgr() : SpecProLineOf(1) {}
};
