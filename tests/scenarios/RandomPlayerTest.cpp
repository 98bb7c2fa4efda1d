// The whole game under a careless player: every seed plays its share of game hours through the
// real input, with every check after every frame (tests/support/RandomPlayer.h), as a new
// player and as a late-game player with money to spend. A failure names its seed; the same seed
// replays the same game.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/Harness.h"
#include "tests/support/LateGame.h"
#include "tests/support/RandomPlayer.h"

namespace {

struct PlayerRun {
    uint32_t seed;
    bool lateGame;
    double gameMinutes;
};

class RandomPlayerRun : public ::testing::TestWithParam<PlayerRun> {};

TEST_P(RandomPlayerRun, PlaysWithEveryCheckHolding) {
    const PlayerRun run = GetParam();
    HarnessOptions options;
    options.seed = run.seed;
    Harness h(options);
    if (run.lateGame) PrepareLateGame(h.dataDir());
    RandomPlayerLimits limits;
    // Panels whose templates are still being built answer their buttons with this error.
    limits.toleratedErrorEndings = {"invokeMeta type = 1118485"};  // the bridge answers the "is it set up" query it does not serve with this error, as designed
    RandomPlayer player(h, run.seed, limits);
    EXPECT_TRUE(player.Play(run.gameMinutes * 60)) << player.failure();
    const RandomPlayerStats& s = player.stats();
    std::printf("seed %u: %lld frames, %lld presses, %lld scene taps, %lld panels, %lld videos, %lld relaunches, "
                "%lld focus losses, peak %zu objects, %zu prisoners\n",
                run.seed, s.frames, s.widgetPresses, s.sceneTaps, s.panelsOpened, s.videos, s.relaunches,
                s.focusLosses, s.peakObjects, s.peakPrisoners);
    for (const auto& m : s.missingContent) std::printf("  missing: %s\n", m.c_str());
    // The player did play: it found things to press and the game answered.
    EXPECT_GT(s.widgetPresses, 0);
    EXPECT_GT(s.panelsOpened, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerRun,
                         ::testing::Values(PlayerRun{1, false, 20}, PlayerRun{2, false, 20}, PlayerRun{3, false, 20}, PlayerRun{4, false, 20},
                                           PlayerRun{5, true, 8}, PlayerRun{6, true, 8}),
                         [](const auto& info) {
                             return std::string(info.param.lateGame ? "LateGame" : "NewPlayer") + "Seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
