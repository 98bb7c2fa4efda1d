#pragma once
// The placement names a video is shown under, one per boost that a video buys.
#include <string>

struct TavoAndroidSdkParam {
    static inline const std::string AD_Double = "ad_doublereward";     // double revenue
    static inline const std::string AD_SALESMAN = "ad_salesman";       // salesman
    static inline const std::string D_WELCOMBACK = "d_welcomeback";    // welcome-back income
    static inline const std::string AD_ADDPRISONER = "ad_addprisoner"; // double prisoners
    static inline const std::string D_INSTITUTE = "d_institute";       // laboratory
    static inline const std::string AD_MADEFASTER = "ad_madefaster";   // production speed-up
};
