#pragma once
// The manager of line 9.
#include "simulation/lines/OrdinaryPLMgr.h"

class ProLine7Mgr final : public OrdinaryLine<ProLine7Mgr, 7> {};
