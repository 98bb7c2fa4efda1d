/*
 * Checks the tables and lookups of ProductLineConfig in two ways: against listed values at chosen
 * points, and against a second computation of the price and income curves. That computation reads
 * the curve constants from text, steps through the levels in exact GMP fractions, rounds by the
 * rule of the line and converts to a double only at the end, so stored values can mostly be
 * compared with ==. Line levels count from 0 while players see one more, and a price at index i
 * pays for reaching level i + 1; many expected numbers rest on these two shifts. The tests only
 * read the tables and do not depend on each other.
 */
#include "economy/ProductLineConfig.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using C = ProductLineConfig;

// ---- an independent, slow evaluation of the designers' rules in exact rationals ----

long Lead(const mpq_class& v) {  // floor(log10(v)), v >= 1
    // The division drops the fraction, and the number of digits less one is the exponent: 2371.5
    // gives "2371" and so 3. Below 1 the text is "0" and the result would be 0 instead of a
    // negative exponent.
    const mpz_class whole = v.get_num() / v.get_den();
    return static_cast<long>(whole.get_str().size()) - 1;
}

// n must not be negative, because the cast would turn it into a huge exponent. Callers with a
// negative place pass -t and divide instead of multiplying.
mpz_class TenTo(long n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(n));
    return p;
}

// v rounded half up at the decimal place 10^t, exactly.
mpq_class RoundAt(const mpq_class& v, long t) {
    // Both arms are wrapped in mpq_class because GMP's operators return expression types that
    // differ between division and multiplication, and the conditional needs one common type.
    const mpq_class scaled = t >= 0 ? mpq_class(v / TenTo(t)) : mpq_class(v * TenTo(-t));
    const mpz_class q = (2 * scaled.get_num() + scaled.get_den()) / (2 * scaled.get_den());
    return t >= 0 ? mpq_class(q * TenTo(t)) : mpq_class(q, TenTo(-t));
}

// The place to round at is counted down from the leading digit. For 2.129E+12 and one digit it is
// 12 - 1 + 1 = 12, which gives 2E+12.
mpq_class RoundSignificant(const mpq_class& v, int digits) { return RoundAt(v, Lead(v) - digits + 1); }

// Nearest double to an exact decimal: through its text, as a reader of the table would write it.
double ToDouble(const mpq_class& v) {
    // Finds the fewest decimals that hold the value exactly: 2.12 is 53/25, 25 divides 100, so
    // scale is 2, digits is 212 and the text is "212e-2". The loop ends only for denominators made
    // of twos and fives, which holds for values built from Decimal() by multiplying, adding and
    // rounding.
    long scale = 0;
    while (TenTo(scale) % v.get_den() != 0) ++scale;  // the denominator divides a power of ten
    const mpz_class digits = v.get_num() * TenTo(scale) / v.get_den();
    // Parsing the decimal text gives the nearest double in one rounding. GMP's own conversion to
    // double cuts off instead and could land on the neighbour below.
    return std::stod(digits.get_str() + "e-" + std::to_string(scale));
}

mpq_class Decimal(const char* text) {  // "1.0675", "2E+29"
    std::string s(text);
    // Example "1.0675": no exponent, four decimals, so s becomes "10675", exp becomes -4, and the
    // result is 10675/10000, reduced to 427/400.
    long exp = 0;
    if (auto e = s.find_first_of("eE"); e != std::string::npos) {
        exp = std::stol(s.substr(e + 1));
        s = s.substr(0, e);
    }
    long frac = 0;
    if (auto dot = s.find('.'); dot != std::string::npos) {
        frac = static_cast<long>(s.size() - dot - 1);
        s.erase(dot, 1);
    }
    // The text must not start with 0, since mpz_class then reads the digits as octal. The
    // constants in use start with another digit.
    mpq_class v(mpz_class(s), 1);
    exp -= frac;
    if (exp >= 0) v *= TenTo(exp);
    else v /= TenTo(-exp);
    v.canonicalize();
    return v;
}

// One price curve: the price at index i is c0 times f to the power i, then rounded. Both numbers
// are text because a double cannot hold 1.0675 exactly, and the error would grow over 2000 steps.
struct LevelCurve {
    const char* c0;
    const char* f;
    enum { Money, OneDigit, ThreeDigits } rounding;
};

const LevelCurve kLevelCurves[C::lineCount] = {
    {"2", "1.06", LevelCurve::Money},        {"100", "1.0635", LevelCurve::Money},
    {"500", "1.067", LevelCurve::Money},     {"10000", "1.0675", LevelCurve::Money},
    {"100000", "1.075", LevelCurve::Money},  {"2000000000", "1.0635", LevelCurve::Money},
    {"2E+12", "1.0645", LevelCurve::OneDigit}, {"2E+16", "1.0655", LevelCurve::OneDigit},
    {"2E+20", "1.0665", LevelCurve::OneDigit}, {"2E+24", "1.0675", LevelCurve::ThreeDigits},
    {"2E+29", "1.0675", LevelCurve::Money},
};

mpq_class LevelRule(const LevelCurve& c, const mpq_class& v) {
    switch (c.rounding) {
        case LevelCurve::OneDigit: return RoundSignificant(v, 1);
        case LevelCurve::ThreeDigits: return RoundSignificant(v, 3);
        case LevelCurve::Money: break;
    }
    if (v < 100) return RoundAt(v, -2);
    if (v < mpq_class(TenTo(11))) return RoundAt(v, 0);
    return RoundSignificant(v, 6);
}

// ---- sizes and sets ----

TEST(ProductLineConfig, TablesHaveTheirSizes) {
    EXPECT_EQ(C::productLineBaseCoinArr().size(), 11u);
    EXPECT_EQ(C::productLineLevelUpCoinArr().size(), 11u);
    EXPECT_EQ(C::productLineBaseCoinArr()[10].size(), 2000u);
    EXPECT_EQ(C::productLineLevelUpCoinArr()[10].size(), 2000u);
    EXPECT_EQ(C::productLineSkinNames().size(), 2u);
    EXPECT_EQ(C::productLineSkinNames()[1].size(), 10u);
    EXPECT_EQ(C::productLineSkinNames()[1][9].size(), 11u);
    EXPECT_EQ(C::productLineSkinDetails()[1][9].size(), 11u);
    EXPECT_EQ(C::nameOfLines().size(), 2u);
    EXPECT_EQ(C::nameOfLines()[1].size(), 11u);
    EXPECT_EQ(C::lv2SkinIndexArr.size(), 9u);
    EXPECT_EQ(C::lv2SkinIndexArrSpecial.size(), 6u);
    EXPECT_EQ(C::targetLvReward.size(), 11u);
    // Fatal, because the loop below indexes all eleven rows.
    ASSERT_EQ(C::lines().size(), 11u);
    for (int line = 0; line < 11; ++line) {
        SCOPED_TRACE(line);
        const ProductLineStaticCeil& row = C::lines()[static_cast<size_t>(line)];
        const bool special = C::IsSpecialLine(line);
        // The court's list runs on to units it can never have; the cap of 6 stops it at unit 6.
        EXPECT_EQ(row.lineAddCost.size(), special && line != 10 ? 5u : 8u);
        // The first unit comes with the line, so a list of n prices serves n + 1 units: 8 prices
        // for a cap of 9, 5 for a cap of 6.
        EXPECT_GE(row.lineAddCost.size() + 1, static_cast<size_t>(C::maxLineNumArr[static_cast<size_t>(line)]));
        EXPECT_EQ(row.restTime.size(), special ? 101u : 0u);
        // Time levels run from 0 to 100, hence 101 entries. Level 0 is the starting state and has
        // no price, so the cost list is one shorter.
        EXPECT_EQ(row.baseTime.size(), 101u);
        EXPECT_EQ(row.timeUpgradeCost.size(), 100u);
        EXPECT_EQ(row.nameOfLine, C::nameOfLines()[0][static_cast<size_t>(line)]);
        EXPECT_EQ(C::GetLimitNumOfLine(line), special ? 6 : 9);
    }
}

TEST(ProductLineConfig, SpecialLinesAreTwoFiveEightAndTen) {
    std::set<int> special;
    // Starts at -1 and ends at 11 to show that numbers outside the table are answered with false
    // and do not throw.
    for (int line = -1; line <= 11; ++line)
        if (C::IsSpecialLine(line)) special.insert(line);
    EXPECT_EQ(special, (std::set<int>{2, 5, 8, 10}));
}

// ---- level prices ----

TEST(ProductLineConfig, LevelPricesAtKnownPoints) {
    // i is the index in the price array, so i 1998 is the price of the highest level, 1999. Both
    // sides are the same decimal read as a double, which makes == fit.
    struct Row { int line, i; double value; };
    const Row rows[] = {
        {0, 1, 2.12}, {0, 24, 8.1}, {0, 1998, 7.28029E+50},
        {1, 1, 106}, {1, 24, 438}, {1, 1998, 2.63945E+55},
        {2, 1, 534}, {2, 24, 2371}, {2, 1998, 9.3644E+58},
        {3, 1, 10675}, {3, 24, 47954}, {3, 1998, 4.77564E+60},
        {4, 1, 107500}, {4, 2, 115563}, {4, 1998, 5.6769E+67},
        {5, 1, 2127000000}, {5, 24, 8764554732}, {5, 1998, 5.2789E+62},
        {6, 1, 2E+12}, {6, 24, 9E+12}, {6, 1998, 3E+66},
        {7, 24, 9E+16}, {7, 1998, 2E+71},
        {8, 24, 9E+20}, {8, 1998, 1E+76},
        {9, 1, 2.14E+24}, {9, 24, 9.59E+24}, {9, 1998, 9.55E+80},
        {10, 1, 2.135E+29}, {10, 24, 9.5909E+29}, {10, 1998, 9.55128E+85},
        // the starting prices
        {0, 0, 2}, {1, 0, 100}, {5, 0, 2000000000}, {10, 0, 2E+29},
    };
    for (const Row& r : rows)
        EXPECT_EQ(C::productLineLevelUpCoinArr()[static_cast<size_t>(r.line)][static_cast<size_t>(r.i)], r.value)
            << "line " << r.line << ", i " << r.i;
}

// Every stored price is the exactly computed, half-up rounded curve, except the hand-tuned ones.
TEST(ProductLineConfig, LevelPricesFollowTheExactCurveExceptTheTunedOnes) {
    // Keyed by line and price index, with the price expected in the table.
    const std::map<std::pair<int, int>, double> tuned = {
        {{5, 30}, 12681038550}, {{5, 31}, 13486284498}, {{5, 32}, 14342663564}, {{5, 33}, 15253422700},
        {{5, 35}, 17252112997}, {{5, 38}, 20751752388}, {{5, 42}, 26546346188}, {{5, 43}, 28232039171},
        {{5, 44}, 30024773658}, {{5, 48}, 38408709821}, {{5, 49}, 40847662895}, {{5, 51}, 46200024071},
        {{5, 52}, 49133725600}, {{5, 54}, 55571828216}, {{5, 55}, 59100639308}, {{5, 56}, 62853529904},
        {{5, 57}, 66844729053}, {{5, 58}, 71089369348}, {{5, 63}, 96714620652}, {{9, 415}, 1.19E+36},
        {{9, 456}, 1.73E+37},   {{9, 463}, 2.73E+37},   {{9, 732}, 1.17E+45},   {{9, 737}, 1.62E+45},
        {{9, 897}, 5.59E+49},   {{9, 933}, 5.87E+50},   {{9, 1467}, 8.26E+65},  {{9, 1604}, 6.36E+69},
        {{9, 1681}, 9.72E+71},
    };
    // Collects every price that differs from the rule, so the final comparison also fails when a
    // listed price has gone back to the plain curve.
    std::set<std::pair<int, int>> differing;
    for (int line = 0; line < 11; ++line) {
        const LevelCurve& c = kLevelCurves[line];
        const mpq_class f = Decimal(c.f);
        mpq_class v = Decimal(c.c0);
        // v is multiplied as an exact fraction and never rounded between steps. Only the copy
        // handed to LevelRule() is rounded, so no error carries over to later levels.
        for (int i = 0; i < 2000; ++i, v *= f) {
            const double stored = C::productLineLevelUpCoinArr()[static_cast<size_t>(line)][static_cast<size_t>(i)];
            const double rule = ToDouble(LevelRule(c, v));
            if (stored == rule) continue;
            differing.insert({line, i});
            auto t = tuned.find({line, i});
            if (t == tuned.end()) {
                // Not fatal, so one run reports every unexpected price.
                ADD_FAILURE() << "line " << line << ", i " << i << ": " << stored << " instead of " << rule;
                continue;
            }
            EXPECT_EQ(stored, t->second);
            EXPECT_EQ(stored < rule, line == 5) << "line 5 is tuned down, line 9 up; i " << i;
        }
    }
    std::set<std::pair<int, int>> expected;
    for (const auto& [key, value] : tuned) expected.insert(key);
    EXPECT_EQ(differing, expected);
}

TEST(ProductLineConfig, LevelPriceLookupIsThePriceOfReachingTheLevel) {
    // The level is the one being bought, so level 1 costs the array's entry 0.
    EXPECT_EQ(C::GetCostForUpgradeLineLvOfLine(0, 1), 2);
    EXPECT_EQ(C::GetCostForUpgradeLineLvOfLine(0, 2), 2.12);
    EXPECT_EQ(C::GetCostForUpgradeLineLvOfLine(10, 1999), 9.55128E+85);
    // Lookups without a price answer 0 instead of throwing. Level 2000 is among them although the
    // array has an entry at index 1999, because 1999 is the highest level.
    for (auto [line, lv] : {std::pair{0, 0}, {0, -1}, {0, 2000}, {11, 5}})
        EXPECT_EQ(C::GetCostForUpgradeLineLvOfLine(line, lv), 0) << line << ", " << lv;
}

// ---- base income ----

TEST(ProductLineConfig, BaseIncomeStartsAndEndsAsListed) {
    // Here lv is the level itself, not shifted as in the price arrays, so lv 0 is the income of a
    // line just built.
    struct Row { int line, lv; double value; };
    const Row rows[] = {
        {0, 0, 60},          {0, 1999, 12054},      {1, 1999, 72000},       {2, 1999, 194000},
        {3, 1999, 858632},   {4, 1999, 39270816},   {5, 1999, 9.27769E+11}, {6, 1999, 8E+14},
        {7, 1999, 9E+16},    {8, 1999, 3.94946E+18}, {9, 1999, 1E+21},      {10, 1999, 1.90667E+23},
        {5, 0, 2571600000},  {6, 0, 2E+12},         {7, 0, 2E+14},          {8, 0, 8.57143E+15},
        {9, 0, 2E+18},       {10, 0, 2.85714E+20},  {8, 4, 1.64571E+16},    {10, 5, 7.61905E+20},
    };
    for (const Row& r : rows) EXPECT_EQ(C::GetBaseRewardOfLine(r.line, r.lv), r.value) << r.line << ", " << r.lv;
}

TEST(ProductLineConfig, BaseIncomeFollowsItsLinearRule) {
    struct Rule { const char* b0; const char* d; int digits; };  // digits 0: whole numbers
    const Rule rules[C::lineCount] = {
        {"60", "6", 0},        {"36", "36", 0},           {"97", "97", 0},     {"3060", "428", 0},
        {"122400", "19584", 0}, {"2571600000", "462830000", 6}, {"2E+12", "4E+11", 1},
        {"2E+14", "4.4E+13", 1}, {"8.57143E+15", "1.97143E+15", 6}, {"2E+18", "4.8E+17", 1},
        {"2.85714E+20", "9.5238E+19", 6},
    };
    for (int line = 0; line < 11; ++line) {
        const mpq_class b0 = Decimal(rules[line].b0), d = Decimal(rules[line].d);
        const bool approximate = line == 8 || line == 10;
        int worst = 0;
        for (int L = 0; L < 2000; ++L) {
            const mpq_class exact = b0 + d * L;
            const int digits = rules[line].digits;
            const mpq_class rule = digits == 0 ? exact
                                   : digits == 6 && exact < mpq_class(TenTo(11)) ? RoundAt(exact, 0)
                                                                               : RoundSignificant(exact, digits);
            const double stored = C::GetBaseRewardOfLine(line, L);
            if (!approximate) {
                // Fatal, so a wrong constant stops at the first level instead of reporting up to
                // 2000 of them.
                ASSERT_EQ(stored, ToDouble(rule)) << "line " << line << ", L " << L;
                continue;
            }
            // One unit of the sixth digit at most, in either direction.
            const double unit = std::pow(10.0, static_cast<double>(Lead(rule) - 5));
            // Measured in units of the sixth digit. For 1.64572E+16 the leading exponent is 16 and
            // the unit 1E+11, so the stored 1.64571E+16 is off by 1.
            const double off = std::fabs(stored - ToDouble(rule)) / unit;
            // The small margin covers the rounding of the subtraction and division in doubles.
            ASSERT_LE(off, 1.0 + 1e-9) << "line " << line << ", L " << L;
            worst = std::max(worst, static_cast<int>(std::lround(off)));
        }
        if (approximate) {
            // A worst distance of 0 would mean the table follows the plain rule after all and the
            // line belongs with the exactly compared ones.
            EXPECT_EQ(worst, 1) << "line " << line << " is not the plain rule";
        }
    }
}

// ---- time levels ----

TEST(ProductLineConfig, TimeUpgradePricesAtKnownPoints) {
    // i is the index in timeUpgradeCost, so i 98 belongs to time level 99.
    struct Row { int line, i; double value; };
    const Row rows[] = {
        {0, 0, 100}, {0, 1, 180}, {0, 2, 324}, {0, 3, 583.2}, {0, 4, 1049.76}, {0, 5, 1889.568},
        {0, 6, 3401.2224}, {0, 8, 11019.96058}, {0, 36, 1.55E+11},
        {9, 0, 1E+11}, {9, 1, 2E+11}, {9, 2, 3E+11}, {9, 3, 6E+11}, {9, 4, 1E+12}, {9, 5, 2E+12},
        {9, 6, 3E+12}, {9, 7, 6E+12},
        {0, 98, 1.04E+27}, {1, 98, 1.03922E+28}, {2, 98, 2.59804E+28}, {3, 98, 1.03922E+30},
        {4, 98, 5.19608E+30}, {5, 98, 1.03922E+31}, {6, 98, 1.03922E+32}, {7, 98, 1.03922E+33},
        {8, 98, 3.16913E+39}, {9, 98, 1E+36}, {10, 98, 1.03922E+38},
    };
    for (const Row& r : rows)
        EXPECT_EQ(C::lines()[static_cast<size_t>(r.line)].timeUpgradeCost[static_cast<size_t>(r.i)], r.value)
            << "line " << r.line << ", i " << r.i;
}

TEST(ProductLineConfig, TimeUpgradePricesStayCloseToTheirCurve) {
    const char* c0[C::lineCount] = {"100",   "1000",     "2500",        "100000", "500000",        "1000000",
                                    "1E+7", "100000000", "10000000000", "1E+11",  "10000000000000"};
    for (int line = 0; line < 11; ++line) {
        const mpq_class f = Decimal(line == 8 ? "2" : "1.8");
        mpq_class v = Decimal(c0[line]);
        for (int i = 0; i < 100; ++i, v *= f) {
            // The double is converted exactly, with its binary error: 583.2 becomes the nearest
            // binary fraction, not 5832/10.
            const mpq_class stored(C::lines()[static_cast<size_t>(line)].timeUpgradeCost[static_cast<size_t>(i)]);
            const mpq_class off = abs(stored - v);
            // Line 9 keeps one digit: off by at most half its unit; the others by at most 0.5 %.
            const mpq_class allowed = line == 9 ? mpq_class(TenTo(Lead(v)) / 2) : mpq_class(v * mpq_class(1, 200));
            // One part in a million is added so that the binary error of a stored price cannot
            // fail one lying right at the limit.
            EXPECT_LE(off, allowed * mpq_class(1000001, 1000000)) << "line " << line << ", i " << i;
        }
    }
}

TEST(ProductLineConfig, TimeUpgradeLookupIsThePriceOfReachingTheTimeLevel) {
    EXPECT_EQ(C::GetCostForUpgradeTimeLvOfLine(0, 1), 100);
    EXPECT_EQ(C::GetCostForUpgradeTimeLvOfLine(0, 99), 1.04E+27);
    // Time level 100 answers 0 here even though the cycle time tables reach level 100.
    for (auto [line, lv] : {std::pair{0, 100}, {0, 0}, {5, -1}, {11, 1}})
        EXPECT_EQ(C::GetCostForUpgradeTimeLvOfLine(line, lv), 0) << line << ", " << lv;
}

TEST(ProductLineConfig, CycleTimesByTimeLevel) {
    struct Row { int line, lv; float work, rest; };
    const Row rows[] = {
        {0, 0, 12.0f, 0}, {0, 1, 11.4f, 0}, {0, 100, 3.0f, 0},
        {1, 0, 30.0f, 0}, {1, 50, 11.9f, 0}, {1, 100, 7.5f, 0},
        {3, 1, 29.7f, 0}, {3, 100, 7.5f, 0},
        {2, 0, 40.0f, 20.0f}, {5, 1, 38.1f, 19.0f}, {8, 50, 15.9f, 7.9f}, {10, 100, 10.0f, 5.0f},
    };
    for (const Row& r : rows) {
        // The expected numbers are float literals, because 11.4f and the double 11.4 are not
        // equal.
        EXPECT_EQ(C::GetBaseTimeAccordingTimeLv(r.line, r.lv), r.work) << r.line << ", " << r.lv;
        // Ordinary lines have no rest table, and the lookup gives 0 for them.
        EXPECT_EQ(C::GetCoolTimeAccordingTimeLv(r.line, r.lv), r.rest) << r.line << ", " << r.lv;
    }
    // Lines share their tables.
    for (int line : {4, 6, 7, 9}) EXPECT_EQ(C::lines()[static_cast<size_t>(line)].baseTime, C::lines()[1].baseTime);
    for (int line : {5, 8, 10}) {
        EXPECT_EQ(C::lines()[static_cast<size_t>(line)].baseTime, C::lines()[2].baseTime);
        EXPECT_EQ(C::lines()[static_cast<size_t>(line)].restTime, C::lines()[2].restTime);
    }
    // Unlike the work time, which throws for a line outside the table, the rest time answers 0.
    EXPECT_EQ(C::GetCoolTimeAccordingTimeLv(11, 0), 0.0f);
    // Every cycle gets shorter (or stays) as the time level rises.
    for (int line = 0; line < 11; ++line)
        for (int lv = 1; lv <= 100; ++lv)
            ASSERT_LE(C::GetBaseTimeAccordingTimeLv(line, lv), C::GetBaseTimeAccordingTimeLv(line, lv - 1));
}

// ---- units ----

TEST(ProductLineConfig, UnitPricesAndCaps) {
    // The second argument is the number of the unit being bought. Unit 2 is the first with a
    // price; asking for unit 1 or 0 gives 0.
    EXPECT_EQ(C::GetCostForAddNumOfLine(0, 2), 1000);
    EXPECT_EQ(C::GetCostForAddNumOfLine(0, 9), 5E+23);
    EXPECT_EQ(C::GetCostForAddNumOfLine(4, 8), 1.56E+27);
    EXPECT_EQ(C::GetCostForAddNumOfLine(2, 6), 1E+19);
    EXPECT_EQ(C::GetCostForAddNumOfLine(5, 6), 1.1E+31);
    EXPECT_EQ(C::GetCostForAddNumOfLine(10, 2), 1.1E+40);
    EXPECT_EQ(C::GetCostForAddNumOfLine(10, 6), 1.86E+44);
    EXPECT_EQ(C::GetCostForAddNumOfLine(9, 9), 9.5E+45);
    for (auto [line, num] : {std::pair{0, 10}, {2, 7}, {10, 7}, {10, 9}, {0, 1}, {0, 0}, {11, 2}, {-1, 2}})
        EXPECT_EQ(C::GetCostForAddNumOfLine(line, num), 0) << line << ", " << num;
}

TEST(ProductLineConfig, UnitsAllowedByDisplayedLevel) {
    // base is the number of units allowed from the start, and each displayed level in steps allows
    // one more. Base plus the number of steps gives the cap: 3 + 6 = 9, 1 + 8 = 9, 3 + 3 = 6 and 1
    // + 5 = 6.
    struct Group { std::vector<int> lines; int base; std::vector<int> steps; };
    const Group groups[] = {
        {{0, 1, 4}, 3, {25, 75, 150, 400, 800, 1500}},
        {{3, 6, 7, 9}, 1, {50, 100, 200, 300, 400, 500, 800, 1500}},
        {{2, 5, 8}, 3, {25, 75, 400}},
        {{10}, 1, {25, 75, 150, 800, 1500}},
    };
    for (const Group& g : groups)
        for (int line : g.lines) {
            SCOPED_TRACE(line);
            EXPECT_EQ(C::GetLimitNumOfCurLineLv(line, 0), g.base);
            EXPECT_EQ(C::GetNextTargetLvForAddNumOfLine(line, 0), g.steps[0] - 1);
            for (size_t k = 0; k < g.steps.size(); ++k) {
                const int shown = g.steps[k];
                // The stored level is the displayed one less 1, so shown - 2 is the last level
                // before the step and shown - 1 the first with the new unit.
                EXPECT_EQ(C::GetLimitNumOfCurLineLv(line, shown - 2), g.base + static_cast<int>(k)) << shown;
                EXPECT_EQ(C::GetLimitNumOfCurLineLv(line, shown - 1), g.base + static_cast<int>(k) + 1) << shown;
                // After the last step there is no further unit to aim for, and the target becomes
                // the highest level, 1999.
                const int next = k + 1 < g.steps.size() ? g.steps[k + 1] - 1 : 1999;
                EXPECT_EQ(C::GetNextTargetLvForAddNumOfLine(line, shown - 1), next) << shown;
            }
            EXPECT_EQ(C::GetLimitNumOfCurLineLv(line, 1999), C::GetLimitNumOfLine(line));
            EXPECT_EQ(C::GetNextTargetLvForAddNumOfLine(line, 1999), 1999);
        }
    EXPECT_EQ(C::GetLimitNumOfCurLineLv(0, 23), 3);  // displayed 24
    EXPECT_EQ(C::GetLimitNumOfCurLineLv(0, 24), 4);  // displayed 25
    // A line outside the table gives 0 units and target -1 here, not an exception.
    EXPECT_EQ(C::GetLimitNumOfCurLineLv(11, 100), 0);
    EXPECT_EQ(C::GetNextTargetLvForAddNumOfLine(11, 100), -1);
}

// ---- milestones ----

TEST(ProductLineConfig, MilestonesAroundALevel) {
    // next is the first milestone above the level and last the latest one already reached, both as
    // stored levels: displayed 25 is 24. Before the first milestone last is 0. Level 1999 is a
    // case of its own, where next stays at 1999 and last is 1500.
    struct Row { int lineLv, next, last; };
    const Row rows[] = {
        {0, 24, 0}, {23, 24, 0}, {24, 49, 24}, {48, 49, 24}, {49, 74, 49},
        {1498, 1499, 1249}, {1499, 1999, 1499}, {1998, 1999, 1499}, {1999, 1999, 1500},
    };
    for (int line = 0; line < 11; ++line)
        for (const Row& r : rows) {
            EXPECT_EQ(C::GetNextTargetLvOfLine(line, r.lineLv), r.next) << line << ", " << r.lineLv;
            EXPECT_EQ(C::GetLastTargetLvOfLine(line, r.lineLv), r.last) << line << ", " << r.lineLv;
        }
}

TEST(ProductLineConfig, MilestoneMultipliers) {
    // The factors of all milestones reached are multiplied together, and the product is 1 before
    // the first, at displayed level 25.
    EXPECT_EQ(C::GetRewardAdditionRatioForLineLv(0, 0), 1.0f);
    EXPECT_EQ(C::GetRewardAdditionRatioForLineLv(0, 23), 1.0f);  // displayed 24
    EXPECT_EQ(C::GetRewardAdditionRatioForLineLv(0, 24), 2.0f);
    EXPECT_EQ(C::GetRewardAdditionRatioForLineLv(0, 99), 120.0f);
    EXPECT_EQ(C::GetRewardAdditionRatioForLineLv(10, 99), 1500.0f);
    // The factors multiply to 9216000 before the last one, which a float still holds exactly; only
    // the step with 44444 rounds, so == can be used.
    EXPECT_EQ(C::GetRewardAdditionRatioForLineLv(4, 999), 120.0f * 4 * 5 * 6 * 8 * 5 * 2 * 2 * 2 * 2 * 44444);
    const float top = C::GetRewardAdditionRatioForLineLv(0, 1999);
    // Compared as a ratio, because floats of this size lie about 1E+9 apart and the expected
    // figure has only five digits.
    EXPECT_NEAR(top / 1.0239e16f, 1.0f, 1e-4f);
}

TEST(ProductLineConfig, MilestoneRowsAsListed) {
    // The factor of the last of the 17 milestones, by line. The levels are the same for all lines;
    // the factors are not.
    const int expectedLast[11] = {10000, 10000, 9999, 9999, 77777, 8888, 777, 666, 99, 3, 8000};
    for (int line = 0; line < 11; ++line) {
        const ProductLineTargetLvConfig& row = C::targetLvReward[static_cast<size_t>(line)];
        EXPECT_EQ(row.targetLv, C::milestoneLevels);
        EXPECT_EQ(row.rewardAdditionTimes[16], expectedLast[line]) << line;
    }
    EXPECT_EQ(C::targetLvReward[8].rewardAdditionTimes[9], 1000);
    EXPECT_EQ(C::targetLvReward[10].rewardAdditionTimes[0], 5);
}

// ---- permanent effects ----

TEST(ProductLineConfig, PermanentEffectPricesAndFactors) {
    // first and last are the prices of levels 0 and 9 of effect 0. Effect 1 has the single level
    // 0, priced cutTime.
    struct Row { int first, last, cutTime; };
    const Row rows[11] = {{5, 140, 100},  {5, 185, 200},  {8, 233, 300},  {10, 280, 400},
                          {25, 340, 500}, {30, 390, 600}, {35, 440, 700}, {40, 490, 800},
                          {45, 540, 900}, {50, 545, 1000}, {55, 550, 1100}};
    for (int line = 0; line < 11; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(C::GetCostForPermernentEffect(line, 0, 0), rows[line].first);
        EXPECT_EQ(C::GetCostForPermernentEffect(line, 0, 9), rows[line].last);
        // A level past the end or below 0 costs 0, while a line outside the table throws, as the
        // last test shows.
        EXPECT_EQ(C::GetCostForPermernentEffect(line, 0, 10), 0);
        EXPECT_EQ(C::GetCostForPermernentEffect(line, 0, -1), 0);
        EXPECT_EQ(C::GetCostForPermernentEffect(line, 1, 0), rows[line].cutTime);
        EXPECT_EQ(C::GetCostForPermernentEffect(line, 1, 1), 0);
        EXPECT_EQ(C::GetMaxLvOfPermernentEffect(line, 0), 9);
        EXPECT_EQ(C::GetMaxLvOfPermernentEffect(line, 1), 0);
        EXPECT_EQ(C::GetCutTimeRatioForPermernentEffect2(line, 0), 50);
        // Level -1 stands for an effect that is not owned: it cuts nothing here and gives the
        // factor 1 below.
        EXPECT_EQ(C::GetCutTimeRatioForPermernentEffect2(line, -1), 0);
    }
    EXPECT_EQ(C::GetRewardAdditionRatioForPermernentEffect1(0, -1), 1.0f);
    // Each level adds 0.02, starting with level 0: level 4 gives 1 + 5 x 0.02 = 1.1 and level 9
    // gives 1.2.
    EXPECT_EQ(C::GetRewardAdditionRatioForPermernentEffect1(0, 0), 1.02f);
    EXPECT_EQ(C::GetRewardAdditionRatioForPermernentEffect1(3, 4), 1.1f);
    EXPECT_EQ(C::GetRewardAdditionRatioForPermernentEffect1(10, 9), 1.2f);
    EXPECT_EQ(C::GetPermernentEffect1Promt(0, -1), 0.0f);
    // The same bonus as a percentage: factor 1.02 reads as 2 and factor 1.2 as 20.
    EXPECT_EQ(C::GetPermernentEffect1Promt(0, 0), 2.0f);
    EXPECT_EQ(C::GetPermernentEffect1Promt(7, 9), 20.0f);
}

TEST(ProductLineConfig, BuildPrices) {
    const double unlock[11] = {0, 10000, 1000000000, 1000000000000, 1E+15, 1E+20,
                               1E+23, 1E+29, 1.5E+32, 1E+36, 5E+41};
    for (int line = 0; line < 11; ++line) EXPECT_EQ(C::lines()[static_cast<size_t>(line)].unlockCoin, unlock[line]);
}

// ---- texts ----

TEST(ProductLineConfig, LineNamesInBothLanguages) {
    // Rows are lines and columns languages, 0 English and 1 Chinese. The tables in the config are
    // indexed the other way round, language first.
    const char* names[11][2] = {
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
    for (int line = 0; line < 11; ++line) {
        EXPECT_EQ(C::GetProductLineName(line, 0), names[line][0]);
        EXPECT_EQ(C::GetProductLineName(line, 1), names[line][1]);
        EXPECT_EQ(C::GetProductLineName(line, 2), names[line][0]) << "no text of its own: English";
    }
}

TEST(ProductLineConfig, SkinIndexByDisplayedLevel) {
    // The first column is the displayed level, so the calls pass one less. Ordinary lines go
    // through ten skins up to level 500; special lines stop at their sixth, reached at 150.
    struct Row { int shown, ordinary, special; };
    const Row rows[] = {
        {1, 0, 0},   {24, 0, 0},  {25, 1, 1},  {49, 1, 1},  {50, 2, 2},   {75, 3, 3},   {100, 4, 4},
        {149, 4, 4}, {150, 5, 5}, {199, 5, 5}, {200, 6, 5}, {300, 7, 5},  {400, 8, 5},  {499, 8, 5},
        {500, 9, 5}, {2000, 9, 5},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(C::GetSkinIndex(0, r.shown - 1), r.ordinary) << r.shown;
        EXPECT_EQ(C::GetSkinIndex(2, r.shown - 1), r.special) << r.shown;
    }
}

TEST(ProductLineConfig, SkinTexts) {
    // Level 249 is displayed as 250 and still shows the skin that begins at 200; level 299 is
    // displayed as 300 and is the first with the next one.
    EXPECT_EQ(C::GetSkinName(3, 249, 0), "Sews hat with a sewing machine");
    EXPECT_EQ(C::GetSkinName(3, 299, 0), "Sews dolls with a sewing machine");
    EXPECT_EQ(C::GetSkinName(3, 299, 1), "缝纫机缝纫棉布玩偶");
    EXPECT_EQ(C::GetSkinName(0, 0, 0), "Plastic basin hand washing");
    EXPECT_EQ(C::GetSkinName(0, 1999, 1), "赛博朋克脚踏洗衣车");
    EXPECT_EQ(C::GetSkinName(10, 1999, 0), "A court with robot trainer");
    EXPECT_EQ(C::GetSkinDetail(0, 24, 0), "A more hands-friendly basin");
    EXPECT_EQ(C::GetSkinDetail(0, 499, 1), "工作环境变得霓虹闪烁，还时不时会播放几首小曲");
    EXPECT_EQ(C::GetSkinDetail(9, 0, 1), "");

    // Every skin a line can show has a name and a detail in both languages (one detail is blank
    // by design); the cells past a special line's six skins stay empty.
    for (int lang = 0; lang < 2; ++lang)
        for (int skin = 0; skin < 10; ++skin)
            for (int line = 0; line < 11; ++line) {
                const auto& name = C::productLineSkinNames()[static_cast<size_t>(lang)][static_cast<size_t>(skin)][static_cast<size_t>(line)];
                const auto& detail = C::productLineSkinDetails()[static_cast<size_t>(lang)][static_cast<size_t>(skin)][static_cast<size_t>(line)];
                // Ordinary lines use all ten skins, special lines only indexes 0 to 5.
                const bool used = !C::IsSpecialLine(line) || skin < 6;
                const bool blankByDesign = lang == 1 && skin == 0 && line == 9;
                // Works both ways: a missing name fails, and so does a text in a cell that no line
                // can show.
                EXPECT_EQ(name.empty(), !used) << lang << ", " << skin << ", " << line;
                EXPECT_EQ(detail.empty(), !used || blankByDesign) << lang << ", " << skin << ", " << line;
            }
}

// ---- misuse ----

TEST(ProductLineConfig, IndexesOutsideTheTablesThrow) {
    EXPECT_THROW(C::GetBaseRewardOfLine(0, 2000), std::out_of_range);
    EXPECT_THROW(C::GetBaseRewardOfLine(11, 0), std::out_of_range);
    EXPECT_THROW(C::GetBaseTimeAccordingTimeLv(0, 101), std::out_of_range);
    EXPECT_THROW(C::GetBaseTimeAccordingTimeLv(-1, 0), std::out_of_range);
    EXPECT_THROW(C::GetProductLineName(11, 0), std::out_of_range);
    EXPECT_THROW(C::GetRewardAdditionRatioForPermernentEffect1(0, 10), std::out_of_range);
    EXPECT_THROW(C::GetCostForPermernentEffect(11, 0, 0), std::out_of_range);
    EXPECT_THROW(C::GetRewardAdditionRatioForLineLv(12, 0), std::out_of_range);
}

}  // namespace
