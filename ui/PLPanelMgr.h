#pragma once
// The owner of the production lines' detail panels. While line panels are open it holds one
// panel object per line: the one shown and the hidden ones (built neighbours prepared in
// advance, panels left by an arrow), so that the arrows switch lines without loading anything.
// Closing any line panel destroys every held panel and empties the cache.
//
// The service outlives the game scene, its panels do not: an entry whose panel is gone (the
// scene was reloaded under it) is dropped, and a panel going away takes its entry with it, so
// the cache is empty once the game scene has gone.
#include <map>

#include "core/BaseMgr.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PLinePanelBase;

class PLPanelMgr : public BaseMgr<PLPanelMgr> {
public:
    // Line number to the panel object of that line.
    std::map<int, engine::Ref<engine::GameObject>> plPanelDic;

    // Shows line lineNo's panel: the cached one as it was left (logged), else a new one on the
    // middle layer, with the built neighbours prepared hidden.
    void CreatePLPanel(int lineNo);
    // Loads, initialises and hides line lineNo's panel and caches it; the caller makes sure the
    // cache lacks the line.
    void PreCreatePanel(int lineNo);
    // Prepares line lineNo when it is a line, is built and is not cached.
    void PrepareIfBuilt(int lineNo);

    // The live cached panel of a line, or null.
    engine::GameObject* GetPanel(int lineNo);
    // Caches `panel` under lineNo when the line has no live entry.
    void AddPanel(int lineNo, engine::GameObject* panel);
    // Destroys every cached panel (at the end of the frame) and empties the cache.
    void CloseAll();
    // Drops lineNo's entry when it is `panel` or already gone.
    void Forget(int lineNo, const engine::GameObject* panel);

private:
    // The line's kind of panel, loaded at once on the middle layer and initialised.
    PLinePanelBase* LoadPanel(int lineNo);
};
