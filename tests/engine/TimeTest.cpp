// Game time, the wall clock, calendar dates and the shared random source.
#include <gtest/gtest.h>

#include <set>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "tests/support/Harness.h"

using engine::Clock;
using engine::DateTime;
using engine::Random;

namespace {

// A whole number of seconds is exact in a double, so readings taken before any frame has run can
// be compared with EXPECT_EQ. After steps of 1/30 s, which is inexact, the tests allow a
// tolerance.
constexpr double kStart = 1767261600.0;  // 2026-01-01 10:00:00 UTC, the harness's clock

TEST(GameTime, FramesAdvanceTimeByTheFrameTimeEvenWhenItChanges) {
    Harness h;
    h.Step(30);
    EXPECT_EQ(engine::Time::frameCount(), 30);
    EXPECT_NEAR(engine::Time::timeAsDouble(), 1.0, 1e-6);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 30.0f);

    // The new frame time may only count for frames still to come: 30 frames of 1/30 s and one of
    // 0.1 s make 1.1 s. Time worked out as frame count times the current frame time would jump to
    // 31 * 0.1 = 3.1 s.
    h.engine().SetFrameTime(0.1f);
    h.Step(1);
    EXPECT_NEAR(engine::Time::timeAsDouble(), 1.1, 1e-6) << "no jump when the frame time changes";
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.1f);
    // One second at 0.1 s a frame is 10 frames, which takes the count from 31 to 41.
    h.StepSeconds(1.0);
    EXPECT_EQ(engine::Time::frameCount(), 41);
    EXPECT_NEAR(engine::Time::timeAsDouble(), 2.1, 1e-6);
}

TEST(Clock, SetAdvanceAndFramesMoveTheWallClock) {
    Harness h;
    EXPECT_EQ(Clock::Now(), kStart);
    h.Step(30);
    EXPECT_NEAR(Clock::Now(), kStart + 1.0, 1e-6) << "the clock moves with the frames";
    h.AdvanceClock(86400.0);
    EXPECT_NEAR(Clock::Now(), kStart + 86401.0, 1e-6);
    // The float nearest to 1/30 is slightly too large, so 30 of them make a little more than 1.0.
    // Widened to double the product is exact, which is why this can be an equality where a
    // comparison with 1.0 would fail.
    EXPECT_EQ(engine::Time::timeAsDouble(), 30 * static_cast<double>(1.0f / 30.0f)) << "game time does not jump";
    // NowSeconds drops the fraction while UtcNow keeps it as milliseconds: 1000.75 s is 16 min 40
    // s and 750 ms after the epoch.
    h.SetClock(1000.75);
    EXPECT_EQ(Clock::Now(), 1000.75);
    EXPECT_EQ(Clock::NowSeconds(), 1000);
    EXPECT_EQ(Clock::UtcNow(), (DateTime{1970, 1, 1, 0, 16, 40, 750}));
}

TEST(Clock, LocalTimeFollowsTheUtcOffset) {
    struct Case {
        int offset;
        DateTime local;
    };
    // The start is 10:00 UTC, so +14 h lands exactly on the next midnight and -11 h goes back over
    // both a day and a year boundary. The last case has an offset that is not a whole number of
    // hours.
    const Case cases[] = {
        {0, {2026, 1, 1, 10, 0, 0}},
        {8 * 3600, {2026, 1, 1, 18, 0, 0}},
        {14 * 3600, {2026, 1, 2, 0, 0, 0}},
        {-11 * 3600, {2025, 12, 31, 23, 0, 0}},
        {5 * 3600 + 1800, {2026, 1, 1, 15, 30, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        // The offset is an option of the harness, so each case builds one of its own, and the loop
        // scope ends it before the next begins.
        HarnessOptions options;
        options.utcOffsetSeconds = c.offset;
        Harness h(options);
        EXPECT_EQ(Clock::UtcOffsetSeconds(), c.offset);
        EXPECT_EQ(Clock::LocalNow(), c.local);
        EXPECT_EQ(Clock::UtcNow(), (DateTime{2026, 1, 1, 10, 0, 0}));
        EXPECT_EQ(Clock::FromLocal(c.local), kStart);
    }
}

TEST(DateTime, EpochSecondsRoundTrip) {
    struct Case {
        double seconds;
        DateTime date;
        int dayOfWeek;  // 0 Sunday
    };
    // Negative times must round down, not towards zero: -0.5 is 23:59:59 plus 500 ms on the day
    // before the epoch. 2147483648 no longer fits a signed 32-bit integer. 2000 has a leap day and
    // 2100 has none. The fractions used are exact in binary, so the way back can be compared
    // exactly.
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}, 4},
        {-1, {1969, 12, 31, 23, 59, 59}, 3},
        {-0.5, {1969, 12, 31, 23, 59, 59, 500}, 3},
        {951782400, {2000, 2, 29, 0, 0, 0}, 2},
        {kStart, {2026, 1, 1, 10, 0, 0}, 4},
        {kStart + 0.25, {2026, 1, 1, 10, 0, 0, 250}, 4},
        {2147483648.0, {2038, 1, 19, 3, 14, 8}, 2},
        {4107542400.0, {2100, 3, 1, 0, 0, 0}, 1},
        {253402300799.0, {9999, 12, 31, 23, 59, 59}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        EXPECT_EQ(DateTime::FromEpochSeconds(c.seconds), c.date);
        EXPECT_EQ(c.date.ToEpochSeconds(), c.seconds);
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek);
    }
    EXPECT_EQ((DateTime{2026, 3, 5, 7, 8, 9}).ToString(), "2026-03-05 07:08:09");
}

TEST(DateTime, TryParseTakesOnlyRealDatesInTheSavedFormat) {
    struct Case {
        const char* text;
        bool ok;
        DateTime date;
    };
    // Single digits without a leading zero are accepted, but characters after the seconds are not.
    // 2100 divides by 100 and not by 400, so it has no 29 February.
    const Case cases[] = {
        {"2026-01-01 10:00:00", true, {2026, 1, 1, 10, 0, 0}},
        {"2024-02-29 23:59:59", true, {2024, 2, 29, 23, 59, 59}},
        {"2026-3-5 7:08:09", true, {2026, 3, 5, 7, 8, 9}},
        {"2026-02-29 00:00:00", false, {}},
        {"2100-02-29 00:00:00", false, {}},
        {"2026-04-31 00:00:00", false, {}},
        {"2026-13-01 00:00:00", false, {}},
        {"2026-00-10 00:00:00", false, {}},
        {"2026-01-00 00:00:00", false, {}},
        {"2026-01-01 24:00:00", false, {}},
        {"2026-01-01 10:60:00", false, {}},
        {"2026-01-01 10:00:60", false, {}},
        {"2026-01-01 10:00:00x", false, {}},
        {"2026-01-01", false, {}},
        {"", false, {}},
        {"yesterday", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No case uses this date, so a parser that wrote some fields before it failed would show.
        const DateTime untouched{1999, 9, 9, 9, 9, 9};
        DateTime out = untouched;
        EXPECT_EQ(DateTime::TryParse(c.text, out), c.ok);
        EXPECT_EQ(out, c.ok ? c.date : untouched) << "left alone on failure";
    }
    DateTime back;
    ASSERT_TRUE(DateTime::TryParse(DateTime::FromEpochSeconds(kStart).ToString(), back));
    EXPECT_EQ(back.ToEpochSeconds(), kStart);
}

TEST(Random, WholeNumbersExcludeTheUpperBoundFractionsStayWithinBoth) {
    Random::InitState(7);
    struct Range {
        int min, max;
    };
    // With at most 10 values in a range, 2000 draws leave practically no chance of missing one,
    // and the fixed seed makes every run the same.
    for (Range r : {Range{0, 2}, Range{-3, 3}, Range{5, 6}, Range{0, 10}}) {
        SCOPED_TRACE(std::to_string(r.min) + ".." + std::to_string(r.max));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(r.min, r.max);
            ASSERT_GE(v, r.min);
            ASSERT_LT(v, r.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), r.max - r.min) << "every value can come";
    }
    // An empty or reversed range gives back its lower argument.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(9, 2), 9);

    // Both start beyond the opposite end of the range, so the first draw replaces them. A fiftieth
    // of the range lies below 0.26 and as much above 0.74, about 100 of the 5000 draws each.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_LT(lowest, 0.26f);
    EXPECT_GT(highest, 0.74f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    // Whole numbers and fractions are drawn in turn, so the comparison covers both kinds in one
    // sequence.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-1.0f, 1.0f));
        }
        return out;
    };
    Random::InitState(1234);
    const auto first = draw();
    Random::InitState(1234);
    EXPECT_EQ(draw(), first);
    Random::InitState(1235);
    EXPECT_NE(draw(), first);

    // The engine seeds it from its options, so a relaunch with the same seed replays.
    Harness h;
    const auto launched = draw();
    // The draws above have moved the source on, so an equal sequence after this shows that it was
    // seeded again.
    h.Relaunch();
    EXPECT_EQ(draw(), launched);
}

}  // namespace
