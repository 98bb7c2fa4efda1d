#pragma once
// The manager of the test line 11, which no table knows and nothing builds.
#include "simulation/lines/OrdinaryPLMgr.h"

class ProLine8Mgr final : public OrdinaryLine<ProLine8Mgr, 8> {};
