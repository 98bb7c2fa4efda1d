#pragma once
// Fixed table of the six security check points. Built once on first use, read-only afterwards.
#include <array>

// One check point: its build price, the price of every level step and its speed per level.
class GateCellConfig {
public:
    double buildCost;
    std::array<double, 49> upgradeGateCost;  // entry L: from level L to L + 1 (levels 0..49)
    std::array<float, 50> prisonerRate;      // prisoners processed per minute at levels 0..49

    GateCellConfig(double buildCost, const std::array<double, 49>& upgradeGateCost,
                   const std::array<float, 50>& prisonerRate);
};

class GateConfig {
public:
    // Check points 0..5; the index is the check point's gateId.
    static const std::array<GateCellConfig, 6>& gates();
};
