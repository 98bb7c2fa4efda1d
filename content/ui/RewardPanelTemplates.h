#pragma once
// The builders of the templates registered by RegisterRewardPanels, one file each.
namespace engine {
class GameObject;
}

namespace content::ui {
engine::GameObject* BuildAdsx2Panel();
engine::GameObject* BuildSalePanel();
engine::GameObject* BuildTransportPrisonerPanel();
engine::GameObject* BuildJiasushengchanPanel();
engine::GameObject* BuildPrisonResearchPanel();
engine::GameObject* BuildWecPanel();
engine::GameObject* BuildRebuildPanel();
engine::GameObject* BuildRebuildItemGrid();
engine::GameObject* BuildRebuildDot();
}  // namespace content::ui
