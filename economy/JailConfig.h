#pragma once
// Fixed jail tables: security levels, renovations and prison events. Built once on first use,
// read-only afterwards; texts are indexed by display language (0 English, 1 simplified Chinese).
#include <array>
#include <string>

// One security level: how many prisoners the cars bring per minute and the price of the next level.
class JailLvConfig {
public:
    int prisonerRate;      // prisoners per minute
    double upgradeLvCost;  // price of the next level; 0 on the top level

    JailLvConfig(int prisonerRate, double upgradeLvCost);
};

// One renovation stage; row 6 is the teaser shown for stages more than one step ahead.
class JailReConstructConfig {
public:
    double reConstructCost;    // price of reaching this stage
    int rewardAdditionRatio;   // this stage's income factor (the stages' factors multiply up)
    std::array<std::string, 2> title;
    std::array<std::string, 2> detail;

    JailReConstructConfig(double reConstructCost, int rewardAdditionRatio, std::array<std::string, 2> title,
                          std::array<std::string, 2> detail);
};

// One timed prison event that raises the intake while it runs.
class JailActivityConfig {
public:
    std::array<std::string, 2> name;
    int costPerSec;    // the price is costPerSec x totalTime x 60
    int totalTime;     // minutes
    int promoteRatio;  // percent added to the intake

    JailActivityConfig(std::array<std::string, 2> name, int costPerSec, int totalTime, int promoteRatio);
};

class JailConfig {
public:
    // Security levels 0..10.
    static const std::array<JailLvConfig, 11>& lvConfig();
    // Renovation stages 0..5, then the teaser row 6.
    static const std::array<JailReConstructConfig, 7>& reConstructConfig();
    // Prison events 0..3.
    static const std::array<JailActivityConfig, 4>& activitiesConfig();
};
