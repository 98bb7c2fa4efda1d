/*
 * Registers the builder functions of the two line detail panels as templates, each under the
 * resource path given in the header.
 */
#include "content/ui/LinePanels.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"

engine::GameObject* BuildPLinePanel();    // content/ui/PLinePanel.cpp
engine::GameObject* BuildPLinePanelSE();  // content/ui/PLinePanelSE.cpp

void RegisterLinePanelTemplates() {
    engine::Resources::RegisterTemplate("UI/PLinePanel", BuildPLinePanel);
    engine::Resources::RegisterTemplate("UI/PLinePanelSE", BuildPLinePanelSE);
}
