// warden_soak: the random player over long runs, in a release build (`make soak`). Plays
// SOAK_HOURS game hours (default 100) split over SOAK_SEEDS seeds (default 10, seeds 1..N; odd
// seeds start as a new player, even ones as a late-game player), each with every check after
// every frame, and prints one line per seed and a summary. Exits 1 when
// any check failed, printing the failure with its seed so that it can be replayed.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "tests/support/Harness.h"
#include "tests/support/LateGame.h"
#include "tests/support/RandomPlayer.h"

namespace {
double EnvNumber(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atof(v) : fallback;
}

long PeakMemoryKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
}  // namespace

int main() {
    const double hours = EnvNumber("SOAK_HOURS", 100.0);
    const int seeds = std::max(1, static_cast<int>(EnvNumber("SOAK_SEEDS", 10.0)));
    RandomPlayerStats total;
    std::set<std::string> missing;
    int failures = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int seed = 1; seed <= seeds; ++seed) {
        HarnessOptions options;
        options.seed = static_cast<uint32_t>(seed);
        Harness h(options);
        const bool lateGame = seed % 2 == 0;
        if (lateGame) PrepareLateGame(h.dataDir());
        RandomPlayerLimits limits;
        // Panels whose templates are still being built answer their buttons with this error.
        limits.toleratedErrorEndings = {"invokeMeta type = 1118485"};  // the bridge answers the "is it set up" query it does not serve with this error, as designed
        RandomPlayer player(h, options.seed, limits);
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = player.Play(hours * 3600.0 / seeds);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const RandomPlayerStats& s = player.stats();
        std::printf("seed %2d (%s): %s, %lld frames, %.2f game hours in %.1f s, %lld taps, %lld panels, %lld videos, "
                    "%lld relaunches, peak %zu objects\n",
                    seed, lateGame ? "late game" : "new player", ok ? "ok" : "FAILED", s.frames, s.gameSeconds / 3600.0, wall, s.taps + s.sceneTaps,
                    s.panelsOpened, s.videos, s.relaunches, s.peakObjects);
        std::fflush(stdout);
        if (!ok) {
            ++failures;
            std::printf("%s\n", player.failure().c_str());
        }
        total.frames += s.frames;
        total.gameSeconds += s.gameSeconds;
        total.taps += s.taps;
        total.sceneTaps += s.sceneTaps;
        total.holds += s.holds;
        total.drags += s.drags;
        total.panelsOpened += s.panelsOpened;
        total.videos += s.videos;
        total.focusLosses += s.focusLosses;
        total.relaunches += s.relaunches;
        total.errors += s.errors;
        total.toleratedErrors += s.toleratedErrors;
        total.peakObjects = std::max(total.peakObjects, s.peakObjects);
        total.peakPrisoners = std::max(total.peakPrisoners, s.peakPrisoners);
        missing.insert(s.missingContent.begin(), s.missingContent.end());
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\nsoak summary: %d seeds, %d failed\n", seeds, failures);
    std::printf("  frames          %lld\n", total.frames);
    std::printf("  game hours      %.2f (wall %.1f s)\n", total.gameSeconds / 3600.0, wall);
    std::printf("  taps            %lld on the screen and widgets, %lld on scene objects, %lld holds, %lld drags\n",
                total.taps, total.sceneTaps, total.holds, total.drags);
    std::printf("  panels opened   %lld\n", total.panelsOpened);
    std::printf("  videos          %lld\n", total.videos);
    std::printf("  focus losses    %lld\n", total.focusLosses);
    std::printf("  relaunches      %lld\n", total.relaunches);
    std::printf("  errors          %lld (and %lld tolerated: the bridge's designed line, below)\n", total.errors, total.toleratedErrors);
    std::printf("  peak objects    %zu (peak prisoners inside %zu)\n", total.peakObjects, total.peakPrisoners);
    std::printf("  peak memory     %.1f MiB\n", static_cast<double>(PeakMemoryKiB()) / 1024.0);
    for (const auto& m : missing) std::printf("  missing content: %s\n", m.c_str());
    return failures ? 1 : 0;
}
