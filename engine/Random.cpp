/*
 * Draws every number from one Mersenne Twister with a fixed starting seed, so each draw shifts
 * what later callers get.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Gen() {
    static std::mt19937 g(12345u);
    return g;
}
}  // namespace

void Random::InitState(uint32_t seed) { Gen().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection sampling keeps the draw uniform and independent of the library's distributions.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // For a span of 6, limit is 4294967292: the four draws from there up are redrawn, or 0 to 3
    // would come up more often.
    uint64_t r;
    do r = Gen()(); while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::value() { return static_cast<float>(Gen()()) / 4294967295.0f; }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
