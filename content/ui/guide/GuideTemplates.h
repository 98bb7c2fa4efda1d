#pragma once
// The registrations of the tutorial steps' and the hints' templates, by family.
namespace content::guide {
void RegisterTalkSteps();    // "UI/Guide/GuidePanel1", 2, 9, 12
void RegisterIconSteps();    // 3, 10
void RegisterActionSteps();  // 4, 6, 8, 11
void RegisterSceneSteps();   // 5, 7
void RegisterHints();        // "UI/Guide/GuidePermanent1" .. "UI/Guide/GuideGatePanel"
}  // namespace content::guide
