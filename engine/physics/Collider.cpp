#include "engine/physics/Collider.h"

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

}  // namespace engine
