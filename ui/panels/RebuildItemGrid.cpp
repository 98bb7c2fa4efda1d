/*
 * Shows one renovation stage as done, on offer or locked, and carries its purchase from click to
 * payment. InitItem picks the state from the construction level, and wallet events then keep the
 * buy button up to date. A click plays the effect and, after kActDelay, hands the page to the
 * panel's OnJz, which calls back Renovate once its darkening is done. The price in cost is set
 * only on the offered page, and both the button check and the payment use it.
 */
#include "ui/panels/RebuildItemGrid.h"

#include "core/AudioMgr.h"
#include "core/BigData.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/LanguageText.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/JailConfig.h"
#include "engine/Transform.h"
#include "engine/fx/Animation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/boosts/TransportPrisonerTime.h"
#include "ui/panels/RewardPanelText.h"
#include "ui/panels/RebuildPanel.h"

void RebuildItemGrid::Awake() {
    EventCenter::AddListener(EventDefine::PlayerDollarsChange,
                             CallBack<BigInteger>(this, &RebuildItemGrid::OnPlayerDollarsChange));
}

void RebuildItemGrid::OnDestroy() {
    // Removal names the same object and method as Awake, so that the callback registered there is
    // the one taken out.
    EventCenter::RemoveListener(EventDefine::PlayerDollarsChange,
                                CallBack<BigInteger>(this, &RebuildItemGrid::OnPlayerDollarsChange));
}

void RebuildItemGrid::Start() { panel_text::SetText(txt_income, ByLanguage(strincome, panel_text::Language())); }

// The index picks from the seven pictures of jailSprArr and from the stage table, so it has to
// stay within 0 to 6.
void RebuildItemGrid::InitItem(int i, RebuildPanel* owner) {
    panel = owner;
    index = i;
    if (jailImage) jailImage->sprite = jailSprArr[static_cast<size_t>(index)];

    const auto& rows = JailConfig::reConstructConfig();
    const int a = GameDataMgr::Instance ? GameDataMgr::Instance->GetJailConstructLv() : 0;
    const bool beyondNext = index > a + 1;
    // At construction level 2, pages 0 to 2 are done, page 3 is on offer and page 4 is locked. At
    // level 5, page 6 is not beyond the next stage, so the test for kTeaserIndex is what locks it.
    if (index <= a) {
        SetShown(go_complete, true);
        SetShown(go_btn_jz, false);
    } else if (index == kTeaserIndex || beyondNext) {
        SetShown(go_complete, false);
        SetShown(go_btn_jz, false);
        SetShown(go_shouyi, false);
    } else {
        SetShown(go_complete, false);
        SetShown(go_btn_jz, true);
        cost = rows[static_cast<size_t>(index)].reConstructCost;
        // The event reports only changes of the wallet, so the button's first state has to be set
        // here.
        if (GameDataMgr::Instance) SetButtonState(GameDataMgr::Instance->GetPlayerDollars());
    }

    const int l = panel_text::Language();
    const JailReConstructConfig& shown = rows[static_cast<size_t>(beyondNext ? kTeaserIndex : index)];
    panel_text::SetText(txt_title, ByLanguage(shown.title, l));
    panel_text::SetText(txt_detail, ByLanguage(shown.detail, l));
    // Replaces the stage's own picture set above, so that a locked page shows the teaser's picture
    // along with its title and detail.
    if (beyondNext && jailImage) jailImage->sprite = jailSprArr[kTeaserIndex];
    if (index != kTeaserIndex) {
        const JailReConstructConfig& row = rows[static_cast<size_t>(index)];
        panel_text::SetText(txt_shouyi, "X" + std::to_string(row.rewardAdditionRatio));
        panel_text::SetText(txt_cost, BigData::FormatBigInteger(BigFromDouble(row.reConstructCost), true));
    }
}

void RebuildItemGrid::OnPlayerDollarsChange(const BigInteger& dollars) { SetButtonState(dollars); }

void RebuildItemGrid::SetButtonState(const BigInteger& wallet) {
    engine::GameObject* button = go_btn_jz.get();
    if (!button) return;
    // The price is compared as its whole part, the same conversion that Renovate pays with: a cost
    // of 1500.7 needs and takes 1500.
    const bool affordable = wallet >= BigFromDouble(cost);
    if (auto* b = button->GetComponent<engine::Button>()) b->interactable = affordable;
    if (auto* image = button->GetComponent<engine::Image>())
        image->sprite = ByLanguage(affordable ? sprs_jz_en : sprs_jz_dn, panel_text::Language());
}

void RebuildItemGrid::OnJzButtonClicked() {
    // Further clicks are dropped until OnJz clears the flag, so one press cannot queue several
    // delayed purchases.
    if (frozen) return;
    frozen = true;
    AudioMgr::getInstance()->PlaySound("btnClicked");
    if (engine::GameObject* light = go_jail_sj_circle_light.get()) {
        if (auto* ps = light->GetComponent<engine::ParticleSystem>()) {
            ps->Stop();
            ps->Play();
        }
        engine::Transform* parent = light->transform()->parent();
        engine::Transform* above = parent ? parent->parent() : nullptr;
        if (auto* clip = above ? above->gameObject()->GetComponent<engine::Animation>() : nullptr) clip->Play();
    }
    Invoke("OnJz", kActDelay, [this] { OnJz(); });
}

void RebuildItemGrid::OnJz() {
    if (panel) panel->OnJz(*this);
    frozen = false;
}

void RebuildItemGrid::Renovate() {
    GameDataMgr* game = GameDataMgr::Instance;
    if (!game) return;
    game->AddPlayerDollars(-BigFromDouble(cost));
    if (TransportPrisonerTime* boost = TransportPrisonerTime::Find(function_Type::yunshuqiufan))
        boost->realdoubleTime = 0;
    game->JailConstructUpgrade();
}
