#pragma once
// One shared, seedable source of randomness.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Whole numbers: min included, max excluded (max <= min gives min).
    static int Range(int min, int max);
    // Fractions: both bounds included.
    static float Range(float min, float max);
    static float value();  // 0..1, both included
};

}  // namespace engine
