#pragma once
// The kinds of advert the bridge can ask for. The Android side serves videos only.
enum class VTYPE { BANNER = 0, INTERSTITIAL = 1, VIDEO = 2 };
