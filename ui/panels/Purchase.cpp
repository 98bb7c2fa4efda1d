/*
 * Tests, takes and displays prices against the player's dollars in GameDataMgr, and sets purchase
 * buttons to match. Pay subtracts without looking at the balance, so Affords has to be asked
 * first. Without a GameDataMgr nothing is affordable and Pay does nothing.
 */
#include "ui/panels/Purchase.h"

#include "core/BigData.h"
#include "core/LanguageText.h"
#include "economy/GameDataMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace purchase {

bool Affords(const BigInteger& price) {
    return GameDataMgr::Instance && GameDataMgr::Instance->GetPlayerDollars() >= price;
}

void Pay(const BigInteger& price) {
    if (GameDataMgr::Instance) GameDataMgr::Instance->AddPlayerDollars(-price);
}

void ShowButton(engine::GameObject* button, bool enabled, const Faces& enabledFaces, const Faces& disabledFaces) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::Button>()) b->interactable = enabled;
    if (auto* face = button->GetComponent<engine::Image>())
        face->sprite = InDisplayLanguage(enabled ? enabledFaces : disabledFaces);
}

std::string PriceText(const BigInteger& price, bool truncated) { return BigData::FormatBigInteger(price, truncated); }

}  // namespace purchase
