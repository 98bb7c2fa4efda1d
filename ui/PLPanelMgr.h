#pragma once
// The owner of the production lines' detail panels. Until those panels exist it holds none and
// opening one does nothing.
#include "core/BaseMgr.h"

class PLPanelMgr : public BaseMgr<PLPanelMgr> {
public:
    // Shows the detail panel of line lineNo (0 to 10).
    void CreatePLPanel(int /*lineNo*/) {}
};
