#include "core/DateTimeUtil.h"

#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {
// Milliseconds since the epoch of a local date-time, in whole numbers all the way so that no
// millisecond is lost to binary fractions.
int64_t LocalToUnixMillis(const engine::DateTime& local) {
    engine::DateTime whole = local;
    whole.millisecond = 0;
    const auto seconds = static_cast<int64_t>(engine::Clock::FromLocal(whole));  // integral already
    return seconds * 1000 + local.millisecond;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Two digits with a leading zero, as "{0:00}" prints: 7 -> "07", -5 -> "-05".
void AppendTwoDigits(std::string& out, int64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, v < 0 ? "-%02lld" : "%02lld", static_cast<long long>(v < 0 ? -v : v));
    out += buf;
}
}  // namespace

int64_t DateTimeUtil::DateTimeToTimeStamp(const engine::DateTime& dateTime) {
    return LocalToUnixMillis(dateTime) / 1000;  // integer division drops toward zero
}

engine::DateTime DateTimeUtil::TimeStampToDateTime(int64_t timeStamp) {
    return engine::Clock::ToLocal(static_cast<double>(timeStamp));
}

int64_t DateTimeUtil::DateTimeToLongTimeStamp(const engine::DateTime& dateTime) { return LocalToUnixMillis(dateTime); }

engine::DateTime DateTimeUtil::LongTimeStampToDateTime(int64_t longTimeStamp) {
    const int64_t seconds = FloorDiv(longTimeStamp, 1000);
    engine::DateTime dt = engine::Clock::ToLocal(static_cast<double>(seconds));
    dt.millisecond = static_cast<int>(longTimeStamp - seconds * 1000);
    return dt;
}

int64_t DateTimeUtil::NowTimeStamp() { return DateTimeToTimeStamp(engine::Clock::LocalNow()); }

std::string DateTimeUtil::sec_to_hms(int64_t duration) {
    if (duration < std::numeric_limits<int32_t>::min() || duration > std::numeric_limits<int32_t>::max())
        throw std::out_of_range("sec_to_hms: duration outside the 32-bit range");
    // Parts of a time span: each truncated toward zero and carrying the span's sign.
    const int64_t hours = (duration / 3600) % 24;
    const int64_t minutes = (duration / 60) % 60;
    const int64_t seconds = duration % 60;

    std::string out;
    if (hours > 0) {
        AppendTwoDigits(out, hours);
        out += ':';
        AppendTwoDigits(out, minutes);
        out += ':';
        AppendTwoDigits(out, seconds);
    } else if (hours == 0 && minutes > 0) {
        AppendTwoDigits(out, minutes);
        out += ':';
        AppendTwoDigits(out, seconds);
    } else if (hours == 0 && minutes == 0) {
        out = "00:";
        AppendTwoDigits(out, seconds);
    }
    return out;
}
