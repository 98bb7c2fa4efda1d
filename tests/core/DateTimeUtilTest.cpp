/*
 * Pins the conversions between second counts, calendar dates and Unix time stamps in seconds and
 * milliseconds. The span texts need no clock, while the other tests first set the offset or the
 * time of engine::Clock, because local dates depend on it. That clock is shared by all tests, so
 * the fixture puts it back to system time after each one.
 */
#include "core/DateTimeUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Clock.h"

namespace {
using engine::Clock;
using engine::DateTime;

class DateTimeUtilTest : public ::testing::Test {
protected:
    // GoogleTest runs this after a failed assertion too, so an offset cannot leak into the next
    // test.
    void TearDown() override { Clock::ResetToSystem(); }
};

TEST(DateTimeUtilHms, Texts) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Whole days drop out and an hour part of zero is omitted: 90000 is 86400 + 3600 and prints
    // "01:00:00", while 86400 prints "00:00".
    const Case cases[] = {
        {3725, "01:02:05"}, {125, "02:05"},       {7, "00:07"},          {0, "00:00"},
        {59, "00:59"},      {60, "01:00"},        {3599, "59:59"},       {3600, "01:00:00"},
        {86399, "23:59:59"}, {86400, "00:00"},    {90000, "01:00:00"},   {2147483647, "03:14:07"},
        // Negative spans: only a bare seconds part prints, with its sign.
        {-5, "00:-05"},     {-59, "00:-59"},      {-60, ""},             {-3600, ""},
        {-86400, "00:00"},  {-2147483648LL, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTimeUtil::sec_to_hms(c.seconds), c.text) << c.seconds;
}

TEST(DateTimeUtilHms, OutsideThe32BitRangeThrows) {
    // One past each end of the range; the ends themselves convert in the table above.
    EXPECT_THROW(DateTimeUtil::sec_to_hms(2147483648LL), std::out_of_range);
    EXPECT_THROW(DateTimeUtil::sec_to_hms(-2147483649LL), std::out_of_range);
}

TEST_F(DateTimeUtilTest, StampsFollowTheClockTimeZone) {
    struct Case {
        int offset;
        DateTime local;
        int64_t stamp;
    };
    // The second and third rows are one instant seen from +8 and -5 hours, which puts the local
    // date on either side of midnight and on a leap day.
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 0}, 0},
        {8 * 3600, {2024, 3, 1, 8, 0, 0, 0}, 1709251200},
        {-5 * 3600, {2024, 2, 29, 19, 0, 0, 0}, 1709251200},
        {3600, {2023, 12, 31, 23, 59, 59, 0}, 1704063599},
    };
    for (const Case& c : cases) {
        Clock::SetUtcOffsetSeconds(c.offset);
        EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp(c.local), c.stamp) << c.local.ToString();
        EXPECT_EQ(DateTimeUtil::TimeStampToDateTime(c.stamp), c.local) << c.stamp;
    }
    // The offset of the last row, one hour, is still set, so stamp 0 reads 01:00.
    EXPECT_EQ(DateTimeUtil::TimeStampToDateTime(0) , DateTime({1970, 1, 1, 1, 0, 0, 0}));
}

TEST_F(DateTimeUtilTest, FractionDropsTowardZero) {
    Clock::SetUtcOffsetSeconds(0);
    EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp({2024, 3, 1, 0, 0, 0, 999}), 1709251200);
    // Half a second before the epoch gives 0; rounding down would give -1.
    EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp({1969, 12, 31, 23, 59, 59, 500}), 0);
    EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp({1969, 12, 31, 23, 59, 58, 0}), -2);
}

TEST_F(DateTimeUtilTest, MillisecondStampsKeepEveryMillisecond) {
    Clock::SetUtcOffsetSeconds(2 * 3600);
    for (int ms : {0, 1, 123, 500, 999}) {
        const DateTime local{2025, 6, 30, 12, 34, 56, ms};
        const int64_t stamp = DateTimeUtil::DateTimeToLongTimeStamp(local);
        // 12:34:56 at +2 hours is 10:34:56 UTC. The int64_t keeps the product from overflowing 32
        // bits.
        EXPECT_EQ(stamp, (int64_t{1751279696} * 1000) + ms);
        EXPECT_EQ(DateTimeUtil::LongTimeStampToDateTime(stamp), local) << ms;
    }
    Clock::SetUtcOffsetSeconds(0);
    // A negative stamp borrows from the second before, so the millisecond field stays within 0 to
    // 999.
    EXPECT_EQ(DateTimeUtil::LongTimeStampToDateTime(-1), DateTime({1969, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ(DateTimeUtil::DateTimeToLongTimeStamp({1969, 12, 31, 23, 59, 59, 999}), -1);
}

TEST_F(DateTimeUtilTest, NowTimeStampIsTheWholeSecondOfTheClock) {
    Clock::SetUtcOffsetSeconds(9 * 3600);
    Clock::Set(1700000000.75);
    // The fraction is dropped, and the nine-hour offset does not shift the stamp.
    EXPECT_EQ(DateTimeUtil::NowTimeStamp(), 1700000000);
    Clock::Advance(86400);
    EXPECT_EQ(DateTimeUtil::NowTimeStamp(), 1700086400);
}
}  // namespace
