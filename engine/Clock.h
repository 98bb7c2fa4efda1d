#pragma once
// The wall clock. In the engine it is simulated: it starts at a set Unix time and moves with
// the frames' real time, so headless runs and tests see wall time pass exactly as game time
// does; tests and the driver also move it forward at will (a day, three hours).
#include <cstdint>
#include <string>

namespace engine {

// A calendar date and time (no time zone of its own).
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    // Seconds since 1970-01-01 00:00:00 of this date and time read as UTC.
    double ToEpochSeconds() const;
    static DateTime FromEpochSeconds(double seconds);
    bool SameDate(const DateTime& o) const { return year == o.year && month == o.month && day == o.day; }
    std::string ToString() const;  // "yyyy-MM-dd HH:mm:ss"
    static bool TryParse(const std::string& text, DateTime& out);
    bool operator==(const DateTime&) const = default;
};

class Clock {
public:
    // Unix seconds (UTC), with fraction.
    static double Now();
    static int64_t NowSeconds();       // fraction dropped
    static DateTime UtcNow();
    static DateTime LocalNow();
    static DateTime ToLocal(double unixSeconds);
    static double FromLocal(const DateTime& local);  // local date-time to Unix seconds

    // The time zone as a fixed offset from UTC, in seconds (east positive).
    static int UtcOffsetSeconds();
    static void SetUtcOffsetSeconds(int seconds);

    static void Set(double unixSeconds);
    static void Advance(double seconds);
    // Called by the runtime each frame with the real time the frame took.
    static void Tick(double realSeconds);
    // Back to the machine's wall clock and time zone.
    static void ResetToSystem();
};

}  // namespace engine
