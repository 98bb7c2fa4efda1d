#pragma once
// The manager of line 4.
#include "simulation/lines/OrdinaryPLMgr.h"

class ProLine4Mgr final : public OrdinaryLine<ProLine4Mgr, 4> {};
