#pragma once
// The line detail panels' templates: "UI/PLinePanel" (ordinary lines) and "UI/PLinePanelSE"
// (special lines), each with its permanent-upgrade page.
void RegisterLinePanelTemplates();
