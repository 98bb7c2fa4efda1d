/*
 * Keeps one simulated time in Unix seconds plus a fixed zone offset, and converts between that
 * count and calendar dates. Both values start from the machine and then move only through the
 * Clock setters, Advance, Tick and ResetToSystem. Local dates are made by adding the offset before
 * the split into fields, and FromLocal takes it off again. The calendar work rests on two inverse
 * day-count functions.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {
// Days from civil date, proleptic Gregorian (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count towards the previous year, which puts the leap day at the very
    // end of the counted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year that starts on 1 March. For 1970-01-01 the year is 1969, doy is 306 and doe
    // 135080; with era 4 the result is 584388 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0, so 10 and 11 are January and February, and the year goes up
    // by one for them below.
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
int SystemOffset() {
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    return static_cast<int>(lt.tm_gmtoff);
}

struct ClockState {
    double now = SystemNow();
    int offset = SystemOffset();
};
ClockState& S() {
    // Built at first use, so code that runs during static initialisation already finds a valid
    // clock.
    static ClockState s;
    return s;
}
}  // namespace

int DateTime::DayOfWeek() const {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The remainder is negative before 1970: day -5 gives -1, which becomes 6, a Saturday.
    int64_t w = (days + 4) % 7;  // 1970-01-01 was a Thursday
    return static_cast<int>(w < 0 ? w + 7 : w);
}

double DateTime::ToEpochSeconds() const {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second) + millisecond / 1000.0;
}

DateTime DateTime::FromEpochSeconds(double seconds) {
    double whole = std::floor(seconds);
    int64_t s = static_cast<int64_t>(whole);
    // Rounds down for negative times too, keeping rem within 0..86399. For s = -1 the day is -1
    // and rem is 86399, which is 23:59:59 on 1969-12-31.
    int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    int64_t rem = s - days * 86400;
    DateTime dt;
    CivilFromDays(days, dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(rem / 3600);
    dt.minute = static_cast<int>((rem % 3600) / 60);
    dt.second = static_cast<int>(rem % 60);
    dt.millisecond = static_cast<int>(std::floor((seconds - whole) * 1000.0));
    return dt;
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

bool DateTime::TryParse(const std::string& text, DateTime& out) {
    DateTime dt;
    char tail = 0;
    int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &dt.year, &dt.month, &dt.day, &dt.hour, &dt.minute,
                        &dt.second, &tail);
    // A seventh match means text follows the seconds, so both short and overlong input is refused.
    // On failure out keeps its old value.
    if (n != 6) return false;
    if (dt.year < 1 || dt.year > 9999 || dt.month < 1 || dt.month > 12 || dt.day < 1 ||
        dt.day > DaysInMonth(dt.year, dt.month) || dt.hour < 0 || dt.hour > 23 || dt.minute < 0 || dt.minute > 59 ||
        dt.second < 0 || dt.second > 59)
        return false;
    out = dt;
    return true;
}

double Clock::Now() { return S().now; }
int64_t Clock::NowSeconds() { return static_cast<int64_t>(std::floor(S().now)); }
DateTime Clock::UtcNow() { return DateTime::FromEpochSeconds(S().now); }
DateTime Clock::LocalNow() { return ToLocal(S().now); }
DateTime Clock::ToLocal(double unixSeconds) { return DateTime::FromEpochSeconds(unixSeconds + S().offset); }
double Clock::FromLocal(const DateTime& local) { return local.ToEpochSeconds() - S().offset; }
int Clock::UtcOffsetSeconds() { return S().offset; }
void Clock::SetUtcOffsetSeconds(int seconds) { S().offset = seconds; }
void Clock::Set(double unixSeconds) { S().now = unixSeconds; }
void Clock::Advance(double seconds) { S().now += seconds; }
void Clock::Tick(double realSeconds) { S().now += realSeconds; }
void Clock::ResetToSystem() {
    S().now = SystemNow();
    S().offset = SystemOffset();
}

}  // namespace engine
