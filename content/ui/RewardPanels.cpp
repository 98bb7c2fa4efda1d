/*
 * Ties resource paths to the functions that build the matching panels, pages and dots, and stores
 * the two button sounds under theirs. Templates are handed over as functions, so no panel is built
 * at this point, while the sound clips are created at once. It has to run before these paths are
 * first asked for.
 */
#include "content/ui/RewardPanels.h"

#include <memory>

#include "content/ui/RewardPanelTemplates.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"

namespace content::ui {

void RegisterRewardPanels() {
    engine::Resources::RegisterTemplate("UI/Adsx2Panel", BuildAdsx2Panel);
    engine::Resources::RegisterTemplate("UI/SalePanel", BuildSalePanel);
    engine::Resources::RegisterTemplate("UI/transportPrisoner", BuildTransportPrisonerPanel);
    engine::Resources::RegisterTemplate("UI/Jiasushengchan", BuildJiasushengchanPanel);
    engine::Resources::RegisterTemplate("UI/PrisonResearch", BuildPrisonResearchPanel);
    engine::Resources::RegisterTemplate("UI/WecPanel", BuildWecPanel);
    engine::Resources::RegisterTemplate("UI/RebuildPanel", BuildRebuildPanel);
    // The panel reaches these two through the path strings it is given in BuildRebuildPanel.
    engine::Resources::RegisterTemplate("Prefabs/UI/RebuildItemGrid", BuildRebuildItemGrid);
    engine::Resources::RegisterTemplate("Prefabs/UI/RebuildDot", BuildRebuildDot);
    // What the video and close buttons play.
    engine::Resources::RegisterAsset("Music/adsClicked", std::make_shared<engine::AudioClip>("adsClicked", 0.5f));
    engine::Resources::RegisterAsset("Music/btnClicked", std::make_shared<engine::AudioClip>("btnClicked", 0.2f));
}

}  // namespace content::ui
