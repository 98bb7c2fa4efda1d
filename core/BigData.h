#pragma once
// Money as the player reads it: 1.5K, 12.35M, 2.5AA.
#include <array>
#include <string>

#include "core/BigInteger.h"

// One row of the unit table: a power of 1000 and the key shown after amounts of that size.
struct DigitCeil {
    BigInteger unit;
    std::string key;
    DigitCeil(const std::string& integerStr, std::string key);
};

class BigData {
public:
    // 31 rows, largest first: ZZ (10^90) down to K (10^3); the last row (unit 1) is only the
    // divisor of the K range and its key is never shown. Built once, at first use.
    static const std::array<DigitCeil, 31>& IntUnits();

    // Below 1000 (and any negative amount): the plain integer. Otherwise four significant figures
    // in the largest unit not above the amount (rounded half away from zero, or with half a last
    // digit taken off first when `truncated`), trailing zeros dropped, the unit key appended; a
    // value that rounds to 1000 shows as 1 of the next unit. From 1000ZZ on: the whole number of
    // ZZ units ("12345ZZ").
    static std::string FormatBigInteger(const BigInteger& data, bool truncated = false);
};
