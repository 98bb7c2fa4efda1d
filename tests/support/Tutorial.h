#pragma once
// A new player who skips the tutorial at its first step: the skip the steps offer (the panel
// manager's: line 0 built, scene taps on, "UserGuideComplete" 1), with the open step closed and
// the heads-up display shown again, as a step's own skip leaves the game. Run at least one frame
// afterwards: the step goes at the end of the frame. The tutorial played through its steps is
// tests/ui/GuideTest.cpp.
void SkipTutorialAtOnce();
