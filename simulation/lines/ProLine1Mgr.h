#pragma once
// The manager of line 0.
#include "simulation/lines/OrdinaryPLMgr.h"

class ProLine1Mgr final : public OrdinaryLine<ProLine1Mgr, 1> {};
