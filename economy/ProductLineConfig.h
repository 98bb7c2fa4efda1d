#pragma once
// The fixed table of the eleven production lines: build, level, speed-up and unit prices, incomes,
// cycle times, milestones, permanent effects, unit caps, names and skins. Static and read-only:
// the small integer rows are compile-time constants, everything else is built once on first use.
//
// Lines are 0..10, levels 0-based (level L is shown as L + 1). Texts are indexed by language,
// 0 English and 1 simplified Chinese; the text lookups take the language of the caller
// (UIManager's display language) and answer any other value in English.
//
// Out-of-range lines or levels where no answer is defined are a caller's error: the lookup throws
// std::out_of_range (the engine logs it and ends that handler) instead of reading past a table.
#include <array>
#include <string>
#include <vector>

// One line's prices, times and permanent effects.
struct ProductLineStaticCeil {
    std::string nameOfLine;                      // English name; no lookup reads it
    double unlockCoin;                           // price of building the line
    std::vector<double> lineAddCost;             // price of unit 2, 3, ... up to the unit cap
    std::array<float, 101> baseTime;             // work-cycle seconds by time level 0..100
    std::vector<float> restTime;                 // cool-down seconds by time level; empty on ordinary lines
    std::array<double, 100> timeUpgradeCost;     // entry t - 1: price of reaching time level t
    std::array<int, 10> diamondForRewardAddtion; // diamonds for reward-effect level 0..9
    std::array<int, 10> rewardAdditionRatio;     // percent added by reward-effect level 0..9
    int diamondForCutTime;                       // diamonds for the cut-time effect
    int cutTimeRatio;                            // percent the cut-time effect takes off the cycle

    ProductLineStaticCeil(std::string nameOfLine, double unlockCoin, std::vector<double> lineAddCost,
                          const std::array<float, 101>& baseTime, std::vector<float> restTime,
                          const std::array<double, 100>& timeUpgradeCost,
                          const std::array<int, 10>& diamondForRewardAddtion,
                          const std::array<int, 10>& rewardAdditionRatio, int diamondForCutTime,
                          int cutTimeRatio);
};

// One line's milestones: displayed levels and the income multiplier each one brings.
struct ProductLineTargetLvConfig {
    std::array<int, 17> targetLv;
    std::array<int, 17> rewardAdditionTimes;

    constexpr ProductLineTargetLvConfig(const std::array<int, 17>& targetLv,
                                        const std::array<int, 17>& rewardAdditionTimes)
        : targetLv(targetLv), rewardAdditionTimes(rewardAdditionTimes) {}
};

class ProductLineConfig {
public:
    ProductLineConfig() = delete;

    static constexpr int lineCount = 11;
    static constexpr int levelCount = 2000;  // columns of the two level grids
    static constexpr int skinCount = 10;
    static constexpr int languageCount = 2;

    using LevelGrid = std::array<std::array<double, levelCount>, lineCount>;         // [line][level]
    using SkinTextGrid = std::array<std::array<std::array<std::string, lineCount>, skinCount>,
                                    languageCount>;                                  // [language][skin][line]
    using LineNameGrid = std::array<std::array<std::string, lineCount>, languageCount>;  // [language][line]

    // ---- tables ----

    static constexpr std::array<int, lineCount> maxLineNumArr{9, 9, 6, 9, 9, 6, 9, 9, 6, 9, 6};
    static constexpr std::array<int, 9> lv2SkinIndexArr{25, 50, 75, 100, 150, 200, 300, 400, 500};
    static constexpr std::array<int, 6> lv2SkinIndexArrSpecial{25, 50, 75, 100, 150, 200};

    // The displayed milestone levels, the same on every line.
    static constexpr std::array<int, 17> milestoneLevels{25,  50,  75,  100, 150,  200,  300,  400, 500,
                                                         600, 700, 800, 900, 1000, 1250, 1500, 2000};
    static constexpr std::array<ProductLineTargetLvConfig, lineCount> targetLvReward{{
        {milestoneLevels, {2, 3, 4, 5, 4, 5, 6, 8, 5, 10, 2, 2, 2, 2, 2, 5555, 10000}},
        {milestoneLevels, {2, 3, 4, 5, 4, 5, 6, 8, 5, 2, 2, 2, 2, 2, 2, 5555, 10000}},
        {milestoneLevels, {2, 3, 4, 5, 4, 5, 6, 10, 5, 2, 2, 2, 2, 2, 5555, 7777, 9999}},
        {milestoneLevels, {2, 3, 4, 5, 4, 5, 6, 8, 5, 2, 2, 2, 2, 2, 5555, 7777, 9999}},
        {milestoneLevels, {2, 3, 4, 5, 4, 5, 6, 8, 5, 2, 2, 2, 2, 44444, 55555, 66666, 77777}},
        {milestoneLevels, {2, 3, 4, 5, 4, 5, 6, 8, 5, 2, 2, 2, 2, 5555, 6666, 7777, 8888}},
        {milestoneLevels, {2, 3, 4, 5, 4, 5, 6, 8, 5, 2, 2, 333, 2, 2, 555, 666, 777}},
        {milestoneLevels, {2, 3, 4, 5, 4, 5, 6, 8, 5, 2, 333, 2, 2, 444, 2, 555, 666}},
        {milestoneLevels, {2, 3, 4, 5, 4, 5, 6, 8, 55, 1000, 66, 2, 77, 2, 77, 88, 99}},
        {milestoneLevels, {2, 3, 4, 5, 4, 5, 6, 55, 5, 2, 2, 2, 2, 2, 2, 2, 3}},
        {milestoneLevels, {5, 6, 5, 10, 12, 15, 22, 28, 35, 45, 60, 110, 120, 135, 230, 1000, 8000}},
    }};

    // Built on first use, read-only afterwards.
    static const std::array<ProductLineStaticCeil, lineCount>& lines();
    static const LevelGrid& productLineBaseCoinArr();     // base income per minute of one unit
    static const LevelGrid& productLineLevelUpCoinArr();  // [line][i]: price of level i -> i + 1
    static const SkinTextGrid& productLineSkinNames();
    static const SkinTextGrid& productLineSkinDetails();
    static const LineNameGrid& nameOfLines();

    // ---- lookups ----

    static bool IsSpecialLine(int line);
    static const std::string& GetProductLineName(int line, int language);
    static int GetSkinIndex(int line, int lineLv);  // skin shown at that level (0..9, special 0..5)
    static const std::string& GetSkinName(int line, int lineLv, int language);
    static const std::string& GetSkinDetail(int line, int lineLv, int language);

    static double GetBaseRewardOfLine(int line, int lineLv);
    static double GetCostForUpgradeLineLvOfLine(int line, int lineLv);
    static float GetBaseTimeAccordingTimeLv(int line, int timeLv);
    static float GetCoolTimeAccordingTimeLv(int line, int timeLv);
    static double GetCostForUpgradeTimeLvOfLine(int line, int timeLv);

    static int GetLimitNumOfLine(int line);
    static int GetLimitNumOfCurLineLv(int line, int lineLv);
    static int GetNextTargetLvForAddNumOfLine(int line, int lineLv);
    static double GetCostForAddNumOfLine(int line, int num);

    static int GetNextTargetLvOfLine(int line, int lineLv);
    static int GetLastTargetLvOfLine(int line, int lineLv);
    static float GetRewardAdditionRatioForLineLv(int line, int lineLv);

    static int GetCostForPermernentEffect(int line, int eid, int effectLv);
    static int GetMaxLvOfPermernentEffect(int line, int eid);
    static float GetRewardAdditionRatioForPermernentEffect1(int line, int effectLv);
    static float GetPermernentEffect1Promt(int line, int effectLv);
    static int GetCutTimeRatioForPermernentEffect2(int line, int effectLv);
};
