#include "ui/panels/Purchase.h"

#include "core/BigData.h"
#include "core/LanguageText.h"
#include "economy/GameDataMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace purchase {

bool Affords(double price) {
    return GameDataMgr::Instance && GameDataMgr::Instance->GetPlayerDollars() >= BigFromDouble(price);
}

void Pay(double price) {
    if (GameDataMgr::Instance) GameDataMgr::Instance->AddPlayerDollars(-BigFromDouble(price));
}

void ShowButton(engine::GameObject* button, bool enabled, const Faces& enabledFaces, const Faces& disabledFaces) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::Button>()) b->interactable = enabled;
    if (auto* face = button->GetComponent<engine::Image>())
        face->sprite = InDisplayLanguage(enabled ? enabledFaces : disabledFaces);
}

std::string PriceText(double price, bool truncated) { return BigData::FormatBigInteger(BigFromDouble(price), truncated); }

}  // namespace purchase
