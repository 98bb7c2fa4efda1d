#pragma once
// The salesman icon's countdown, carried by the heads-up display next to the icon: the icon
// hides and shows again `count` whole seconds after ResetSaleAdsTime(count), 10 s after the
// scene starts. The countdown runs on ACoroutineManager; a newer reset replaces a running one.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class SaleAdsTime : public engine::Component {
public:
    static inline SaleAdsTime* Instance = nullptr;
    static constexpr int kFirstCount = 10;

    engine::Ref<engine::GameObject> SaleIcon;  // set by the display
    engine::RoutineHandle refreshSaleAdsTime;  // the running countdown, if any
    int saleAdsCount = 0;                      // seconds left

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ResetSaleAdsTime(int count);

private:
    static engine::Routine Countdown(engine::Ref<SaleAdsTime> self);
};
