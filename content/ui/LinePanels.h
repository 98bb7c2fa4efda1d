#pragma once
// The line detail panels' templates: "UI/PLinePanel" (ordinary lines) and "UI/PLinePanelSE"
// (special lines), each with its permanent-upgrade page, and the sounds they play.
void RegisterLinePanelTemplates();
