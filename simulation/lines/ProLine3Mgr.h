#pragma once
// The manager of line 3.
#include "simulation/lines/OrdinaryPLMgr.h"

class ProLine3Mgr final : public OrdinaryLine<ProLine3Mgr, 3> {};
