/*
 * Decides whether a graphic accepts a ray and keeps its mesh up to date. SetVerticesDirty and
 * OnEnable only flag the graphic and tell UiSystem; the mesh is built in Rebuild, which calls the
 * overridable OnPopulateMesh, either when asked directly or when mesh() finds it stale.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

Canvas* Graphic::canvas() const { return Canvas::NearestAt(transform()); }

bool Graphic::Raycast(glm::vec2 screenPoint) {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (Transform* t = transform(); t; t = t->parent()) {
        bool stopAfter = false;
        for (const auto& cp : t->gameObject()->components()) {
            Component* c = cp.get();
            if (auto* cv = dynamic_cast<Canvas*>(c); cv && cv->enabled() && cv->overrideSorting) stopAfter = true;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!filter || !c->enabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                // A group that ignores the groups above it ends their say.
                if (ignoreParentGroups) continue;
                // Silences only the CanvasGroups met after this one; other filters further up are
                // still asked and can refuse the point.
                if (group->ignoreParentGroups) ignoreParentGroups = true;
                if (!group->IsRaycastLocationValid(screenPoint)) return false;
                continue;
            }
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        // Tested after the component loop, so filters on the sorting canvas's own object still
        // count.
        if (stopAfter) break;
    }
    return true;
}

void Graphic::SetVerticesDirty() {
    if (dirty_) return;
    dirty_ = true;
    if (UiSystem* u = UiSystem::Existing()) u->MarkGraphicDirty(this);
}

void Graphic::OnEnable() {
    // Set directly: dirty_ starts out true, so SetVerticesDirty would return before telling
    // UiSystem.
    dirty_ = true;
    UiSystem::Get().MarkGraphicDirty(this);
}

void Graphic::Rebuild() {
    RectTransform* rt = rectTransform();
    // Stored before OnPopulateMesh, whose default draws builtRect_. Clearing dirty_ first also
    // lets a change made while populating mark the graphic again.
    builtRect_ = rt ? rt->rect() : Rect();
    dirty_ = false;
    VertexHelper vh(mesh_);
    vh.Clear();
    OnPopulateMesh(vh);
}

const UIMesh& Graphic::mesh() {
    RectTransform* rt = rectTransform();
    if (dirty_ || (rt && !(rt->rect() == builtRect_))) Rebuild();
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) { AddQuad(vh, builtRect_, color); }

void Graphic::AddQuad(VertexHelper& vh, const Rect& r, glm::vec4 c) {
    UIVertex q[4];
    q[0] = {{r.xMin(), r.yMin(), 0.0f}, c, {0.0f, 0.0f}};
    q[1] = {{r.xMin(), r.yMax(), 0.0f}, c, {0.0f, 1.0f}};
    q[2] = {{r.xMax(), r.yMax(), 0.0f}, c, {1.0f, 1.0f}};
    q[3] = {{r.xMax(), r.yMin(), 0.0f}, c, {1.0f, 0.0f}};
    vh.AddUIVertexQuad(q);
}

}  // namespace engine
