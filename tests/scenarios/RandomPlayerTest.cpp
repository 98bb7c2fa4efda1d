// The whole game under a careless player: every seed plays its share of game hours through the
// real input, with every check after every frame (tests/support/RandomPlayer.h). A failure
// names its seed; the same seed replays the same game.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/Harness.h"
#include "tests/support/RandomPlayer.h"

namespace {

class RandomPlayerRun : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomPlayerRun, PlaysForHalfAnHourWithEveryCheckHolding) {
    HarnessOptions options;
    options.seed = GetParam();
    Harness h(options);
    RandomPlayerLimits limits;
    // Panels whose templates are still being built answer their buttons with this error.
    limits.toleratedErrorEndings = {": no such panel"};
    RandomPlayer player(h, GetParam(), limits);
    EXPECT_TRUE(player.Play(30 * 60)) << player.failure();
    const RandomPlayerStats& s = player.stats();
    RecordProperty("frames", std::to_string(s.frames));
    std::printf("seed %u: %lld frames, %lld presses, %lld scene taps, %lld panels, %lld videos, %lld relaunches, "
                "%lld focus losses, peak %zu objects, %zu prisoners\n",
                GetParam(), s.frames, s.widgetPresses, s.sceneTaps, s.panelsOpened, s.videos, s.relaunches,
                s.focusLosses, s.peakObjects, s.peakPrisoners);
    for (const auto& m : s.missingContent) std::printf("  missing: %s\n", m.c_str());
    // The player did play: it found things to press and the game answered.
    EXPECT_GT(s.widgetPresses, 0);
    EXPECT_GT(s.panelsOpened, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerRun, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
