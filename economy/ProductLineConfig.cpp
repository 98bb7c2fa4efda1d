/*
 * Computes and serves the economy tables of the production lines: level prices, income,
 * time-upgrade prices, unit costs and skin texts. Curve parameters pass through exact decimal
 * arithmetic, which picks a decimal place by size, and end as the nearest double in a grid. The
 * grids and line rows are function-local statics built at first access and only read afterwards,
 * so the lookups share them. Line levels passed in count from 0 while milestones and unit steps
 * use the displayed level, one higher. Depending on the lookup, an index out of range throws or
 * gets a neutral answer such as 0.
 */
#include "economy/ProductLineConfig.h"

#include <gmpxx.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/LanguageText.h"

// The string and the two vectors are taken by value and moved into place, while the fixed-size
// arrays are copied. Parameters share their names with the members, so inside each initializer's
// parentheses the name means the parameter.
ProductLineStaticCeil::ProductLineStaticCeil(std::string nameOfLine, double unlockCoin,
                                             std::vector<double> lineAddCost,
                                             const std::array<float, 101>& baseTime,
                                             std::vector<float> restTime,
                                             const std::array<double, 100>& timeUpgradeCost,
                                             const std::array<int, 10>& diamondForRewardAddtion,
                                             const std::array<int, 10>& rewardAdditionRatio,
                                             int diamondForCutTime, int cutTimeRatio)
    : nameOfLine(std::move(nameOfLine)),
      unlockCoin(unlockCoin),
      lineAddCost(std::move(lineAddCost)),
      baseTime(baseTime),
      restTime(std::move(restTime)),
      timeUpgradeCost(timeUpgradeCost),
      diamondForRewardAddtion(diamondForRewardAddtion),
      rewardAdditionRatio(rewardAdditionRatio),
      diamondForCutTime(diamondForCutTime),
      cutTimeRatio(cutTimeRatio) {}

namespace {

// Sizes the per-line tables below. A table given fewer rows than this still compiles, with the
// remaining rows zero or null, so a new line needs a row in each of them.
constexpr int kLines = ProductLineConfig::lineCount;

// Caller-supplied index into a table; a bad one throws instead of reading past the end.
template <class Table>
const auto& At(const Table& table, int index) {
    if (index < 0 || static_cast<size_t>(index) >= table.size())
        throw std::out_of_range("ProductLineConfig: index " + std::to_string(index) + " out of range");
    // The result refers into the table that was passed in, so that table has to outlive it; a
    // temporary would leave the reference dangling.
    return table[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------------------------
// Exact decimal rounding. The designers' curves are exact decimals (c0 x f^i, b0 + d x L) rounded
// half up to a decimal place that depends on the size of the value; doing that in doubles would
// drift in the last digits, so the value is known exactly (or to a tight bracket) and only the
// rounded decimal is turned into the nearest double.

using u128 = unsigned __int128;

constexpr int kPow10Count = 39;  // 10^38 < 2^128
// Worked out at compile time, which lets the constexpr TenTo and the income table built on it use
// these powers as constants.
constexpr std::array<u128, kPow10Count> kPow10 = [] {
    std::array<u128, kPow10Count> p{};
    p[0] = 1;
    for (int i = 1; i < kPow10Count; ++i) p[static_cast<size_t>(i)] = p[static_cast<size_t>(i - 1)] * 10;
    return p;
}();

// Estimates the digit count from the bit length, then corrects it with one comparison. For 1000
// the bit length is 10, 10 x 1233 >> 12 gives 3, and 1000 >= 10^3 makes it 4 digits; 999 has the
// same bit length but fails the comparison and stays at 3. At 128 bits the estimate is 38, still
// inside kPow10.
int DigitCount(u128 n) {
    // Zero counts as one digit. It has to leave here, because counting the leading zeros of 0 is
    // undefined.
    if (n == 0) return 1;
    const auto high = static_cast<uint64_t>(n >> 64);
    // Uses the upper half only when it is nonzero; otherwise the lower half must be nonzero, as n
    // is not 0, so neither builtin is handed a zero.
    const int bits = high ? 128 - __builtin_clzll(high) : 64 - __builtin_clzll(static_cast<uint64_t>(n));
    const int t = (bits * 1233) >> 12;  // floor(bits x log10(2)), give or take one
    return t + (n >= kPow10[static_cast<size_t>(t)] ? 1 : 0);
}

// Where a value of a given size is rounded: the decimal place 10^t kept last.
enum class Rounding {
    Money,          // cents below 100, whole numbers below 10^11, six significant digits above
    OneDigit,       // one significant digit
    ThreeDigits,    // three significant digits
    SixDigits,      // six significant digits
    TimeCost,       // up to eleven characters of digits below 10^11, six significant digits above
    TimeCostShort,  // the same below 10^11, three significant digits above
};

// Turns the size of a value into the exponent t of the last decimal place kept; negative means
// digits after the point. With Money, 42.5 has lead 1 and gives -2 (cents), 5000 gives 0 (whole
// numbers), and 1.234567E+12 gives 7, which leaves 1.23457E+12.
long RoundingPlace(Rounding r, long lead) {  // lead = floor(log10(value))
    switch (r) {
        case Rounding::Money:
            return lead < 2 ? -2 : lead < 11 ? 0 : lead - 5;
        case Rounding::OneDigit:
            return lead;
        case Rounding::ThreeDigits:
            return lead - 2;
        case Rounding::SixDigits:
            return lead - 5;
        case Rounding::TimeCost:
        case Rounding::TimeCostShort:
            if (lead >= 11) return lead - (r == Rounding::TimeCost ? 5 : 2);
            // The cap at 0 stops an 11-digit number from losing its last digit: lead 10 would give
            // 1, but 0 is used. Smaller values gain decimals instead, so lead 3 gives -6.
            return std::min(lead - 9, 0L);  // ten significant digits, an 11-digit whole number keeps all
    }
    // Reached only with a value that is none of the enumerators, since each case above returns.
    return 0;
}

// Nearest double to q x 10^t (decimal text converts with correct rounding).
double DecimalToDouble(uint64_t q, long t) {
    // Both factors exact in a double: one correctly rounded operation gives the nearest double.
    static constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Below 2^53 the integer is exact as a double, and powers of ten are exact up to 10^22, so the
    // single operation is the only rounding. For a negative t it divides: 212 with t = -2 is 212 /
    // 100, whereas multiplying by 0.01 would bring in a factor that is already rounded.
    if (q < (uint64_t{1} << 53) && t >= -22 && t <= 22) {
        const double m = static_cast<double>(q);
        return t >= 0 ? m * kExactPow10[t] : m / kExactPow10[-t];
    }
    // Holds text such as 123457e24. The longest uint64_t has 20 digits, which is the limit given
    // to the first conversion, and the rest leaves ample room for the e and a signed exponent.
    char buf[48];
    char* end = std::to_chars(buf, buf + 20, q).ptr;
    *end++ = 'e';
    end = std::to_chars(end, buf + sizeof buf, t).ptr;
    double v = 0;
    // Parses exactly the characters written, so no terminating zero is needed, and the result does
    // not depend on the locale.
    std::from_chars(buf, end, v);
    return v;
}

// q := n x 10^-j / den rounded half up; false when it does not fit.
bool RoundedQuotient(u128 n, u128 den, long j, u128& q) {
    // A positive j drops digits, so the divisor grows by 10^j. The limit keeps j at 36 or less,
    // and with den at most 21 the product is at most 2.1 x 10^37, well within 128 bits.
    if (j >= 0) {
        if (j >= kPow10Count - 2) return false;
        const u128 d = den * kPow10[static_cast<size_t>(j)];  // den is at most 21
        const u128 r = n % d;
        // Comparing r with d - r asks whether the remainder is at least half without computing 2 x
        // r, which could overflow for a larger divisor. For n = 1245, den = 1 and j = 1, d is 10
        // and r is 5, so 124 becomes 125.
        q = n / d + (r >= d - r ? 1 : 0);
        return true;
    }
    // A negative j asks for more decimals than n carries, so n is scaled up first. Limiting the
    // scaled number to 37 digits rules out overflow and also keeps -j a valid index into kPow10.
    if (DigitCount(n) - j > kPow10Count - 2) return false;
    const u128 scaled = n * kPow10[static_cast<size_t>(-j)];
    const u128 r = scaled % den;
    q = scaled / den + (r >= den - r ? 1 : 0);
    return true;
}

// The rounded value of something known to lie in [n, n + err] x 10^e / den (values >= 1); false
// when the bracket straddles a rounding boundary, so the exact value must decide.
bool TryRound(u128 n, u128 err, long e, u128 den, Rounding r, double& out) {
    // Takes the size from the whole part of the quotient, which is why values below 1 are not
    // allowed: their quotient 0 would count as one digit. For 6E+16 / 7 the quotient has 16
    // digits, so lead is 15; SixDigits then rounds at 10^10 and yields 8.57143E+15.
    const long lead = DigitCount(n / den) - 1 + e;
    // If the two ends of the bracket differ in digit count, they may be rounded at different
    // places, so no answer is given.
    if (err != 0 && DigitCount((n + err) / den) - 1 + e != lead) return false;
    const long t = RoundingPlace(r, lead);
    u128 lo = 0, hi = 0;
    if (!RoundedQuotient(n, den, t - e, lo)) return false;
    // Rounding never reverses order, so when both ends round to the same number, whatever lies
    // between them does too. An err of 0 means the value is exact and one end is enough.
    if (err != 0 && (!RoundedQuotient(n + err, den, t - e, hi) || lo != hi)) return false;
    // The number goes on as 64 bits, so a larger one is refused rather than cut.
    if (lo > UINT64_MAX) return false;
    out = DecimalToDouble(static_cast<uint64_t>(lo), t);
    return true;
}

// c0 x 10^c0Exp x (p / 10^k)^i rounded, computed from scratch in big integers.
double RoundCurveExactly(uint64_t c0, long c0Exp, unsigned long p, long k, long i, Rounding r) {
    // Builds p^i x c0 as one integer and moves the powers of ten into the exponent e, so nothing
    // is lost before the final rounding. This costs far more than the 128-bit bracket and grows
    // with i, hence its use as a fallback only.
    mpz_class m;
    mpz_ui_pow_ui(m.get_mpz_t(), p, static_cast<unsigned long>(i));
    m *= static_cast<unsigned long>(c0);
    const long e = c0Exp - k * i;
    long digits = static_cast<long>(mpz_sizeinbase(m.get_mpz_t(), 10));  // exact or one high
    mpz_class pow;
    mpz_ui_pow_ui(pow.get_mpz_t(), 10, static_cast<unsigned long>(digits - 1));
    // The size estimate may be one too high; an m below 10^(digits - 1) shows that. Without the
    // correction the rounding place would be off by one decimal.
    if (m < pow) --digits;
    const long t = RoundingPlace(r, digits - 1 + e);
    mpz_class q;
    if (t - e >= 0) {
        mpz_ui_pow_ui(pow.get_mpz_t(), 10, static_cast<unsigned long>(t - e));
        mpz_class rem;
        mpz_tdiv_qr(q.get_mpz_t(), rem.get_mpz_t(), m.get_mpz_t(), pow.get_mpz_t());
        // Half or more rounds up, as in RoundedQuotient; doubling the remainder cannot overflow
        // here because these integers grow as needed.
        if (rem * 2 >= pow) q += 1;
    } else {
        // The wanted place is finer than the last digit of m, so zeros are appended and nothing
        // needs rounding.
        mpz_ui_pow_ui(pow.get_mpz_t(), 10, static_cast<unsigned long>(e - t));
        q = m * pow;
    }
    // Takes only the lowest machine word of q. The places chosen by RoundingPlace leave q at 10^11
    // at most for values of 1 or more, which fits an unsigned long of 64 bits.
    return DecimalToDouble(mpz_get_ui(q.get_mpz_t()), t);
}

// c0 x f^i for i = 0, 1, 2, ... with f = p / 10^k. The value is carried as a 34-digit mantissa
// and a bound on what truncation has cut off; that decides the rounding of every value unless
// its digits sit right at a rounding boundary, where the exact value is computed instead.
class PowerCurve {
public:
    // Starts at i = 0 with the exact value c0 x 10^c0Exp and no error. The original parameters are
    // kept beside the running mantissa because the exact fallback restarts from them.
    PowerCurve(uint64_t c0, long c0Exp, unsigned long p, long k)
        : c0_(c0), c0Exp_(c0Exp), p_(p), k_(k), n_(c0), e_(c0Exp) {}

    // Leaves the curve where it is, so the same value can be rounded more than once; only Advance
    // moves on to the next i.
    double Rounded(Rounding r) const {
        double v = 0;
        if (TryRound(n_, err_, e_, 1, r, v)) return v;
        // Uses c0_, p_ and i_ and not n_, whose low digits may already have been cut off.
        return RoundCurveExactly(c0_, c0Exp_, p_, k_, i_, r);
    }

    // Multiplies by f by scaling the mantissa by p and lowering the exponent by k. For 2 x 1.06^i
    // the states are 2, then 212 x 10^-2, then 22472 x 10^-4; the last is 2.2472, which Money
    // rounds to 2.25. The value stays exact until the mantissa passes 34 digits.
    void Advance() {
        n_ *= p_;  // below 10^34 x 2^14 < 2^128
        // The error bound is an amount in units of the mantissa, so it has to grow by the same
        // factor for the bracket to keep holding the true value.
        err_ *= p_;
        e_ -= k_;
        ++i_;
        const int drop = DigitCount(n_) - kMantissaDigits;
        if (drop > 0) {
            const u128 d = kPow10[static_cast<size_t>(drop)];
            const u128 rem = n_ % d;
            n_ /= d;
            // The digits just removed join the older error, and the division rounds up so that the
            // bracket never becomes too narrow. Cutting one digit with rem = 7 and err_ = 0 gives
            // (7 + 0 + 9) / 10 = 1. Rounding down instead could let TryRound accept a wrong digit.
            err_ = (rem + err_ + d - 1) / d;  // what was cut off, rounded up
            e_ += drop;
        }
    }

private:
    // Leaves room for the next multiplication: 10^34 times the largest p used here, 10675, is
    // about 1.07 x 10^38 and fits below 2^128, while a 35-digit mantissa would not.
    static constexpr int kMantissaDigits = 34;

    uint64_t c0_;
    long c0Exp_;
    unsigned long p_;
    long k_;
    u128 n_;       // the value lies in [n_, n_ + err_] x 10^e_
    u128 err_ = 0;
    long e_;
    long i_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Level prices: c0 x f^i, f = p / 10^k.

struct PriceCurve {
    // The first price is c0 x 10^c0Exp, so {1, 2, ...} starts at 100 and {5, 2, ...} at 500.
    uint64_t c0;
    long c0Exp;
    // The growth factor is p / 10^k as an exact fraction: 10635 with k = 4 is 1.0635. As a double
    // the factor would already be rounded and the error would compound with each level.
    unsigned long p;
    long k;
    Rounding rounding;
};

constexpr PriceCurve kLevelUpCurves[kLines] = {
    {2, 0, 106, 2, Rounding::Money},           // 1.06
    {1, 2, 10635, 4, Rounding::Money},         // 1.0635
    {5, 2, 1067, 3, Rounding::Money},          // 1.067
    {1, 4, 10675, 4, Rounding::Money},         // 1.0675
    {1, 5, 1075, 3, Rounding::Money},          // 1.075
    {2, 9, 10635, 4, Rounding::Money},         // 1.0635
    {2, 12, 10645, 4, Rounding::OneDigit},     // 1.0645
    {2, 16, 10655, 4, Rounding::OneDigit},     // 1.0655
    {2, 20, 10665, 4, Rounding::OneDigit},     // 1.0665
    {2, 24, 10675, 4, Rounding::ThreeDigits},  // 1.0675
    {2, 29, 10675, 4, Rounding::Money},        // 1.0675
};

// Stored prices that the curve does not give (line 5 cut to the whole number below, line 9 raised);
// the table keeps them as they are.
struct PriceOverride {
    int line;
    // An index into the grid, not the level a caller passes: GetCostForUpgradeLineLvOfLine
    // subtracts 1, so the entry at 30 is what it returns for lineLv 31.
    int level;
    double price;
};

constexpr PriceOverride kLevelUpOverrides[] = {
    {5, 30, 12681038550},   {5, 31, 13486284498},   {5, 32, 14342663564},   {5, 33, 15253422700},
    {5, 35, 17252112997},   {5, 38, 20751752388},   {5, 42, 26546346188},   {5, 43, 28232039171},
    {5, 44, 30024773658},   {5, 48, 38408709821},   {5, 49, 40847662895},   {5, 51, 46200024071},
    {5, 52, 49133725600},   {5, 54, 55571828216},   {5, 55, 59100639308},   {5, 56, 62853529904},
    {5, 57, 66844729053},   {5, 58, 71089369348},   {5, 63, 96714620652},   {9, 415, 1.19E+36},
    {9, 456, 1.73E+37},     {9, 463, 2.73E+37},     {9, 732, 1.17E+45},     {9, 737, 1.62E+45},
    {9, 897, 5.59E+49},     {9, 933, 5.87E+50},     {9, 1467, 8.26E+65},    {9, 1604, 6.36E+69},
    {9, 1681, 9.72E+71},
};

// Fills each line's row from one curve walked from index 0. The grid is allocated on the heap,
// which keeps a table of this size off the stack while it is built.
std::unique_ptr<ProductLineConfig::LevelGrid> BuildLevelUpGrid() {
    auto grid = std::make_unique<ProductLineConfig::LevelGrid>();
    for (int line = 0; line < kLines; ++line) {
        const PriceCurve& c = kLevelUpCurves[line];
        PowerCurve curve(c.c0, c.c0Exp, c.p, c.k);
        for (double& price : (*grid)[static_cast<size_t>(line)]) {
            // Rounding comes before advancing, so cell i holds c0 x f^i. Swapping the two would
            // shift the whole row by one level.
            price = curve.Rounded(c.rounding);
            curve.Advance();
        }
    }
    // Has to follow the loops, which would otherwise overwrite these prices with the rounded
    // curve.
    for (const PriceOverride& o : kLevelUpOverrides)
        (*grid)[static_cast<size_t>(o.line)][static_cast<size_t>(o.level)] = o.price;
    return grid;
}

// ---------------------------------------------------------------------------------------------
// Base income per minute: (b0 + d x L) / den, exact in 128 bits.

struct IncomeLine {
    u128 b0;
    // Growth per level, also multiplied by den. Income rises by a constant amount here, unlike the
    // prices, which grow by a factor.
    u128 d;
    u128 den;
    Rounding rounding;
};

// Spells out constants as exact integers. A literal such as 6E+21 would be a double, and the
// number is too large for a 64-bit integer.
constexpr u128 TenTo(int exp) { return kPow10[static_cast<size_t>(exp)]; }

// Lines 8 and 10 grow by sevenths and twenty-firsts; their rows are those fractions rounded, which
// is why their printed start and step (8.57143E+15 + 1.97143E+15 L, 2.85714E+20 + 9.5238E+19 L)
// reproduce them only to about one unit of the sixth digit.
constexpr IncomeLine kIncomeLines[kLines] = {
    {60, 6, 1, Rounding::Money},  // Money: whole numbers below 10^11, exact for these rows
    {36, 36, 1, Rounding::Money},
    {97, 97, 1, Rounding::Money},
    {3060, 428, 1, Rounding::Money},
    {122400, 19584, 1, Rounding::Money},
    {2571600000, 462830000, 1, Rounding::Money},
    {2 * TenTo(12), 4 * TenTo(11), 1, Rounding::OneDigit},
    {2 * TenTo(14), 44 * TenTo(12), 1, Rounding::OneDigit},
    {6 * TenTo(16), 138 * TenTo(14), 7, Rounding::SixDigits},
    {2 * TenTo(18), 48 * TenTo(16), 1, Rounding::OneDigit},
    {6 * TenTo(21), 2 * TenTo(21), 21, Rounding::SixDigits},
};

std::unique_ptr<ProductLineConfig::LevelGrid> BuildBaseCoinGrid() {
    auto grid = std::make_unique<ProductLineConfig::LevelGrid>();
    for (int line = 0; line < kLines; ++line) {
        const IncomeLine& c = kIncomeLines[line];
        u128 n = c.b0;
        for (double& income : (*grid)[static_cast<size_t>(line)]) {
            // With no error to bracket, a refusal can only mean a number too large for the
            // arithmetic, which is a mistake in kIncomeLines. Throwing keeps a half-filled grid
            // from being used.
            if (!TryRound(n, 0, 0, c.den, c.rounding, income))  // exact values always decide
                throw std::logic_error("ProductLineConfig: base income out of range");
            n += c.d;
        }
    }
    return grid;
}

// ---------------------------------------------------------------------------------------------
// Time-upgrade prices: c0 x f^i for i = 0..99. Prices below 10^11 keep up to eleven characters of
// digits (ten significant, all eleven of an 11-digit whole number), larger ones six significant
// digits; line 0 only three once it passes 10^11, line 9 one digit throughout.

std::array<double, 100> BuildTimeUpgradeCost(int line) {
    static constexpr uint64_t c0[kLines] = {1, 1, 25, 1, 5, 1, 1, 1, 1, 1, 1};
    static constexpr long c0Exp[kLines] = {2, 3, 2, 5, 5, 6, 7, 8, 10, 11, 13};
    const Rounding rounding = line == 9   ? Rounding::OneDigit
                              : line == 0 ? Rounding::TimeCostShort
                                          : Rounding::TimeCost;
    PowerCurve curve(c0[line], c0Exp[line], line == 8 ? 2 : 18, line == 8 ? 0 : 1);  // f = 2 or 1.8
    std::array<double, 100> cost{};
    for (double& price : cost) {
        price = curve.Rounded(rounding);
        curve.Advance();
    }
    return cost;
}

// ---------------------------------------------------------------------------------------------
// Lines.

constexpr std::array<float, 101> kBaseTimeLine0{
    12.0f, 11.4f, 11.1f, 10.8f, 10.5f, 10.3f, 10.0f, 9.8f, 9.5f, 9.3f, 9.1f, 8.9f, 8.7f, 8.5f, 8.3f,
    8.2f,  8.0f,  7.8f,  7.7f,  7.5f,  7.4f,  7.3f,  7.1f, 7.0f, 6.9f, 6.8f, 6.7f, 6.6f, 6.5f, 6.3f,
    6.2f,  6.2f,  6.1f,  6.0f,  5.9f,  5.8f,  5.7f,  5.6f, 5.6f, 5.5f, 5.4f, 5.3f, 5.3f, 5.2f, 5.1f,
    5.1f,  5.0f,  4.9f,  4.9f,  4.8f,  4.8f,  4.7f,  4.7f, 4.6f, 4.5f, 4.5f, 4.4f, 4.4f, 4.3f, 4.3f,
    4.3f,  4.2f,  4.2f,  4.1f,  4.1f,  4.0f,  4.0f,  4.0f, 3.9f, 3.9f, 3.8f, 3.8f, 3.8f, 3.7f, 3.7f,
    3.7f,  3.6f,  3.6f,  3.6f,  3.5f,  3.5f,  3.5f,  3.4f, 3.4f, 3.4f, 3.4f, 3.3f, 3.3f, 3.3f, 3.3f,
    3.2f,  3.2f,  3.2f,  3.1f,  3.1f,  3.1f,  3.1f,  3.1f, 3.0f, 3.0f, 3.0f};

// Lines 1, 4, 6, 7 and 9.
constexpr std::array<float, 101> kBaseTimeWorkshop{
    30.0f, 28.6f, 27.8f, 27.0f, 26.3f, 25.6f, 25.0f, 24.4f, 23.8f, 23.3f, 22.7f, 22.2f, 21.7f, 21.3f,
    20.8f, 20.4f, 20.0f, 19.6f, 19.2f, 18.9f, 18.5f, 18.2f, 17.9f, 17.5f, 17.2f, 16.9f, 16.7f, 16.4f,
    16.1f, 15.9f, 15.6f, 15.4f, 15.2f, 14.9f, 14.7f, 14.5f, 14.3f, 14.1f, 13.9f, 13.7f, 13.5f, 13.3f,
    13.2f, 13.0f, 12.8f, 12.7f, 12.5f, 12.3f, 12.2f, 12.0f, 11.9f, 11.8f, 11.6f, 11.5f, 11.4f, 11.2f,
    11.1f, 11.0f, 10.9f, 10.8f, 10.6f, 10.5f, 10.4f, 10.3f, 10.2f, 10.1f, 10.0f, 9.9f,  9.8f,  9.7f,
    9.6f,  9.5f,  9.4f,  9.3f,  9.3f,  9.2f,  9.1f,  9.0f,  8.9f,  8.8f,  8.8f,  8.7f,  8.6f,  8.5f,
    8.5f,  8.4f,  8.3f,  8.3f,  8.2f,  8.1f,  8.1f,  8.0f,  7.9f,  7.9f,  7.8f,  7.8f,  7.7f,  7.6f,
    7.6f,  7.5f,  7.5f};

// Starts and ends like kBaseTimeWorkshop, at 30.0 and 7.5, but differs in between: the second
// entry is 29.7 here and 28.6 there. The two cannot be merged.
constexpr std::array<float, 101> kBaseTimeLine3{
    30.0f, 29.7f, 28.8f, 28.0f, 27.3f, 26.5f, 25.9f, 25.2f, 24.6f, 24.0f, 23.4f, 22.9f, 22.4f, 21.9f,
    21.4f, 21.0f, 20.5f, 20.1f, 19.7f, 19.4f, 19.0f, 18.6f, 18.3f, 18.0f, 17.6f, 17.3f, 17.0f, 16.8f,
    16.5f, 16.2f, 16.0f, 15.7f, 15.5f, 15.2f, 15.0f, 14.8f, 14.6f, 14.4f, 14.2f, 14.0f, 13.8f, 13.6f,
    13.4f, 13.2f, 13.0f, 12.9f, 12.7f, 12.6f, 12.4f, 12.2f, 12.1f, 12.0f, 11.8f, 11.7f, 11.5f, 11.4f,
    11.3f, 11.2f, 11.0f, 10.9f, 10.8f, 10.7f, 10.6f, 10.5f, 10.3f, 10.2f, 10.1f, 10.0f, 9.9f,  9.8f,
    9.7f,  9.6f,  9.6f,  9.5f,  9.4f,  9.3f,  9.2f,  9.1f,  9.0f,  9.0f,  8.9f,  8.8f,  8.7f,  8.6f,
    8.6f,  8.5f,  8.4f,  8.4f,  8.3f,  8.2f,  8.2f,  8.1f,  8.0f,  8.0f,  7.9f,  7.8f,  7.8f,  7.7f,
    7.7f,  7.6f,  7.5f};

// Lines 2, 5, 8 and 10.
constexpr std::array<float, 101> kBaseTimeSpecial{
    40.0f, 38.1f, 37.0f, 36.0f, 35.1f, 34.2f, 33.3f, 32.5f, 31.7f, 31.0f, 30.3f, 29.6f, 29.0f, 28.4f,
    27.8f, 27.2f, 26.7f, 26.1f, 25.6f, 25.2f, 24.7f, 24.2f, 23.8f, 23.4f, 23.0f, 22.6f, 22.2f, 21.9f,
    21.5f, 21.2f, 20.8f, 20.5f, 20.2f, 19.9f, 19.6f, 19.3f, 19.0f, 18.8f, 18.5f, 18.3f, 18.0f, 17.8f,
    17.5f, 17.3f, 17.1f, 16.9f, 16.7f, 16.5f, 16.3f, 16.1f, 15.9f, 15.7f, 15.5f, 15.3f, 15.2f, 15.0f,
    14.8f, 14.7f, 14.5f, 14.3f, 14.2f, 14.0f, 13.9f, 13.7f, 13.6f, 13.5f, 13.3f, 13.2f, 13.1f, 12.9f,
    12.8f, 12.7f, 12.6f, 12.5f, 12.3f, 12.2f, 12.1f, 12.0f, 11.9f, 11.8f, 11.7f, 11.6f, 11.5f, 11.4f,
    11.3f, 11.2f, 11.1f, 11.0f, 10.9f, 10.8f, 10.8f, 10.7f, 10.6f, 10.5f, 10.4f, 10.3f, 10.3f, 10.2f,
    10.1f, 10.0f, 10.0f};

// Runs at about half of kBaseTimeSpecial, from 20.0 to 5.0, with the same 101 time levels. As a
// vector it is filled during start-up, and BuildLines copies it, so lines() must not be called
// from a static initializer that could run earlier.
const std::vector<float> kRestTimeSpecial{
    20.0f, 19.0f, 18.5f, 18.0f, 17.5f, 17.1f, 16.7f, 16.3f, 15.9f, 15.5f, 15.2f, 14.8f, 14.5f, 14.2f,
    13.9f, 13.6f, 13.3f, 13.1f, 12.8f, 12.6f, 12.3f, 12.1f, 11.9f, 11.7f, 11.5f, 11.3f, 11.1f, 10.9f,
    10.8f, 10.6f, 10.4f, 10.3f, 10.1f, 10.0f, 9.8f,  9.7f,  9.5f,  9.4f,  9.3f,  9.1f,  9.0f,  8.9f,
    8.8f,  8.7f,  8.5f,  8.4f,  8.3f,  8.2f,  8.1f,  8.0f,  7.9f,  7.8f,  7.8f,  7.7f,  7.6f,  7.5f,
    7.4f,  7.3f,  7.2f,  7.2f,  7.1f,  7.0f,  6.9f,  6.9f,  6.8f,  6.7f,  6.7f,  6.6f,  6.5f,  6.5f,
    6.4f,  6.3f,  6.3f,  6.2f,  6.2f,  6.1f,  6.1f,  6.0f,  6.0f,  5.9f,  5.8f,  5.8f,  5.7f,  5.7f,
    5.6f,  5.6f,  5.6f,  5.5f,  5.5f,  5.4f,  5.4f,  5.3f,  5.3f,  5.2f,  5.2f,  5.2f,  5.1f,  5.1f,
    5.1f,  5.0f,  5.0f};

// Percentages, indexed by the effect's level. The first entry is already a bonus, because having
// no effect is expressed by a negative level and not by 0.
constexpr std::array<int, 10> kRewardAdditionRatio{2, 4, 6, 8, 10, 12, 14, 16, 18, 20};

// Ten prices rising by a fixed step: a first of 5 and a step of 15 give 5, 20, 35 and so on up to
// 140.
std::array<int, 10> DiamondSteps(int first, int step) {
    std::array<int, 10> d{};
    for (size_t i = 0; i < d.size(); ++i) d[i] = first + step * static_cast<int>(i);
    return d;
}

// English and simplified Chinese, by line.
const char* const kLineNames[kLines][2] = {
    {"Clothes Washer Production Line", "洗衣生产线"},
    {"Woodwork Production Line", "木工生产线"},
    {"Bathhouse", "澡堂"},
    {"Tailoring Production Line", "缝纫生产线"},
    {"Car Repair Production Line", "车辆修理生产线"},
    {"Church", "教堂"},
    {"Construction Material Production Line", "建设材料生产线"},
    {"Weaponary Production Line", "武器生产线"},
    {"Library", "图书馆"},
    {"Biochemistry Production Line", "生化生产线"},
    {"Basketball Court", "篮球场"},
};

// Puts together one row per line. The helper derives what follows from the line number (name, rest
// times, time-upgrade prices, cost of the time cut), so the list only has to give what differs
// freely.
std::array<ProductLineStaticCeil, kLines> BuildLines() {
    auto row = [](int line, double unlockCoin, std::vector<double> lineAddCost,
                  const std::array<float, 101>& baseTime, int firstDiamond, int diamondStep) {
        // Only special lines receive rest times. The vector of the others stays empty, which holds
        // up because GetCoolTimeAccordingTimeLv answers 0 for them before it touches the vector.
        const bool special = ProductLineConfig::IsSpecialLine(line);
        return ProductLineStaticCeil(kLineNames[line][0], unlockCoin, std::move(lineAddCost), baseTime,
                                     special ? kRestTimeSpecial : std::vector<float>{},
                                     BuildTimeUpgradeCost(line), DiamondSteps(firstDiamond, diamondStep),
                                     kRewardAdditionRatio, 100 * (line + 1), 50);
    };
    return {
        row(0, 0, {1000, 500000, 2500000000, 1.25E+15, 6.25E+16, 6.25E+18, 1.25E+21, 5E+23},
            kBaseTimeLine0, 5, 15),
        row(1, 10000,
            {50000, 100000000, 2000000000000, 250000000000000, 1.25E+16, 1.25E+18, 2.5E+20, 1E+23},
            kBaseTimeWorkshop, 5, 20),
        row(2, 1000000000, {5000000, 2500000000, 250000000000, 500000000000000, 1E+19},
            kBaseTimeSpecial, 8, 25),
        row(3, 1000000000000,
            {5000000, 5000000000, 50000000000000, 2.5E+15, 2.5E+17, 5E+19, 2E+22, 1E+25},
            kBaseTimeLine3, 10, 30),
        row(4, 1E+15, {50000000000000, 5E+16, 1E+21, 5E+22, 5E+24, 5E+26, 1.56E+27, 7.81E+30},
            kBaseTimeWorkshop, 25, 35),
        row(5, 1E+20, {1.2E+18, 1.27E+21, 6.5E+22, 6.6E+24, 1.1E+31}, kBaseTimeSpecial, 30, 40),
        row(6, 1E+23, {5.17E+21, 5.17E+22, 2.15E+26, 2.41E+28, 6.23E+29, 1.61E+30, 6.36E+32, 1.85E+35},
            kBaseTimeWorkshop, 35, 45),
        row(7, 1E+29, {2E+29, 9E+30, 5.7E+31, 6.15E+32, 6.61E+33, 6.56E+35, 1.5E+36, 5.2E+37},
            kBaseTimeWorkshop, 40, 50),
        row(8, 1.5E+32, {1.4E+33, 1.41E+35, 1E+36, 1.03E+37, 1.6E+38}, kBaseTimeSpecial, 45, 55),
        row(9, 1E+36, {1.1E+36, 2.21E+36, 3E+37, 2.52E+40, 1.86E+41, 1.43E+43, 1.14E+44, 9.5E+45},
            kBaseTimeWorkshop, 50, 55),
        row(10, 5E+41, {1.1E+40, 2.21E+41, 3E+42, 2.52E+43, 1.86E+44, 1.43E+45, 1.14E+47, 9.5E+48},
            kBaseTimeSpecial, 55, 55),
    };
}

// ---------------------------------------------------------------------------------------------
// Skins. Ordinary lines have ten, special lines six (their cells 6..9 stay empty).

struct SkinTexts {
    // Language 0 is English and 1 is simplified Chinese, the same order as in kLineNames. Entries
    // left out at the end of a list become null pointers, which BuildSkinGrid relies on for the
    // six-skin lines.
    const char* name[2][ProductLineConfig::skinCount];    // [language][skin]
    const char* detail[2][ProductLineConfig::skinCount];  // [language][skin]
};

// The outer position is the line number and the inner one the skin index that GetSkinIndex
// produces, so inserting a text in the middle moves the later skins to other levels.
const SkinTexts kSkins[kLines] = {
    // 0 Clothes washer
    {{{"Plastic basin hand washing", "Wooden basin handwash", "Steel basin hand washing",
       "Basin with washboard", "Golden basin", "Clothes Washer Bike", "Metal Washer Bike",
       "Semi-auto Washer Bike", "Steampunk Bike Washer", "Cyberpunk Bike Washer"},
      {"塑料盆手洗", "木盆手洗", "钢盆手洗", "盆上搓衣板洗衣", "金盆+搓衣板洗衣盆", "脚踏洗衣车",
       "金属脚踏洗衣车", "半自动脚踏洗衣车", "蒸汽朋克脚踏洗衣车", "赛博朋克脚踏洗衣车"}},
     {{"The OG of cloth washing method", "A more hands-friendly basin",
       "A cleaner basin, the water felt somehow cooler.",
       "Clothes can now be cleaned by rubbing them on a washboard.",
       "A vortex generator is built-in with the washing basin.", "Washing clothes is also a sport.",
       "A more long-lasting clothes washer bike.",
       "Big piles of clothes can now be cleaned easily, a must-have for laundering industry.",
       "It may be in steampunk style, yet it is just the exterior, the interior is still made up of "
       "modernized semi-auto technology.",
       "The working environment is now packed with fun, songs could be heard playing from time to time"},
      {"最原始的洗衣方法", "对手更加友好的盆", "更加清洁的盆，就是感觉水更冷了",
       "在与搓衣板的摩擦中清洁衣物", "在洗衣盆中附带一套漩涡生成器", "洗衣，是劳动更是运动",
       "更加耐用的脚踏洗衣车", "能大批量处理脏衣物，工业洗涤必备",
       "虽然包装成了蒸汽朋克的风格，但只是一层包装，内部还是现代半自动技术",
       "工作环境变得霓虹闪烁，还时不时会播放几首小曲"}}},
    // 1 Woodwork
    {{{"Old curl saw", "Old saw", "High-end saw", "Pull saws", "Electric saw", "A saw with spark effect",
       "Hot-cutting Circular Saw", "Wormblade Saw", "Pneumatic Saw", "Laser Cutter (A superior cupboard)"},
      {"卷刃的老锯子", "破旧的锯子", "精良钢锯", "拉栓链锯", "电锯", "有火焰效果的锯子", "热切锯",
       "多齿轮锯", "气压锯", "激光切割机"}},
     {{"Its blade is curled, but it still cuts, slowly.", "Old and rusty, yet a little sharper than before.",
       "A well-made steel saw that bites cleanly into the wood.", "Two hands on the chain, twice the timber.",
       "No more sore arms, the motor does the sawing.", "Sparks fly with every cut, stand back!",
       "The hot blade cuts and seals the wood in one pass.", "Many teeth, many gears, very little waste.",
       "Driven by compressed air, it never gets tired.",
       "A beam of light carves the finest cupboards in the land."},
      {"刀刃都卷了，但还能慢慢锯", "又旧又锈，但比之前锋利一点", "做工精良的钢锯，下锯干净利落",
       "双手拉动链条，木料产量翻倍", "再也不用胳膊酸了，电机替你锯", "每一锯都火花四溅，请站远一点！",
       "炽热的刀片一次就能切开并封好木料", "多齿多齿轮，几乎没有浪费", "由压缩空气驱动，永不疲倦",
       "一束激光就能切出最上等的橱柜"}}},
    // 2 Bathhouse
    {{{"Water bucket showering", "Bathtub showering", "Bathroom", "A larger bathroom", "Detached bathroom",
       "Luxurious bathtub"},
      {"水桶洗澡", "洗澡盆洗澡", "淋浴间", "大型调温淋浴间", "独立淋浴间", "豪华大浴缸"}},
     {{"One bucket of cold water, make it count.", "Finally something to sit in while washing.",
       "Real showers with running water.", "More showers, warmer water, shorter queues.",
       "Every inmate gets a little privacy.", "A bath fit for a king, behind bars."},
      {"一桶凉水，省着点用", "终于可以坐着洗澡了", "有了真正的流水淋浴", "淋浴更多，水更暖，排队更短",
       "每位囚犯都能有一点隐私", "铁窗之内，也有帝王般的泡澡"}}},
    // 3 Tailoring
    {{{"Process and produces socks", "Sews prison uniform", "Sews trendy t-shirt via needlework",
       "Sews longsleeved shirts via needlework", "Sews skirts", "Sews dress with a sewing machine",
       "Sews hat with a sewing machine", "Sews dolls with a sewing machine",
       "Sews quality mats with a sewing machine.", "Sews men's suit with a sewing machine"},
      {"加工生产袜子", "针线缝纫狱服", "针线缝纫时尚T恤", "针线缝纫长袖衬衣", "缝纫机缝纫女式短裙",
       "缝纫机缝纫女式长裙", "缝纫机缝纫针织帽子", "缝纫机缝纫棉布玩偶", "缝纫机缝纫高级地毯",
       "缝纫机缝纫男士西服"}},
     {{"Every great tailor starts with a pair of socks.", "Stripes are always in fashion here.",
       "Hand-stitched tees that sell well outside the walls.", "Long sleeves take longer, and pay better.",
       "The sewing machine has arrived, skirts by the dozen.", "Long dresses with neat machine seams.",
       "Warm knitted hats for the cold season.", "Soft cotton dolls that children love.",
       "Thick mats woven to last for years.", "Sharp suits, tailored behind bars."},
      {"每位大裁缝都是从一双袜子做起的", "条纹在这里永远是流行款", "手工缝制的T恤，在高墙外也很畅销",
       "长袖费工夫，但也更值钱", "缝纫机到了，短裙成打生产", "缝纫机做出针脚整齐的长裙",
       "为寒冷季节准备的温暖针织帽", "孩子们最喜欢的柔软布偶", "厚实的地毯，经久耐用",
       "铁窗里裁出的笔挺西装"}}},
    // 4 Car repair
    {{{"Kid's bicycle repair", "Mountan bike repair", "Mini electro bike", "Scooter repair",
       "Motorcycle repair", "Family car repair", "Modifies sportscar", "Formula race car repair",
       "Armoured truck repair", "Hover car tuning"},
      {"儿童自行车修理", "山地自行车修理", "小型电瓶车", "踏板车修理", "摩托车修理", "家用轿车修理",
       "跑车改装", "方程式赛车修理", "装甲押运车修理", "悬浮汽车改装"}},
     {{"Tighten the chain, pump the tyres, done.", "Rough trails break bikes, we fix them.",
       "Small batteries, small motors, big demand.", "Two small wheels and an engine that loves to stall.",
       "Loud engines and oily hands all day long.", "The town's everyday cars come here for a check-up.",
       "Wider tyres, louder exhaust, faster laps.", "Every second counts in the pit lane.",
       "Thick armour and heavy doors, built to carry valuables.",
       "Cars that float above the road need a careful hand."},
      {"紧紧链条，打打气，搞定", "崎岖山路骑坏了车，我们来修", "小电池，小电机，需求却很大",
       "两个小轮子，加上一台爱熄火的发动机", "整天都是轰鸣的引擎和满手的机油", "城里的家用车都来这里做保养",
       "更宽的轮胎，更响的排气，更快的圈速", "维修区里，每一秒都很关键",
       "厚重的装甲和车门，专为押运贵重物品打造", "离地飞驰的汽车，需要格外细致的调校"}}},
    // 5 Church
    {{{"A little room with a hanging cross", "Small prayer space", "A church that has its window installed",
       "A church with charol service", "Church auditorium", "Holy Cathedral"},
      {"挂有十字架的小房间", "小祷告间", "安装教堂玻璃的教堂", "组建唱诗班的教堂", "教堂放映院",
       "神圣大教堂"}},
     {{"A quiet corner to sit and think.", "A few benches and a place to pray.",
       "Coloured glass fills the hall with light.", "The choir sings every evening.",
       "Sermons and films for a full house.", "A cathedral so grand that visitors come from afar."},
      {"一个可以静坐沉思的角落", "几张长椅，一处祷告之地", "彩色玻璃让大厅洒满阳光", "唱诗班每晚都会献唱",
       "布道与电影，座无虚席", "宏伟的大教堂，吸引了远方的访客"}}},
    // 6 Construction material
    {{{"Simple Production Line", "Beginner production line", "Intermediate production line",
       "Advanced production line", "Professional production line", "Direct supply production line",
       "Special supply production line", "High-precision production line", "Durable production line",
       "Research type production line"},
      {"简易生产线", "初级生产线", "中级生产线", "高级生成线", "专业生产线", "直供生产线", "特供生产线",
       "高精度生产线", "高强度生产线", "研究型生产线"}},
     {{"Mix, pour and wait for it to dry.", "The bricks come out a little straighter now.",
       "Cement and bricks by the cartload.", "Steel bars and concrete blocks for real buildings.",
       "Quality checked at every step.", "Builders buy straight from the prison gate.",
       "Materials reserved for important projects.", "Measured to the millimetre.",
       "Materials that survive storms and earthquakes.", "New materials are invented here."},
      {"搅拌、浇筑，然后等它晾干", "砖块终于烧得更方正了", "水泥和砖块成车地出产",
       "为真正的建筑生产钢筋和混凝土砌块", "每一道工序都经过质检", "施工队直接在监狱门口提货",
       "专供重点工程的建材", "精确到毫米", "经得起风暴和地震考验的建材", "新型建材在这里诞生"}}},
    // 7 Weaponry
    {{{"Forge steel swords", "Forge dazzling long swords", "Flintlock gun can now be made",
       "Produce modern rifles", "Creates Bayonet Rifle", "Creates gattling gun", "Assembled Artillery",
       "Heavy artillery has now been equipped", "Produces missile", "Builds laser cannons"},
      {"锻造制造铁剑", "铸造闪亮的长剑", "制作燧发枪", "制造现代步枪", "制造刺刀步枪", "制造加特林",
       "装配火炮", "装配重型火炮", "制造飞弹", "制造激光炮"}},
     {{"Hammer, fire and plenty of sweat.", "Long blades polished until they shine.",
       "Powder, flint and a loud bang.", "Precise barrels and smooth bolts.",
       "A rifle with a blade for close quarters.", "Many barrels, endless rounds.",
       "Big guns, assembled piece by piece.", "The heaviest guns leave the workshop on tracks.",
       "Guided and fast, handle with care.", "A beam of light that never runs out of ammunition."},
      {"铁锤、炉火和汗水", "打磨得闪闪发亮的长剑", "火药、燧石和一声巨响", "精密的枪管和顺滑的枪栓",
       "装上刺刀，近战也不怕", "多根枪管，弹药无穷", "大炮，一件一件组装起来",
       "最重的火炮装上履带驶出车间", "制导精准、速度极快，请小心轻放", "一道永不缺弹的光束"}}},
    // 8 Library
    {{{"A basic library", "Second-hand library", "A simple prison library", "Multimedia prison library",
       "A library that has access to the world wide web", "A library equipped with smart AI"},
      {"简陋图书馆", "二手图书馆", "简易监狱图书馆", "多媒体监狱图书馆", "全球通电子网络图书馆",
       "智能ai交互图书馆"}},
     {{"A shelf of worn-out books.", "Donated books, some pages are missing.",
       "Tables, chairs and a librarian.", "Films and music for those who read less.",
       "Online courses help inmates learn a trade.",
       "An AI librarian recommends the right book for everyone."},
      {"一个放满旧书的书架", "捐来的书，有些缺了几页", "有桌椅，也有管理员了",
       "为不爱读书的人准备了电影和音乐", "在线课程帮助囚犯学一门手艺", "智能管理员为每个人推荐合适的书"}}},
    // 9 Biochemistry (its first skin has no Chinese detail)
    {{{"Mice experiment", "Produce fireworks", "Produce mini explosive", "Liquid nitrogen can now be created",
       "Research on toxic chemicals", "Radiation research", "Pitahaya Essence Oil",
       "Biological improvement research", "Research the revival of dinosaur",
       "Researches the aliens in Area 51"},
      {"研究小白鼠", "生产烟花", "生产小型炸弹", "生产液氮", "剧毒化合物研究", "辐射研究", "霸王花精油",
       "研究生物改良", "研究恐龙复活", "51区外星人研究"}},
     {{"The white mice are not happy about it.", "Colourful sparks for every festival.",
       "Small, loud and strictly supervised.", "Cold enough to freeze anything in seconds.",
       "Gloves, masks and very careful hands.", "The counters keep clicking.",
       "A rare oil pressed from a flower that blooms at night.", "Bigger crops and stronger seeds.",
       "An old bone, a drop of amber and a lot of patience.",
       "Nobody talks about what is in the basement."},
      {"", "为每个节日点亮缤纷烟火", "体积小、动静大，严格监管", "冷到几秒就能冻住一切",
       "手套、面罩，外加一双谨慎的手", "计数器一直在咔咔作响", "从夜间开放的花朵中提炼的珍稀精油",
       "更大的作物，更强的种子", "一块古老的骨头，一滴琥珀，还需要很多耐心", "没人敢提地下室里到底有什么"}}},
    // 10 Basketball court
    {{{"Bounce the ball in an empty spot", "A shabby basketball court", "A court with spectator seats",
       "A formal basketball court", "The court is now attached with serve bot", "A court with robot trainer"},
      {"空地拍球", "破旧篮球场", "增加观众席的球场", "正式球场", "装配了发球机的球场", "机器人陪练球场"}},
     {{"No hoop, no lines, just a ball.", "A bent hoop and a cracked floor.", "Now the games have an audience.",
       "Proper lines, proper hoops, proper games.", "A machine feeds the ball back every time.",
       "A tireless robot partner for every player."},
      {"没有篮筐也没有球场线，只有一个球", "歪掉的篮筐，开裂的地面", "现在比赛有观众了",
       "标准的场地，标准的篮筐，正式的比赛", "发球机每次都会把球送回来", "为每位球员配备不知疲倦的机器人陪练"}}},
};

// Turns the table around: the texts are written per line, then language, then skin, while the grid
// is read by language, then skin, then line. One function serves both grids, with the flag
// choosing names or details.
std::unique_ptr<ProductLineConfig::SkinTextGrid> BuildSkinGrid(bool details) {
    auto grid = std::make_unique<ProductLineConfig::SkinTextGrid>();
    for (int lang = 0; lang < ProductLineConfig::languageCount; ++lang)
        for (int skin = 0; skin < ProductLineConfig::skinCount; ++skin)
            for (int line = 0; line < kLines; ++line) {
                const SkinTexts& s = kSkins[line];
                // May be null for the unused skins of special lines. Building a std::string from a
                // null pointer is undefined, so such a cell is given an empty text.
                const char* text = details ? s.detail[lang][skin] : s.name[lang][skin];
                (*grid)[static_cast<size_t>(lang)][static_cast<size_t>(skin)][static_cast<size_t>(line)] =
                    text ? text : "";
            }
    return grid;
}


// Units allowed by displayed level: a base count, one more at each step.
struct UnitSteps {
    // Units allowed before the first step is reached.
    int base;
    std::array<int, 8> steps;
    // Number of entries of steps in use. The unused ones are 0, and a loop running past this count
    // would take each of them for a step already reached and grant extra units.
    int count;
};

const UnitSteps& UnitStepsOf(int line) {
    static constexpr UnitSteps kWorkshops{3, {25, 75, 150, 400, 800, 1500}, 6};           // 0, 1, 4
    static constexpr UnitSteps kSlowStart{1, {50, 100, 200, 300, 400, 500, 800, 1500}, 8};  // 3, 6, 7, 9
    static constexpr UnitSteps kHalls{3, {25, 75, 400}, 3};                               // 2, 5, 8
    static constexpr UnitSteps kCourt{1, {25, 75, 150, 800, 1500}, 5};                    // 10
    switch (line) {
        case 0: case 1: case 4: return kWorkshops;
        case 2: case 5: case 8: return kHalls;
        case 10: return kCourt;
        default: return kSlowStart;
    }
}

}  // namespace

// ---- tables ----

const std::array<ProductLineStaticCeil, ProductLineConfig::lineCount>& ProductLineConfig::lines() {
    // Built by the first call and kept for the rest of the program, so references to the rows stay
    // valid. The language makes this initialization run once even when several threads arrive
    // together.
    static const std::array<ProductLineStaticCeil, lineCount> rows = BuildLines();
    return rows;
}

const ProductLineConfig::LevelGrid& ProductLineConfig::productLineBaseCoinArr() {
    // If building throws, the static remains uninitialized and the next call tries again.
    static const std::unique_ptr<const LevelGrid> grid = BuildBaseCoinGrid();
    return *grid;
}

const ProductLineConfig::LevelGrid& ProductLineConfig::productLineLevelUpCoinArr() {
    // The curves are walked only on the first call; that call pays for the whole grid, and later
    // ones just follow the pointer.
    static const std::unique_ptr<const LevelGrid> grid = BuildLevelUpGrid();
    return *grid;
}

const ProductLineConfig::SkinTextGrid& ProductLineConfig::productLineSkinNames() {
    // Names and details live in separate grids, so asking for one does not build the other.
    static const std::unique_ptr<const SkinTextGrid> grid = BuildSkinGrid(false);
    return *grid;
}

const ProductLineConfig::SkinTextGrid& ProductLineConfig::productLineSkinDetails() {
    static const std::unique_ptr<const SkinTextGrid> grid = BuildSkinGrid(true);
    return *grid;
}

const ProductLineConfig::LineNameGrid& ProductLineConfig::nameOfLines() {
    // Swaps the indexes of kLineNames from line and language to language and line, which lets
    // GetProductLineName pick the language first and then check the line.
    static const LineNameGrid names = [] {
        LineNameGrid g;
        for (int lang = 0; lang < languageCount; ++lang)
            for (int line = 0; line < lineCount; ++line)
                g[static_cast<size_t>(lang)][static_cast<size_t>(line)] = kLineNames[line][lang];
        return g;
    }();
    return names;
}

// ---- lookups ----

bool ProductLineConfig::IsSpecialLine(int line) { return line == 2 || line == 5 || line == 8 || line == 10; }

const std::string& ProductLineConfig::GetProductLineName(int line, int language) {
    return At(ByLanguage(nameOfLines(), language), line);
}

// Counts the thresholds that the displayed level has reached, so skin 0 lasts until the first one.
// A threshold of 25 is met from lineLv 24 on. The thresholds must ascend, since counting stops at
// the first one not reached, and the result is used unchecked as a skin index, so it has to stay
// below skinCount.
int ProductLineConfig::GetSkinIndex(int line, int lineLv) {
    const bool special = IsSpecialLine(line);
    const int* first = special ? lv2SkinIndexArrSpecial.data() : lv2SkinIndexArr.data();
    const int n = special ? static_cast<int>(lv2SkinIndexArrSpecial.size()) : static_cast<int>(lv2SkinIndexArr.size());
    int skin = 0;
    while (skin < n && first[skin] <= lineLv + 1) ++skin;
    // Special lines have six skins: the last threshold adds none.
    return special && skin == n ? n - 1 : skin;
}

const std::string& ProductLineConfig::GetSkinName(int line, int lineLv, int language) {
    const auto& byLanguage = ByLanguage(productLineSkinNames(), language);
    // GetSkinIndex accepts any line number and treats an unknown one as ordinary; the bad number
    // is caught here, where At throws.
    return At(byLanguage[static_cast<size_t>(GetSkinIndex(line, lineLv))], line);
}

const std::string& ProductLineConfig::GetSkinDetail(int line, int lineLv, int language) {
    const auto& byLanguage = ByLanguage(productLineSkinDetails(), language);
    return At(byLanguage[static_cast<size_t>(GetSkinIndex(line, lineLv))], line);
}

double ProductLineConfig::GetBaseRewardOfLine(int line, int lineLv) {
    return At(At(productLineBaseCoinArr(), line), lineLv);
}

double ProductLineConfig::GetCostForUpgradeLineLvOfLine(int line, int lineLv) {
    // Levels outside the table and line numbers above it have no price and give 0, so a 0 does not
    // mean a free upgrade. A negative line passes this test and throws in At.
    if (lineLv < 1 || lineLv > levelCount - 1 || line > lineCount - 1) return 0;
    return At(productLineLevelUpCoinArr(), line)[static_cast<size_t>(lineLv - 1)];
}

// Valid time levels are 0 to 100, one for each of the 101 entries; others throw.
float ProductLineConfig::GetBaseTimeAccordingTimeLv(int line, int timeLv) {
    return At(At(lines(), line).baseTime, timeLv);
}

float ProductLineConfig::GetCoolTimeAccordingTimeLv(int line, int timeLv) {
    // Lines without rest time answer 0 whatever the time level, and so do unknown lines, negative
    // ones included, since IsSpecialLine is false for them. Only special lines go on, where a bad
    // time level throws.
    if (line > lineCount - 1 || !IsSpecialLine(line)) return 0;
    return At(lines()[static_cast<size_t>(line)].restTime, timeLv);
}

double ProductLineConfig::GetCostForUpgradeTimeLvOfLine(int line, int timeLv) {
    if (timeLv < 1 || timeLv > 99 || line > lineCount - 1) return 0;
    return At(lines(), line).timeUpgradeCost[static_cast<size_t>(timeLv - 1)];
}

// The cap that holds regardless of level; a bad line throws here, whereas the cap by level below
// answers 0.
int ProductLineConfig::GetLimitNumOfLine(int line) { return At(maxLineNumArr, line); }

int ProductLineConfig::GetLimitNumOfCurLineLv(int line, int lineLv) {
    if (line < 0 || line > lineCount - 1) return 0;
    const UnitSteps& u = UnitStepsOf(line);
    const int shown = lineLv + 1;
    int units = u.base;
    for (int i = 0; i < u.count && u.steps[static_cast<size_t>(i)] <= shown; ++i) ++units;
    return units;
}

int ProductLineConfig::GetNextTargetLvForAddNumOfLine(int line, int lineLv) {
    if (line < 0 || line > lineCount - 1) return -1;
    const UnitSteps& u = UnitStepsOf(line);
    const int shown = lineLv + 1;
    for (int i = 0; i < u.count; ++i)
        if (u.steps[static_cast<size_t>(i)] > shown) return u.steps[static_cast<size_t>(i)] - 1;
    // No step is left, so the top level serves as the target.
    return levelCount - 1;
}

double ProductLineConfig::GetCostForAddNumOfLine(int line, int num) {
    if (line < 0 || line > lineCount - 1) return 0;
    // num is the position of the unit being added. The first one has no price in this table, and
    // one beyond the line's cap gives 0 as well.
    if (num < 2 || num > maxLineNumArr[static_cast<size_t>(line)]) return 0;
    // Entry 0 belongs to unit 2. The index is not checked against the vector, so each line needs
    // at least one cost fewer than its value in maxLineNumArr; raising a cap means adding a cost.
    return lines()[static_cast<size_t>(line)].lineAddCost[static_cast<size_t>(num - 2)];
}

int ProductLineConfig::GetNextTargetLvOfLine(int line, int lineLv) {
    // At the top level or beyond, the top is its own target. This comes before the table access,
    // so here even a bad line number does not throw.
    if (lineLv > levelCount - 2) return levelCount - 1;
    // Finds the first milestone above the displayed level and returns it counted from 0: one at
    // displayed level 25 comes back as 24. This depends on the milestones being in ascending
    // order.
    for (int lv : At(targetLvReward, line).targetLv)
        if (lv > lineLv + 1) return lv - 1;
    return 0;
}

// Gives the lower end of the stretch whose upper end is GetNextTargetLvOfLine, so the pair frames
// the progress towards the next milestone. The line number is checked first and throws if bad.
int ProductLineConfig::GetLastTargetLvOfLine(int line, int lineLv) {
    const auto& targets = At(targetLvReward, line).targetLv;
    // At the top the last milestone is reported as 1500, so the progress ring shows full, not 0 / 0.
    if (lineLv >= levelCount - 1) return targets[15];
    // Stops at the first milestone not yet reached and steps back one entry. Before the first
    // milestone there is nothing to step back to, so the stretch begins at level 0.
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i] > lineLv + 1) return i == 0 ? 0 : targets[i - 1] - 1;
    // Past the last milestone but below the top, both target lookups return 0, so a caller that
    // divides by their difference has to expect 0.
    return 0;
}

// The multipliers of the milestones reached are multiplied together, not added: two of 2 and 3
// make 6. Before the first milestone the ratio is 1, which leaves income unchanged.
float ProductLineConfig::GetRewardAdditionRatioForLineLv(int line, int lineLv) {
    const ProductLineTargetLvConfig& row = At(targetLvReward, line);
    float ratio = 1.0f;
    // Stops at the first milestone above the displayed level, so a multiplier placed after a
    // higher milestone would be skipped.
    for (size_t i = 0; i < row.targetLv.size() && row.targetLv[i] <= lineLv + 1; ++i)
        ratio *= static_cast<float>(row.rewardAdditionTimes[i]);
    return ratio;
}

int ProductLineConfig::GetCostForPermernentEffect(int line, int eid, int effectLv) {
    const ProductLineStaticCeil& row = At(lines(), line);
    if (eid == 0)
        return effectLv >= 0 && effectLv <= 9 ? row.diamondForRewardAddtion[static_cast<size_t>(effectLv)] : 0;
    return effectLv == 0 ? row.diamondForCutTime : 0;
}

int ProductLineConfig::GetMaxLvOfPermernentEffect(int line, int eid) {
    const ProductLineStaticCeil& row = At(lines(), line);
    // The highest level counted from 0, so ten prices give 9. A result of 0 for the time cut means
    // one level, not none.
    return eid == 0 ? static_cast<int>(row.diamondForRewardAddtion.size()) - 1 : 0;
}

float ProductLineConfig::GetRewardAdditionRatioForPermernentEffect1(int line, int effectLv) {
    // A negative level means the effect is not owned, and the factor 1 leaves the reward as it is.
    // Level 0 already gives 1.02 and level 9 gives 1.2; a higher level throws.
    if (effectLv < 0) return 1.0f;
    return 1.0f + static_cast<float>(At(At(lines(), line).rewardAdditionRatio, effectLv)) / 100.0f;
}

// The same bonus as a plain percentage: level 0 gives 2, where the function above gives the factor
// 1.02.
float ProductLineConfig::GetPermernentEffect1Promt(int line, int effectLv) {
    if (effectLv < 0) return 0.0f;
    return static_cast<float>(At(At(lines(), line).rewardAdditionRatio, effectLv));
}

int ProductLineConfig::GetCutTimeRatioForPermernentEffect2(int line, int effectLv) {
    // Not owned means no cut. From level 0 on the ratio is the same 50, and the level itself is
    // not checked against an upper limit.
    if (effectLv < 0) return 0;
    return At(lines(), line).cutTimeRatio;
}
