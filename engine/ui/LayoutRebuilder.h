#pragma once
// Lays out a subtree now: size fitters from the innermost out (so a list knows its rows' sizes),
// then layout groups from the outermost in, twice so that sizes set by a group reach the groups
// inside. Headless, marking for a rebuild lays out at once too.
#include <vector>

#include "engine/Object.h"

namespace engine {

class LayoutController;
class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    static void MarkLayoutForRebuild(RectTransform* rect) { ForceRebuildLayoutImmediate(rect); }

    // Engine-internal: lays out again the controllers whose digest changed (each from the
    // outermost layout above it).
    static void RebuildChanged(const std::vector<Ref<LayoutController>>& controllers);
};

}  // namespace engine
