#pragma once
// Managers keep no registry of their places: each operation collects them afresh from the
// children, in child order (build order), into a list that keeps its capacity.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"

template <class T>
const std::vector<T*>& CollectChildComponents(const engine::Transform* parent, std::vector<T*>& out) {
    out.clear();
    for (engine::Transform* child : parent->children())
        if (auto* c = child->gameObject()->GetComponent<T>()) out.push_back(c);
    return out;
}
