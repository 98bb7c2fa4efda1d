// warden_play_to_renovation: a sensible new player (tests/support/SensiblePlayer.h) from the
// first tap of the tutorial to the game scene reloaded at renovation level 1, in a release build
// (`make play-to-renovation`). Prints each milestone with its game and wall time, what the
// player bought, and exits 1 when a check failed or no renovation came within PLAY_HOURS game
// hours (default 48). PLAY_ROUNDS=1 prints a line a round (wallet, income, queues, levels).
#include <cstdio>
#include <cstdlib>

#include "tests/support/Harness.h"
#include "tests/support/SensiblePlayer.h"

int main() {
    const char* limit = std::getenv("PLAY_HOURS");
    const double hours = limit && *limit ? std::atof(limit) : 48.0;
    Harness h;
    SensiblePlayerOptions options;
    options.printMilestones = true;
    const char* rounds = std::getenv("PLAY_ROUNDS");
    options.printRounds = rounds && *rounds && *rounds != '0';
    SensiblePlayer player(h, options);
    std::printf("a sensible new player, from the tutorial's first step to the first renovation:\n");
    const bool ok = player.Boot() && player.PlayTutorial() && player.PlayToRenovation(hours * 3600.0);
    const SensibleStats& s = player.stats();
    std::printf("\nbought: %lld lines, %lld line levels (%lld holds), %lld units, %lld time levels, %lld security levels,\n"
                "        %lld check points and %lld check-point levels, %lld cell levels, %lld Trader levels;\n"
                "taken:  %lld tasks, %lld welcome-backs, %lld hints followed; %lld taps, %lld scene taps, %lld frames\n",
                s.linesBuilt, s.lineLevels, s.holds, s.units, s.timeLevels, s.securityLevels, s.gatesBuilt, s.gateLevels,
                s.cellLevels, s.permanentLevels, s.tasksClaimed, s.welcomeBacks, s.hintsFollowed, s.taps, s.sceneTaps,
                s.frames);
    if (!ok) std::printf("\nFAILED: %s\n", player.failure().c_str());
    return ok ? 0 : 1;
}
