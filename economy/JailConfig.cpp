/*
 * Holds the balance numbers and bilingual texts for security levels, renovations and prison
 * events. Each accessor builds its rows through the small constructors on its first call, then
 * returns a reference to that same array, which lives until the program exits. A row's position is
 * its level, stage or event number, so inserting or reordering rows changes what existing numbers
 * mean.
 */
#include "economy/JailConfig.h"

#include <utility>

JailLvConfig::JailLvConfig(int prisonerRate, double upgradeLvCost)
    : prisonerRate(prisonerRate), upgradeLvCost(upgradeLvCost) {}

// The texts arrive by value and are moved into the members; inside the parentheses, title and
// detail mean the parameters, not the members.
JailReConstructConfig::JailReConstructConfig(double reConstructCost, int rewardAdditionRatio,
                                             std::array<std::string, 2> title, std::array<std::string, 2> detail)
    : reConstructCost(reConstructCost),
      rewardAdditionRatio(rewardAdditionRatio),
      title(std::move(title)),
      detail(std::move(detail)) {}

JailActivityConfig::JailActivityConfig(std::array<std::string, 2> name, int costPerSec, int totalTime,
                                       int promoteRatio)
    : name(std::move(name)), costPerSec(costPerSec), totalTime(totalTime), promoteRatio(promoteRatio) {}

// A row pairs a level's intake with the price of leaving it: at level 0 the cars bring 6 per
// minute, and 500 buys level 1 with 9. The last row's 0 marks the end, not a free upgrade, so
// check for the top level before using the price.
const std::array<JailLvConfig, 11>& JailConfig::lvConfig() {
    static const std::array<JailLvConfig, 11> rows{
        JailLvConfig(6, 500),
        JailLvConfig(9, 100000),
        JailLvConfig(12, 100000000),
        JailLvConfig(15, 5000000000),
        JailLvConfig(18, 10000000000000),
        JailLvConfig(20, 1E+16),
        JailLvConfig(21, 1E+22),
        JailLvConfig(22, 1E+24),
        JailLvConfig(23, 1E+28),
        JailLvConfig(24, 1E+32),
        JailLvConfig(25, 0),
    };
    return rows;
}

// Unlike the security levels, a row holds the price of entering its own stage: going from stage 0
// to 1 costs row 1's 5000000000. Factors multiply, so stage 2 gives 1 x 50 x 100 = 5000. Keep row
// 6 out of that product, since its factor 0 would wipe out the income.
const std::array<JailReConstructConfig, 7>& JailConfig::reConstructConfig() {
    static const std::array<JailReConstructConfig, 7> rows{
        JailReConstructConfig(
            0, 1, {"Default", "默认"},
            {"Normal basic amenities, but it is sufficient to maintain the operation of the prison",
             "普通的基础设施，但是能维持监狱正常运转"}),
        JailReConstructConfig(
            5000000000, 50, {"Beginner Prison", "初级监狱"},
            {"Better basic amenities, more production line can be built, hence increase the generation of income",
             "较好的基础设施，可建设更多生产线，生产收益提升"}),
        JailReConstructConfig(2.5E+17, 100, {"Intermediate Prison", "中级监狱"},
                              {"Middle-class basic amenities, more production line can be built, hence increase "
                               "the generation of income more",
                               "中等的基础设施，可建设更多生产线，生产收益较多提升"}),
        JailReConstructConfig(1E+27, 150, {"Advanced Prison", "高级监狱"},
                              {"Advanced basic amenities, more production line can be built, hence increase the "
                               "generation of income by a huge margin",
                               "高级的基础设施，可建设大部分生产线，生产收益大幅提升"}),
        JailReConstructConfig(1E+32, 200, {"Technology Prison", "科技监狱"},
                              {"After going through a technology overhaul, the production income of the prison has "
                               "greatly increase",
                               "经过科技改造的监狱，生产收益巨幅提升"}),
        JailReConstructConfig(1E+39, 250, {"Commercial Prison", "集团监狱"},
                              {"The prison is now run as a commercial group and every production line is unlocked. "
                               "See you on the rich list of the business magazines!",
                               "监狱已完成集团化运营，解锁全部生产线。让我们在财经杂志的富豪榜上相见！"}),
        JailReConstructConfig(0, 0, {"Hide", "隐藏"},
                              {"A prison that is renovated by the current renowned architect",
                               "经过现代杰出工程师改造的监狱"}),
    };
    return rows;
}

// Luncheon costs 50 x 30 x 60 = 90000 and adds 20 percent for 30 minutes. The dearest event, 1000
// x 240 x 60 = 14400000, still fits an int.
const std::array<JailActivityConfig, 4>& JailConfig::activitiesConfig() {
    static const std::array<JailActivityConfig, 4> rows{
        JailActivityConfig({"Sumptuous Luncheon", "豪华午餐"}, 50, 30, 20),
        JailActivityConfig({"Sauna", "蒸桑拿"}, 120, 60, 30),
        JailActivityConfig({"Prison Basketball League", "监狱篮球联赛"}, 250, 120, 40),
        JailActivityConfig({"Church Event", "教会活动"}, 1000, 240, 50),
    };
    return rows;
}
