#pragma once
// Whether the tutorial is completed or skipped: the stored "UserGuideComplete" is 1.
#include "engine/Settings.h"

inline bool GuideComplete() { return engine::Settings::GetInt("UserGuideComplete", 0) == 1; }
