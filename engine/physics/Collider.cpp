#include "engine/physics/Collider.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() { EngineSystem<PhysicsWorld>().Add(this); }

void Collider::OnDisable() {
    if (auto* world = ExistingEngineSystem<PhysicsWorld>()) world->Remove(this);
}

void Collider::OnDestroy() {
    if (auto* world = ExistingEngineSystem<PhysicsWorld>()) world->Destroyed(this);
}

bool BoxCollider::UnitCubeToWorld(glm::mat4& out) const {
    out = glm::scale(glm::translate(transform()->localToWorldMatrix(), center), size * 0.5f);
    return glm::determinant(out) != 0.0f;
}

void BoxCollider::BoundingSphere(glm::vec3& centre, float& radius) const {
    // No placement stretches a length more than the product of its levels' largest scales.
    float most = 1.0f;
    for (const Transform* t = transform(); t; t = t->parent()) {
        const glm::vec3 s = glm::abs(t->localScale);
        most *= std::max({s.x, s.y, s.z});
    }
    centre = transform()->position();
    // The box's centre may sit off the object's origin, in any direction once turned.
    radius = (glm::length(size) * 0.5f + glm::length(center)) * most;
}

}  // namespace engine
