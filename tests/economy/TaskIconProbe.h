#pragma once
// The heads-up display's task icon as the player sees it: its highlighted picture (a task can be
// claimed) or its plain one. Tests of the economy's re-check calls show the plain picture, make
// the claim state true, and look whether the call highlighted the icon.
#include "engine/ui/Image.h"
#include "ui/MainPanel.h"

namespace taskicon {

inline engine::Image* Picture() { return MainPanel::Instance->TaskIcon->GetComponent<engine::Image>(); }
inline bool Highlighted() { return Picture()->sprite == MainPanel::Instance->spr_task_icon_enh; }
inline void ShowPlain() { Picture()->sprite = MainPanel::Instance->spr_task_icon_nor; }

}  // namespace taskicon
