#pragma once
// The tutorial's twelve steps "UI/Guide/GuidePanel1" .. "UI/Guide/GuidePanel12" and the optional
// hints under "UI/Guide/".
void RegisterGuideTemplates();
