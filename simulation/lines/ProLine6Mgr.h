#pragma once
// The manager of line 7.
#include "simulation/lines/OrdinaryPLMgr.h"

class ProLine6Mgr final : public OrdinaryLine<ProLine6Mgr, 6> {};
