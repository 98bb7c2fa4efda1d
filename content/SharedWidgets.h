#pragma once
// The widgets every panel of the game scene shares: the tip and burst effects, the line look sprites,
// and the templates loaded by path (the renovation transition).

namespace engine { class Transform; }

// Builds the UIEffect object (tip, its text, the burst particles) and the UIResMgr object (with the
// line look sprites registered under "Sprites/...") under the UI root of the game scene.
void BuildSharedWidgets(engine::Transform* uiRoot);

// Registers the templates the game loads by path, e.g. the renovation transition under
// GameDataMgr::ReconstructTransitionPath.
void RegisterSharedWidgetTemplates();
