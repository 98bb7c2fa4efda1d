#pragma once
// The templates of the check-point, cell, task and settings panels ("UI/GatePanel",
// "UI/CeilPanel", "UI/TaskPanel", "UI/Setup") and of their rows.

// Registers them all, with the pictures they show.
void RegisterManagementPanelTemplates();

namespace content::panels {
// Resource paths of the row templates.
inline constexpr const char* kGateItemGridPath = "Prefabs/UI/GateItemGrid";
inline constexpr const char* kTaskItemGridPath = "Prefabs/UI/TaskItemGrid";

void RegisterGatePanel();
void RegisterCeilPanel();
void RegisterTaskPanel();
void RegisterSetupPanel();
}  // namespace content::panels
