#pragma once
// Engine-internal: the colliders that are seen, and the trigger volumes' contacts between checks.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/EngineSystem.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"

namespace engine {

class PhysicsWorld : public EngineSystemBase {
public:
    explicit PhysicsWorld(Engine& engine);

    // Collider steps: seen from OnEnable to OnDisable.
    void Add(Collider* c);
    void Remove(Collider* c);
    void Destroyed(Collider* c);

    // The nearest solid collider hit at a distance up to maxDistance (null when none).
    Collider* Raycast(const Ray& ray, float maxDistance, float& distance) const;

private:
    struct Contact {
        uint64_t triggerId = 0;
        uint64_t otherId = 0;
        Ref<Collider> trigger;
        Ref<Collider> other;
    };
    struct Notice {
        bool enter = false;
        Ref<Collider> trigger;
        Ref<Collider> other;
    };

    void CheckTriggers();
    void Deliver(const Notice& n) const;

    std::vector<Collider*> seen_;  // in the order they became seen
    // Both sorted by (triggerId, otherId); ids, not addresses, so a new collider made where a
    // freed one stood is never taken for it.
    std::vector<Contact> contacts_, found_;
    std::vector<Notice> notices_;
};

}  // namespace engine
