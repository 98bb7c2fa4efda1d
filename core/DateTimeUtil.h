#pragma once
// Calendar time <-> Unix time stamps, and durations as clock text.
#include <cstdint>
#include <string>

#include "engine/Clock.h"

class DateTimeUtil {
public:
    // The epoch of every stamp: 1970-01-01 00:00:00 UTC.
    static inline const engine::DateTime timeStampStartTime{};

    // Whole seconds from the epoch to `dateTime`, a local date and time (converted to UTC by the
    // clock's time zone); the fraction is dropped toward zero.
    static int64_t DateTimeToTimeStamp(const engine::DateTime& dateTime);
    // The epoch plus `timeStamp` seconds, as local date and time.
    static engine::DateTime TimeStampToDateTime(int64_t timeStamp);

    // The same in milliseconds.
    static int64_t DateTimeToLongTimeStamp(const engine::DateTime& dateTime);
    static engine::DateTime LongTimeStampToDateTime(int64_t longTimeStamp);

    // The stamp of the current local time, as stored for "lastFocusTime" and the like.
    static int64_t NowTimeStamp();

    // "HH:mm:ss", "mm:ss" when under an hour, "00:ss" when under a minute; whole days are dropped.
    // Throws std::out_of_range beyond the 32-bit range. A negative duration gives "" unless only
    // its seconds are non-zero, then "00:-ss".
    static std::string sec_to_hms(int64_t duration);
};
