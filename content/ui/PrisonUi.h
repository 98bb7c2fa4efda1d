#pragma once
// The heads-up display and the prison centre of the game scene.

namespace engine {
class Transform;
}

// Builds the heads-up display into the scene: its buttons and icons on the bottom layer `bot`
// (under every panel), its wallet bar on the top layer `top` (over the middle-layer panels, and
// never in the way of a tap). These are the canvases tagged "CanvasBot" and "CanvasTop".
void BuildMainPanel(engine::Transform* bot, engine::Transform* top);

// Registers the prison centre "UI/JailCenter", its row templates and the pictures they show.
void RegisterPrisonUiTemplates();
