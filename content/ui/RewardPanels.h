#pragma once
// The panels that sell boosts for rewarded videos, the welcome-back panel, the laboratory and
// the renovation panel: their templates under "UI/" + name, and the heads-up display's two boost
// icons.
namespace engine {
class GameObject;
}

namespace content::ui {

// "UI/Adsx2Panel", "UI/SalePanel", "UI/transportPrisoner", "UI/Jiasushengchan",
// "UI/PrisonResearch", "UI/WecPanel", "UI/RebuildPanel" and the renovation page and dot, and the
// clips their buttons play.
void RegisterRewardPanels();

// The double-prisoner icon "yunshuqiufan" and the speed-up icon "jiasushengchan" under the
// display's "TopIcons", each with its TransportPrisonerTime, countdown label, in-effect label
// "TurnoffLater" and effect; hidden (scale 0) until their first cool-down ends. A tap opens the
// boost's offer.
void BuildBoostIcons(engine::GameObject* topIcons);

}  // namespace content::ui
