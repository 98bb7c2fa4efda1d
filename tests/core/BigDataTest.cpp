/*
 * Checks BigData's amount texts against hand-written results and against SlowFormat, a second way
 * of getting the same text that rounds on decimal digits with RoundDecimalText. The unit table has
 * its own test, because SlowFormat divides by the same table and would share an error in it. The
 * known texts are run through both formatters, which ties SlowFormat to fixed results before it
 * serves as the reference. The last sweeps compare the two over the whole K range and then over
 * edge and seeded random amounts in each unit.
 */
#include "core/BigData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {
BigInteger Pow10(unsigned e) {
    BigInteger r;
    mpz_ui_pow_ui(r.get_mpz_t(), 10, e);
    return r;
}

// Rounds the decimal text of a positive number ("d.dddddde±XX" digits) to `decimals` places,
// half away from zero, on the digits themselves.
std::string RoundDecimalText(const std::string& sci, int decimals) {
    // sci: "d.dddddde+XX"
    std::string digits;
    // The text must start with a digit, so a sign would break the parse. "1.234500e+04" gives
    // digits "1234500", exp10 4 and intLen 5, which is 12345.00.
    digits += sci[0];
    size_t ePos = sci.find('e');
    digits += sci.substr(2, ePos - 2);
    const int exp10 = std::stoi(sci.substr(ePos + 1));
    int intLen = exp10 + 1;  // digits before the point
    // Values below 1 need their leading zeros written out: "5.000000e-02" has intLen -1, gets two
    // zeros in front and becomes "005000000" with intLen 1, read as 0.05.
    if (intLen <= 0) {
        digits.insert(0, static_cast<size_t>(1 - intLen), '0');
        intLen = 1;
    }
    // keep counts the digits that stay. The padding makes sure that digits[keep], the one that
    // decides the rounding, exists.
    const size_t keep = static_cast<size_t>(intLen + decimals);
    if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        // The carry runs left through the nines. If every kept digit was a nine, a new leading 1
        // lengthens the integer part: 999.96 to one decimal goes from "9999" to "0000" to "10000",
        // so the result is "1000.0".
        int i = static_cast<int>(keep) - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(0, "1");
            ++intLen;
        } else {
            ++digits[static_cast<size_t>(i)];
        }
    }
    // Drop leading zeros of the integer part (keep one).
    std::string intPart = digits.substr(0, static_cast<size_t>(intLen));
    while (intPart.size() > 1 && intPart[0] == '0') intPart.erase(0, 1);
    return intPart + "." + digits.substr(static_cast<size_t>(intLen));
}

// The formatting steps one by one, with the divisions through the table and the texts as texts.
std::string SlowFormat(const BigInteger& data, bool truncated) {
    // The table runs from the largest unit down to 1, so a smaller index means a larger unit.
    const auto& units = BigData::IntUnits();
    int k = -1;
    BigInteger q;
    // Dividing by the row after i gives the amount in thousandths of unit i. The first row with at
    // least 1000 of them is the largest unit that fits; 12345 stops at K with q = 12345.
    for (int i = 0; i < 30; ++i) {
        q = data / units[static_cast<size_t>(i + 1)].unit;  // truncates toward zero
        if (q >= 1000) {
            k = i;
            break;
        }
    }
    // Amounts under 1000 and all negative ones never reach q >= 1000, so they print as plain
    // integers.
    if (k < 0) return data.get_str();
    if (k == 0 && q >= 1000000) {  // 1000ZZ and more: whole ZZ units
        BigInteger whole = data / units[0].unit;
        return whole.get_str() + "ZZ";
    }
    // Below 1000000 q fits a float exactly, so the first loss of precision is in the division by
    // 1000.
    float v = static_cast<float>(q.get_d());
    v = v / 1000.0f;

    char plain[64];
    std::snprintf(plain, sizeof plain, "%.7g", static_cast<double>(v));
    std::string text = plain;
    const int n = static_cast<int>(text.find('.') == std::string::npos ? text.size() : text.find('.'));

    // The decimals follow from the integer digits counted before the truncation offset, giving
    // four figures in all. The offset is half of the last shown place, so that rounding half up
    // lands on the lower figure: 12.345 becomes 12.34, where plain rounding gives 12.35. A value
    // with no further digits keeps its figure: 1.999 becomes 1.9985 and rounds back to 1.999.
    int decimals = 0;
    if (n == 1) {
        if (truncated) v += -0.0005f;
        decimals = 3;
    } else if (n == 2) {
        if (truncated) v += -0.005f;
        decimals = 2;
    } else if (n == 3) {
        if (truncated) v += -0.05f;
        decimals = 1;
    }
    char sci[64];
    std::snprintf(sci, sizeof sci, "%.6e", static_cast<double>(v));  // 7 significant digits
    std::string t = RoundDecimalText(sci, decimals);

    // Rounding can fill up the unit: 999950 is 999.95K, rounds to "1000.0" and has to show as
    // "1M", the row before K.
    if (t == "1000" || t == "1000.0") {
        if (k == 0) return "1000ZZ";  // no unit above ZZ
        return "1" + units[static_cast<size_t>(k - 1)].key;
    }
    while (!t.empty() && t.back() == '0') t.pop_back();
    while (!t.empty() && t.back() == '.') t.pop_back();
    // The decimal point stops the stripping of zeros, so "100.0" ends as "100" and not as "1".
    return t + units[static_cast<size_t>(k)].key;
}

// Amounts are decimal text because the larger ones fit no built-in integer type.
struct Case {
    const char* amount;
    const char* text;
    const char* truncatedText;
};

TEST(BigDataTest, UnitTable) {
    const auto& units = BigData::IntUnits();
    // Fatal on failure, since the fixed indexes below would run past a shorter table.
    ASSERT_EQ(units.size(), 31u);
    EXPECT_EQ(units[0].key, "ZZ");
    EXPECT_EQ(units[0].unit, Pow10(90));
    EXPECT_EQ(units[25].key, "AA");
    EXPECT_EQ(units[26].key, "T");
    EXPECT_EQ(units[29].key, "K");
    // This row only serves as the divisor for K; SlowFormat never prints its key.
    EXPECT_EQ(units[30].key, "INPOSIBLE");
    EXPECT_EQ(units[30].unit, 1);
    for (size_t i = 0; i + 1 < units.size(); ++i) EXPECT_EQ(units[i].unit, units[i + 1].unit * 1000) << i;
    EXPECT_EQ(&units, &BigData::IntUnits());
}

TEST(BigDataTest, KnownTexts) {
    // These strings must outlive cases, which keeps only their c_str pointers.
    const std::string e12m1 = BigInteger(Pow10(12) - 1).get_str();
    const std::string e90 = Pow10(90).get_str();
    const std::string e93 = Pow10(93).get_str();
    const std::string e93m1 = BigInteger(Pow10(93) - 1).get_str();
    const std::string zz12345 = BigInteger(Pow10(90) * 12345).get_str();
    const std::string hugeNegative = "-" + e93;
    const Case cases[] = {
        {"0", "0", "0"},
        {"999", "999", "999"},
        {"-5000", "-5000", "-5000"},
        {"-1000", "-1000", "-1000"},
        {hugeNegative.c_str(), hugeNegative.c_str(), hugeNegative.c_str()},
        {"1000", "1K", "1K"},
        {"1500", "1.5K", "1.5K"},
        {"10000", "10K", "10K"},
        {"100000", "100K", "100K"},
        {"12345", "12.35K", "12.34K"},
        {"99999", "100K", "99.99K"},
        {"999949", "999.9K", "999.9K"},
        {"999950", "1M", "999.9K"},
        {"999960", "1M", "999.9K"},
        {"999999", "1M", "999.9K"},
        {"1000000", "1M", "1M"},
        {"1999999", "1.999M", "1.999M"},
        {"123456789", "123.5M", "123.4M"},
        {e12m1.c_str(), "1T", "999.9B"},
        {"1000000000000000", "1AA", "1AA"},
        {"2500000000000000", "2.5AA", "2.5AA"},
        {e90.c_str(), "1ZZ", "1ZZ"},
        // Past the table: the whole number of ZZ units.
        {e93m1.c_str(), "1000ZZ", "999.9ZZ"},
        {e93.c_str(), "1000ZZ", "1000ZZ"},
        {zz12345.c_str(), "12345ZZ", "12345ZZ"},
    };
    for (const Case& c : cases) {
        const BigInteger amount(c.amount);
        EXPECT_EQ(BigData::FormatBigInteger(amount), c.text) << c.amount;
        EXPECT_EQ(BigData::FormatBigInteger(amount, true), c.truncatedText) << c.amount << " truncated";
        EXPECT_EQ(SlowFormat(amount, false), c.text) << c.amount << " (reference)";
        EXPECT_EQ(SlowFormat(amount, true), c.truncatedText) << c.amount << " (reference, truncated)";
    }
}

// Every shown figure of the K range, both ways: the single-precision steps are the same for every
// unit, so this covers each q that any amount below 1000ZZ can come down to.
TEST(BigDataTest, EveryThousandthMatchesTheStepByStepRules) {
    // Stops soon after ten mismatches, as a broken rule could otherwise report nearly two million
    // failures.
    int mismatches = 0;
    for (unsigned long q = 1000; q < 1000000 && mismatches < 10; ++q) {
        const BigInteger amount(q);
        for (bool truncated : {false, true}) {
            const std::string fast = BigData::FormatBigInteger(amount, truncated);
            const std::string slow = SlowFormat(amount, truncated);
            if (fast != slow) {
                ADD_FAILURE() << q << (truncated ? " truncated" : "") << ": " << fast << " vs " << slow;
                ++mismatches;
            }
        }
    }
}

// Every unit: amounts at and around the unit edges, the roll-over boundaries and random ones.
TEST(BigDataTest, EveryMagnitudeMatchesTheStepByStepRules) {
    const auto& units = BigData::IntUnits();
    // The values sit where the number of decimals changes (9999 to 10000) and where rounding
    // carries: 99.995 reaches 100 and 999.95 reaches the next unit.
    const unsigned long edgeQs[] = {1000,  1001,  9999,  10000, 99994, 99995, 99999,
                                    100000, 999949, 999950, 999951, 999999};
    // Fixed seeds build the same amounts on each run, so a mismatch can be repeated.
    std::mt19937_64 rng(20240517);
    gmp_randclass gmpRng(gmp_randinit_default);
    gmpRng.seed(7);

    std::vector<BigInteger> amounts;
    for (int k = 0; k < 30; ++k) {
        const BigInteger& below = units[static_cast<size_t>(k + 1)].unit;  // a thousandth of row k's unit
        const BigInteger& unit = units[static_cast<size_t>(k)].unit;
        amounts.push_back(unit);
        amounts.push_back(unit - 1);
        amounts.push_back(unit * 1000 - 1);
        for (unsigned long q : edgeQs) {
            amounts.push_back(below * q);
            // The largest amount that still divides down to q; everything below q has to be
            // dropped, not rounded in.
            amounts.push_back(below * q + below - 1);
            if (below > 1) amounts.push_back(below * q - 1);
        }
        for (int i = 0; i < 300; ++i) {
            // Uniform q, then random digits below it.
            const unsigned long q = 1000 + rng() % 999000;
            // For K the row below is 1, which leaves no digits under q.
            BigInteger rest = below > 1 ? BigInteger(gmpRng.get_z_range(below)) : BigInteger(0);
            amounts.push_back(below * q + rest);
        }
    }
    // Random lengths from 1 to 320 bits reach from below 1K to beyond 1000ZZ, as 2^320 is about 2
    // * 10^96.
    for (int i = 0; i < 2000; ++i) amounts.push_back(gmpRng.get_z_bits(1 + static_cast<unsigned long>(rng() % 320)));

    int mismatches = 0;
    for (const BigInteger& amount : amounts) {
        for (bool truncated : {false, true}) {
            const std::string fast = BigData::FormatBigInteger(amount, truncated);
            const std::string slow = SlowFormat(amount, truncated);
            // The count goes up only on a difference; ten are printed, and the check at the end
            // reports the full number.
            if (fast != slow && ++mismatches <= 10)
                ADD_FAILURE() << amount.get_str() << (truncated ? " truncated" : "") << ": " << fast << " vs " << slow;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(BigDataTest, DigitCeilParsesItsText) {
    const DigitCeil row("1000000", "M");
    EXPECT_EQ(row.unit, 1000000);
    EXPECT_EQ(row.key, "M");
    // Valid leading digits are not enough: the text must be refused whole, not read as 12.
    EXPECT_THROW((void)DigitCeil("12x", "?"), std::invalid_argument);
}
}  // namespace
