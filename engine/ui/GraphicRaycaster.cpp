/*
 * Answers which graphics of one canvas lie under a screen point. Raycast starts a depth-first Walk
 * at the canvas's sorting root, not at the canvas itself, so that depths also count graphics of
 * other canvases drawn in the same order. Only graphics owned by the target canvas become hits.
 * They are appended to the caller's list, sorted by falling depth and numbered, while entries
 * already there stay as they were.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr; }

void GraphicRaycaster::OnEnable() { UiSystem::Get().AddRaycaster(this); }
void GraphicRaycaster::OnDisable() {
    if (UiSystem* u = UiSystem::Existing()) u->RemoveRaycaster(this);
}

// Visits a parent's graphics before its children, so a greater depth means drawn later. depth is
// shared by reference through the whole walk, while owner is passed by value, so a nested canvas's
// ownership ends with its subtree.
void GraphicRaycaster::Walk(Transform* t, Canvas* owner, Canvas* target, Canvas* sortRoot, glm::vec2 point,
                            int& depth, std::vector<RaycastResult>& results) {
    GameObject* o = t->gameObject();
    if (!o->activeInHierarchy() || o->destroyed()) return;
    if (auto* r = t->asRect()) {
        if (Canvas* c = r->canvasHere()) {
            if (!c->enabled()) return;  // a switched-off canvas draws nothing
            if (c != sortRoot && c->overrideSorting) return;  // drawn in its own order
            owner = c;
        }
    }
    for (const auto& cp : o->components()) {
        auto* g = dynamic_cast<Graphic*>(cp.get());
        if (!g || !g->enabled()) continue;
        // Counted before the target and hit tests, so a graphic that cannot be hit still uses up a
        // number: of three graphics where the second is no raycast target, the others get 0 and 2.
        int d = depth++;
        if (owner != target || !g->raycastTarget) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        glm::vec2 local;
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, point, local)) continue;
        if (!rt->rect().Contains(local)) continue;
        // A dot product of exactly zero, a graphic seen edge-on, counts as reversed too.
        if (ignoreReversedGraphics && glm::dot(rt->forward(), glm::vec3(0.0f, 0.0f, 1.0f)) <= 0.0f) continue;
        if (!g->IsLocalPointOnGraphic(local)) continue;
        if (!g->Raycast(point)) continue;
        RaycastResult hit;
        hit.gameObject = o;
        hit.module = this;
        hit.depth = d;
        hit.sortingLayer = sortRoot->sortingLayerOrder;
        hit.sortingOrder = sortRoot->sortingOrder;
        hit.sortingRootId = sortRoot->GetInstanceID();
        hit.screenPosition = point;
        hit.worldPosition = glm::vec3(point, rt->position().z);
        results.push_back(std::move(hit));
    }
    for (Transform* child : t->children()) Walk(child, owner, target, sortRoot, point, depth, results);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled() || !isActiveAndEnabled()) return;
    Canvas* root = c->sortingRoot();
    size_t first = results.size();
    int depth = 0;
    UiSystem::Get();  // rectangles are brought in line on demand below
    Walk(root->transform(), root, c, root, eventData.position, depth, results);
    // Depths are unique within one walk, so a plain sort keeps the order and allocates nothing.
    std::sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
              [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    for (size_t i = first; i < results.size(); ++i) results[i].index = static_cast<int>(i - first);
}

}  // namespace engine
