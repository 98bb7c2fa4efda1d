#pragma once
// The manager of special line 8.
#include "simulation/lines/SpecProLineMgr.h"

class SpecProLine3Mgr : public SpecProLineOf<SpecProLine3Mgr> {
public:
    SpecProLine3Mgr() : SpecProLineOf(3) {}
};
