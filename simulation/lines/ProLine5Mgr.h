#pragma once
// The manager of line 6.
#include "simulation/lines/OrdinaryPLMgr.h"

class ProLine5Mgr final : public OrdinaryLine<ProLine5Mgr, 5> {};
