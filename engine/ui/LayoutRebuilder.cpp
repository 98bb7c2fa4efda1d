/*
 * Lays out whole subtrees at once. Collect lists the objects with an enabled controller, parents
 * before children, and Run depends on that order: backwards for fitters, forwards for groups.
 * RebuildChanged first finds the subtrees whose digests differ, then runs each from its topmost
 * connected controller.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {
bool HasController(GameObject* o) {
    for (const auto& c : o->components())
        if (auto* l = dynamic_cast<LayoutController*>(c.get()); l && l->enabled()) return true;
    return false;
}

void Collect(Transform* t, std::vector<GameObject*>& out) {
    GameObject* o = t->gameObject();
    if (!o->activeInHierarchy() || o->destroyed()) return;
    if (HasController(o)) out.push_back(o);
    for (Transform* c : t->children()) Collect(c, out);
}

void Run(const std::vector<GameObject*>& nodes) {
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (auto* f : (*it)->GetComponents<ContentSizeFitter>())
                if (f->enabled()) f->Apply();
        for (GameObject* o : nodes)
            for (auto* g : o->GetComponents<LayoutGroup>())
                if (g->enabled()) g->SetLayout();
    }
    // Digests are stored only after both passes, because layout itself changes the sizes they
    // cover; taken earlier, they would differ at the next check and cause another rebuild.
    for (GameObject* o : nodes)
        for (auto* l : o->GetComponents<LayoutController>()) l->lastSignature = l->Signature();
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    std::vector<GameObject*> nodes;
    Collect(layoutRoot, nodes);
    Run(nodes);
}

void LayoutRebuilder::RebuildChanged(const std::vector<Ref<LayoutController>>& controllers) {
    std::vector<Transform*> roots;
    for (const auto& r : controllers) {
        LayoutController* l = r.get();
        if (!l || !l->isActiveAndEnabled()) continue;
        if (l->Signature() == l->lastSignature) continue;
        // Start from the outermost layout above: a child's new size changes its parent's layout.
        Transform* root = l->transform();
        // Climbs only while each parent has an enabled controller; the first one without ends the
        // chain, even if another controller sits higher up.
        for (Transform* p = root->parent(); p && HasController(p->gameObject()); p = p->parent()) root = p;
        bool covered = false;
        for (Transform* t : roots) covered |= root->IsChildOf(t);
        if (!covered) roots.push_back(root);
    }
    // Layout starts after all controllers were compared, so sizes changed by one subtree do not
    // affect those comparisons.
    for (Transform* t : roots) {
        std::vector<GameObject*> nodes;
        Collect(t, nodes);
        Run(nodes);
    }
}

}  // namespace engine

