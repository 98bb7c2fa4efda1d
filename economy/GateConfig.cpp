#include "economy/GateConfig.h"

#include <gmpxx.h>

#include <charconv>
#include <string>

GateCellConfig::GateCellConfig(double buildCost, const std::array<double, 49>& upgradeGateCost,
                               const std::array<float, 50>& prisonerRate)
    : buildCost(buildCost), upgradeGateCost(upgradeGateCost), prisonerRate(prisonerRate) {}

namespace {

// A rate is evaluated exactly and rounded once to the nearest float, so that level 42 is exactly the
// float nearest 10.0 and not 5.8 plus 42 accumulated float errors. Rates are whole tenths.
float NearestFloat(const mpq_class& value) {
    mpq_class tenths = value * 10;
    tenths.canonicalize();
    const mpz_class whole = tenths.get_num() / tenths.get_den();
    const std::string text = mpz_class(whole / 10).get_str() + "." + mpz_class(whole % 10).get_str();
    float r = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), r);  // correctly rounded, locale-free
    return r;
}

// 5.8 + 0.1 L up to 10.0 at level 42, then 0.2 per level up to 11.4.
std::array<float, 50> RatesP() {
    std::array<float, 50> r{};
    for (int L = 0; L < 50; ++L) {
        const mpq_class v = L <= 42 ? mpq_class(58, 10) + mpq_class(1, 10) * L
                                    : mpq_class(10) + mpq_class(2, 10) * (L - 42);
        r[L] = NearestFloat(v);
    }
    return r;
}

// 10.0 + 0.1 L, up to 14.9.
std::array<float, 50> RatesQ() {
    std::array<float, 50> r{};
    for (int L = 0; L < 50; ++L) r[L] = NearestFloat(mpq_class(10) + mpq_class(1, 10) * L);
    return r;
}

// Level prices grow by a nearly fixed factor per level and are stored rounded (three significant
// digits from 10^11 on). The last two prices of D repeat earlier ones and the last four of E are
// equal; the game has always charged these, so they stay.
const std::array<double, 49> costA{
    5, 8, 12.8, 20.48, 32.77, 52.43, 83.89, 134, 215, 344, 550, 880, 1407, 2252, 3603, 5765, 9223, 14757,
    23612, 37779, 60446, 96714, 154743, 247588, 396141, 633825, 1014120, 1622593, 2596148, 4153837,
    6646140, 10633824, 17014118, 27222589, 43556143, 69689829, 111503726, 178405962, 285449539,
    456719262, 730750819, 1169201310, 1870722096, 2993155353, 4789048565, 7662477704, 12259964327,
    19615942923, 31385508677
};

const std::array<double, 49> costB{
    15, 32.85, 71.94, 157.55, 345.04, 755.63, 1655, 3624, 7937, 17382, 38066, 83364, 182566, 399820,
    875606, 1917578, 4199495, 9196895, 20141199, 44109226, 96599206, 211552261, 463299451, 1014625798,
    2222030497, 4866246788, 10657080466, 23339006219, 51112423621, 1.12E+11, 2.45E+11, 5.37E+11,
    1.18E+12, 2.57E+12, 5.64E+12, 1.23E+13, 2.7E+13, 5.92E+13, 1.3E+14, 2.84E+14, 6.22E+14, 1.36E+15,
    2.98E+15, 6.53E+15, 1.43E+16, 3.13E+16, 6.86E+16, 1.5E+17, 3.29E+17
};

const std::array<double, 49> costC{
    250, 552.5, 1221, 2698, 5964, 13180, 29127, 64370, 142258, 314391, 694805, 1535518, 3393496, 7499625,
    16574172, 36628920, 80949913, 178899308, 395367471, 873762112, 1931014266, 4267541529, 9431266779,
    20843099581, 46063250073, 1.02E+11, 2.25E+11, 4.97E+11, 1.1E+12, 2.43E+12, 5.37E+12, 1.19E+13,
    2.62E+13, 5.79E+13, 1.28E+14, 2.83E+14, 6.25E+14, 1.38E+15, 3.05E+15, 6.75E+15, 1.49E+16, 3.3E+16,
    7.28E+16, 1.61E+17, 3.56E+17, 7.86E+17, 1.74E+18, 3.84E+18, 8.49E+18
};

const std::array<double, 49> costD{
    1200, 2676, 5967, 13307, 29676, 66177, 147574, 329090, 733872, 1636534, 3649471, 8138320, 18148453,
    40471049, 90250440, 201258482, 448806414, 1000838303, 2231869416, 4977068797, 11098863418,
    24750465421, 55193537890, 1.23E+11, 2.74E+11, 6.12E+11, 1.36E+12, 3.04E+12, 6.79E+12, 1.51E+13,
    3.38E+13, 7.53E+13, 1.68E+14, 3.74E+14, 8.35E+14, 1.86E+15, 4.15E+15, 9.26E+15, 2.06E+16, 4.6E+16,
    1.03E+17, 2.29E+17, 5.1E+17, 1.14E+18, 2.54E+18, 5.66E+18, 1.26E+19, 2.54E+18, 5.66E+18
};

const std::array<double, 49> costE{
    2500, 5625, 12656, 28477, 64072, 144163, 324366, 729823, 1642102, 3694730, 8313142, 18704569,
    42085280, 94691881, 213056733, 479377648, 1078599708, 2426849343, 5460411023, 12285924801,
    27643330802, 62197494305, 1.4E+11, 3.15E+11, 7.08E+11, 1.59E+12, 3.59E+12, 8.07E+12, 1.82E+13,
    4.09E+13, 9.19E+13, 2.07E+14, 4.65E+14, 1.05E+15, 2.36E+15, 5.3E+15, 1.19E+16, 2.68E+16, 6.04E+16,
    1.36E+17, 3.06E+17, 6.88E+17, 1.55E+18, 3.48E+18, 7.83E+18, 1.76E+19, 1.76E+19, 1.76E+19, 1.76E+19
};

}  // namespace

const std::array<GateCellConfig, 6>& GateConfig::gates() {
    static const std::array<GateCellConfig, 6> rows = [] {
        const std::array<float, 50> rateP = RatesP();
        const std::array<float, 50> rateQ = RatesQ();
        return std::array<GateCellConfig, 6>{
            GateCellConfig(0, costA, rateP),
            GateCellConfig(10000, costA, rateP),
            GateCellConfig(250000, costB, rateQ),
            GateCellConfig(50000000000, costC, rateQ),
            GateCellConfig(100000000000, costD, rateQ),
            GateCellConfig(10000000000000, costE, rateQ),
        };
    }();
    return rows;
}
