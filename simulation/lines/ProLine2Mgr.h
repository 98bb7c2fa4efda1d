#pragma once
// The manager of line 1.
#include "simulation/lines/OrdinaryPLMgr.h"

class ProLine2Mgr final : public OrdinaryLine<ProLine2Mgr, 2> {};
