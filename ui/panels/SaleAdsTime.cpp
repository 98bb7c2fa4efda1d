#include "ui/panels/SaleAdsTime.h"

#include "core/ACoroutineManager.h"

void SaleAdsTime::Awake() { Instance = this; }

void SaleAdsTime::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SaleAdsTime::Start() { ResetSaleAdsTime(kFirstCount); }

void SaleAdsTime::ResetSaleAdsTime(int count) {
    saleAdsCount = count;
    if (refreshSaleAdsTime.IsRunning()) ACoroutineManager::StopCoroutineTask(refreshSaleAdsTime);
    refreshSaleAdsTime = ACoroutineManager::StartCoroutineTask(Countdown(this));
    if (SaleIcon) SaleIcon->SetActive(false);
}

engine::Routine SaleAdsTime::Countdown(engine::Ref<SaleAdsTime> self) {
    // One step at once and one after every second: a count of N shows the icon N s later.
    while (self && self->saleAdsCount > 0) {
        self->saleAdsCount -= 1;
        co_yield engine::WaitForSeconds(1.0f);
    }
    if (self && self->SaleIcon) self->SaleIcon->SetActive(true);
}
