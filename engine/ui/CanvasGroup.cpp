/*
 * Both walks climb from a transform to the root, skipping disabled groups: alphas multiply, so 0.5
 * inside 0.5 gives 0.25, while one non-interactable group settles the answer.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {

float CanvasGroup::GroupAlpha(Transform* t) {
    float a = 1.0f;
    for (; t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            a *= g->alpha;
            stop |= g->ignoreParentGroups;
        }
        // Tested after the inner loop, so other groups on the same object still count.
        if (stop) break;
    }
    return a;
}

bool CanvasGroup::AllowsInteraction(Transform* t) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            stop |= g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine
