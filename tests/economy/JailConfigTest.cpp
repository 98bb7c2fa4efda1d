/*
 * Pins the prison's balance tables to literal copies: security levels, renovations and events,
 * with their prices, factors and texts. Each test walks one table by row number, which is also the
 * level or event id used by the game, so a row moved or inserted fails as surely as a changed
 * value. Two tests go further and check values derived from the rows: the running product of the
 * renovation factors and the full price of an event. The tables are only read, so the tests share
 * no state and can run in any order.
 */
#include "economy/JailConfig.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(JailConfigTest, SecurityLevelsGiveIntakeAndNextPrice) {
    struct Row {
        int prisonerRate;
        // Prices are compared for exact equality. That holds even for values such as 1E+28, which
        // a double cannot represent exactly, because equal literals round to the same double.
        double upgradeLvCost;
    };
    // The top level (10) has no next level: price 0.
    const Row expected[] = {{6, 500},    {9, 100000},  {12, 100000000}, {15, 5000000000},
                            {18, 1E+13}, {20, 1E+16},  {21, 1E+22},     {22, 1E+24},
                            {23, 1E+28}, {24, 1E+32},  {25, 0}};
    const auto& rows = JailConfig::lvConfig();
    // Must stop the test on a mismatch: the loop runs over the table's rows and would otherwise
    // index past the end of expected.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t lv = 0; lv < rows.size(); ++lv) {
        SCOPED_TRACE(lv);
        EXPECT_EQ(rows[lv].prisonerRate, expected[lv].prisonerRate);
        EXPECT_EQ(rows[lv].upgradeLvCost, expected[lv].upgradeLvCost);
    }
}

TEST(JailConfigTest, RenovationPricesAndFactors) {
    const double cost[] = {0, 5000000000, 2.5E+17, 1E+27, 1E+32, 1E+39, 0};
    // Each factor belongs to its own stage and is not cumulative. The last row has price 0 and
    // factor 0.
    const int ratio[] = {1, 50, 100, 150, 200, 250, 0};
    const auto& rows = JailConfig::reConstructConfig();
    ASSERT_EQ(rows.size(), 7u);
    for (size_t lv = 0; lv < rows.size(); ++lv) {
        SCOPED_TRACE(lv);
        EXPECT_EQ(rows[lv].reConstructCost, cost[lv]);
        EXPECT_EQ(rows[lv].rewardAdditionRatio, ratio[lv]);
    }
}

// The income factor of a renovation level multiplies the stages' factors up to it, in single precision.
TEST(JailConfigTest, RenovationFactorsMultiplyToTheShippedFactors) {
    // Traced: 1 * 50 = 50, * 100 = 5000, * 150 = 750000, * 200 = 1.5E+8, * 250 = 3.75E+10. The
    // last has no exact float, but both of its factors do, so the product is rounded once, to the
    // same float as the literal.
    const float expected[] = {1.0f, 50.0f, 5000.0f, 750000.0f, 1.5E+8f, 3.75E+10f};
    const auto& rows = JailConfig::reConstructConfig();
    float product = 1.0f;
    // Ends at level 5, because the factor 0 of row 6 would turn the product into 0.
    for (int lv = 0; lv <= 5; ++lv) {
        product *= static_cast<float>(rows[lv].rewardAdditionRatio);
        EXPECT_EQ(product, expected[lv]) << "level " << lv;
    }
}

TEST(JailConfigTest, RenovationTexts) {
    struct Texts {
        const char* titleEn;
        const char* titleCn;
        // The two detail texts may be null, which means that the wording is not pinned for that
        // row.
        const char* detailEn;
        const char* detailCn;
    };
    const Texts expected[] = {
        {"Default", "默认", "Normal basic amenities, but it is sufficient to maintain the operation of the prison",
         "普通的基础设施，但是能维持监狱正常运转"},
        {"Beginner Prison", "初级监狱",
         "Better basic amenities, more production line can be built, hence increase the generation of income",
         "较好的基础设施，可建设更多生产线，生产收益提升"},
        {"Intermediate Prison", "中级监狱",
         "Middle-class basic amenities, more production line can be built, hence increase the generation of "
         "income more",
         "中等的基础设施，可建设更多生产线，生产收益较多提升"},
        {"Advanced Prison", "高级监狱",
         "Advanced basic amenities, more production line can be built, hence increase the generation of income "
         "by a huge margin",
         "高级的基础设施，可建设大部分生产线，生产收益大幅提升"},
        {"Technology Prison", "科技监狱",
         "After going through a technology overhaul, the production income of the prison has greatly increase",
         "经过科技改造的监狱，生产收益巨幅提升"},
        {"Commercial Prison", "集团监狱", nullptr, nullptr},
        {"Hide", "隐藏", "A prison that is renovated by the current renowned architect",
         "经过现代杰出工程师改造的监狱"},
    };
    const auto& rows = JailConfig::reConstructConfig();
    for (size_t lv = 0; lv < rows.size(); ++lv) {
        SCOPED_TRACE(lv);
        // Index 0 holds the English text and index 1 the Chinese one; swapping them would show
        // players the wrong language.
        EXPECT_EQ(rows[lv].title[0], expected[lv].titleEn);
        EXPECT_EQ(rows[lv].title[1], expected[lv].titleCn);
        // Without pinned wording the row must still have some text in both languages.
        if (expected[lv].detailEn) {
            EXPECT_EQ(rows[lv].detail[0], expected[lv].detailEn);
            EXPECT_EQ(rows[lv].detail[1], expected[lv].detailCn);
        } else {
            EXPECT_FALSE(rows[lv].detail[0].empty());
            EXPECT_FALSE(rows[lv].detail[1].empty());
        }
    }
}

// The row number is the id passed to DoAJailActivity and saved as jailAcId, so the order of the
// rows is part of the save format.
TEST(JailConfigTest, PrisonEventsAndTheirPrices) {
    struct Row {
        const char* en;
        const char* cn;
        int costPerSec, totalTime, promoteRatio;
        // Not a column of the table but the cost of the whole event, derived from the two columns
        // before promoteRatio.
        std::int64_t price;
    };
    const Row expected[] = {
        {"Sumptuous Luncheon", "豪华午餐", 50, 30, 20, 90000},
        {"Sauna", "蒸桑拿", 120, 60, 30, 432000},
        {"Prison Basketball League", "监狱篮球联赛", 250, 120, 40, 1800000},
        {"Church Event", "教会活动", 1000, 240, 50, 14400000},
    };
    const auto& rows = JailConfig::activitiesConfig();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t id = 0; id < rows.size(); ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(rows[id].name[0], expected[id].en);
        EXPECT_EQ(rows[id].name[1], expected[id].cn);
        EXPECT_EQ(rows[id].costPerSec, expected[id].costPerSec);
        EXPECT_EQ(rows[id].totalTime, expected[id].totalTime);
        EXPECT_EQ(rows[id].promoteRatio, expected[id].promoteRatio);
        // The time is in minutes and the cost per second, hence the 60: 50 * 30 * 60 = 90000 for
        // the first row. Widening the first factor makes the whole product 64-bit, so dearer or
        // longer events cannot overflow an int.
        EXPECT_EQ(std::int64_t{rows[id].costPerSec} * rows[id].totalTime * 60, expected[id].price);
    }
}

}  // namespace
