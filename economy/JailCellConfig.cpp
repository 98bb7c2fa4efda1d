/*
 * Supplies cell capacities and upgrade prices as two parallel tables, where paying price L moves
 * the cells from capacity L to capacity L + 1.
 */
#include "economy/JailCellConfig.h"

const std::array<int, 32>& JailCellConfig::maxPrisonerNum() {
    // Level 14 adds only two places (84 to 86); that is the balance the game ships with.
    static const std::array<int, 32> values{2,   4,   10,  12,  18,  24,  30,  42,  54,  60,  66,
                                            72,  78,  84,  86,  96,  102, 108, 114, 120, 126, 132,
                                            138, 144, 150, 156, 162, 168, 174, 180, 186, 192};
    return values;
}

// Entry 13, 5E+15, pays for 84 to 86 places. An omitted trailing price would still compile and
// read as 0.
const std::array<double, 31>& JailCellConfig::upgradeCost() {
    static const std::array<double, 31> values{
        50,       75,       250,       1000,      5000,      100000,    20000000,  30000000000,
        1900000000000,      4000000000000,        40000000000000,       300000000000000,
        1E+15,    5E+15,    4E+18,     4E+21,     1E+22,     5E+24,     1.6E+28,   1.6E+32,
        1.6E+36,  3.2E+36,  6.4E+36,   1.28E+37,  2.56E+37,  5.12E+37,  1.024E+38, 2.048E+38,
        4.096E+38, 8.192E+38, 1.6384E+39};
    return values;
}
