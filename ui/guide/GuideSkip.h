#pragma once
// The tutorial skipped at once, whatever step is open, for the headless driver's
// --skip-tutorial and for tests: the panel manager's skip (line 0 built, scene taps on,
// "UserGuideComplete" 1), the open step closed, the heads-up display shown again and the camera
// at the play view, as a step's own skip leaves the game. The step goes at the end of the frame.
void SkipTutorialAtOnce();
