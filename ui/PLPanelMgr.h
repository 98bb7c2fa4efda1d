#pragma once
// The owner of the production lines' detail panels. Until those panels are built it holds none:
// opening one loads the line's panel by name on the middle layer (none is registered yet, so
// the panel manager logs "no such panel") and remembers the line asked for.
#include "core/BaseMgr.h"
#include "core/UIManager.h"
#include "economy/ProductLineConfig.h"

class PLPanelMgr : public BaseMgr<PLPanelMgr> {
public:
    int lastLineNo = -1;  // the line whose panel was asked for last

    // Shows the detail panel of line lineNo (0 to 10).
    void CreatePLPanel(int lineNo) {
        lastLineNo = lineNo;
        if (UIManager::Instance)
            UIManager::Instance->ShowPanelSync(ProductLineConfig::IsSpecialLine(lineNo) ? "PLinePanelSE" : "PLinePanel",
                                               E_UI_Layer::Mid);
    }
};
