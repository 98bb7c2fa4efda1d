#pragma once
// Fixed table of the cells by cell level 0..31. Built once on first use, read-only afterwards.
#include <array>

class JailCellConfig {
public:
    // Prisoners the cells hold at each cell level.
    static const std::array<int, 32>& maxPrisonerNum();
    // Entry L: price of raising the cell level from L to L + 1.
    static const std::array<double, 31>& upgradeCost();
};
