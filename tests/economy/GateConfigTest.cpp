#include "economy/GateConfig.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const auto& Gates() { return GateConfig::gates(); }

TEST(GateConfigTest, BuildPrices) {
    const double expected[] = {0, 10000, 250000, 50000000000, 100000000000, 10000000000000};
    ASSERT_EQ(Gates().size(), 6u);
    for (size_t g = 0; g < 6; ++g) EXPECT_EQ(Gates()[g].buildCost, expected[g]) << "gate " << g;
}

// Exact value of a rate in tenths of a prisoner per minute.
int TenthsP(int L) { return L <= 42 ? 58 + L : 100 + 2 * (L - 42); }
int TenthsQ(int L) { return 100 + L; }

// The float nearest to an exact rational: no other float lies closer.
void ExpectNearestFloat(float f, const mpq_class& exact) {
    const mpq_class err = abs(mpq_class(f) - exact);
    EXPECT_LE(err, abs(mpq_class(std::nextafter(f, 100.0f)) - exact));
    EXPECT_LE(err, abs(mpq_class(std::nextafter(f, 0.0f)) - exact));
}

TEST(GateConfigTest, RatesAreTheNearestFloatsOfTheirRule) {
    for (int L = 0; L < 50; ++L) {
        SCOPED_TRACE(L);
        for (int g = 0; g < 6; ++g) {
            const int tenths = g < 2 ? TenthsP(L) : TenthsQ(L);
            const float rate = Gates()[g].prisonerRate[L];
            ExpectNearestFloat(rate, mpq_class(tenths, 10));
            EXPECT_EQ(rate, static_cast<float>(tenths) / 10.0f);  // correctly rounded division agrees
        }
    }
}

TEST(GateConfigTest, RatesAtTheTellingLevels) {
    struct Case {
        int gate, level;
        float rate;
    };
    const Case cases[] = {
        {0, 0, 5.8f},   {1, 0, 5.8f},   {0, 42, 10.0f}, {0, 43, 10.2f}, {1, 49, 11.4f},
        {2, 0, 10.0f},  {3, 0, 10.0f},  {4, 0, 10.0f},  {5, 0, 10.0f},  {2, 49, 14.9f},
        {5, 49, 14.9f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gates()[c.gate].prisonerRate[c.level], c.rate) << "gate " << c.gate << " level " << c.level;
    // Time per prisoner of a new check point: 60 / 5.8, about 10.34 s.
    EXPECT_NEAR(60.0f / Gates()[0].prisonerRate[0], 10.34f, 0.005f);
}

TEST(GateConfigTest, UpgradePricesAtTheTellingLevels) {
    struct Case {
        int gate, level;
        double cost;
    };
    const Case cases[] = {
        {0, 0, 5},           {0, 2, 12.8},          {0, 48, 31385508677}, {1, 0, 5},
        {1, 48, 31385508677}, {2, 0, 15},           {2, 1, 32.85},        {2, 28, 51112423621},
        {2, 29, 1.12E+11},   {2, 48, 3.29E+17},     {3, 0, 250},          {3, 1, 552.5},
        {3, 48, 8.49E+18},   {4, 0, 1200},          {4, 46, 1.26E+19},    {4, 47, 2.54E+18},
        {4, 48, 5.66E+18},   {5, 0, 2500},          {5, 44, 7.83E+18},    {5, 45, 1.76E+19},
        {5, 48, 1.76E+19},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gates()[c.gate].upgradeGateCost[c.level], c.cost) << "gate " << c.gate << " level " << c.level;
    // 49 steps take a check point from level 0 to 49; there is no step from 49.
    EXPECT_EQ(Gates()[0].upgradeGateCost.size(), 49u);
}

// Each price list grows by a nearly fixed factor; a mistyped price breaks the pattern. The only
// breaks are the shipped tails: the last two prices of gate 4 repeat the two before 1.26E+19, and
// the last four of gate 5 are equal.
TEST(GateConfigTest, PriceListsGrowByTheirFactor) {
    const double factor[] = {1.6, 1.6, 2.19, 2.21, 2.23, 2.25};
    for (int g = 0; g < 6; ++g) {
        const auto& cost = Gates()[g].upgradeGateCost;
        for (int L = 0; L + 1 < 49; ++L) {
            if ((g == 4 && L == 46) || (g == 5 && L >= 45)) continue;
            EXPECT_NEAR(cost[L + 1] / cost[L] / factor[g], 1.0, 0.01) << "gate " << g << " level " << L;
        }
    }
    const auto& d = Gates()[4].upgradeGateCost;
    EXPECT_EQ(d[47], d[44]);
    EXPECT_EQ(d[48], d[45]);
    const auto& e = Gates()[5].upgradeGateCost;
    for (int L = 46; L < 49; ++L) EXPECT_EQ(e[L], e[45]);
}

TEST(GateConfigTest, FirstTwoCheckPointsShareTheirLists) {
    EXPECT_EQ(Gates()[0].upgradeGateCost, Gates()[1].upgradeGateCost);
    EXPECT_EQ(Gates()[0].prisonerRate, Gates()[1].prisonerRate);
    for (int g = 3; g < 6; ++g) EXPECT_EQ(Gates()[g].prisonerRate, Gates()[2].prisonerRate);
}

}  // namespace
