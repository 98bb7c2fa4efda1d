#pragma once
// A new player who skips the tutorial at its first step (see ui/guide/GuideSkip.h). Run at least
// one frame afterwards: the step goes at the end of the frame. The tutorial played through its
// steps is tests/ui/GuideTest.cpp.
#include "ui/guide/GuideSkip.h"
