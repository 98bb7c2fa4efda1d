/*
 * Turns the nearest collider that PhysicsWorld finds along a ray into a filled hit, whose
 * accessors read through that collider and tolerate its absence.
 */
#include "engine/physics/Physics.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
const std::string& RaycastHit::tag() const {
    // Static, so the reference returned for an empty hit outlives the call.
    static const std::string none;
    return collider ? collider->gameObject()->tag : none;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    const PhysicsWorld* world = ExistingEngineSystem<PhysicsWorld>();
    if (!world || glm::dot(ray.direction, ray.direction) == 0.0f) return false;
    float distance = 0.0f;
    Collider* c = world->Raycast(ray, maxDistance, distance);
    if (!c) return false;
    // Written only past every early return, so a miss leaves the caller's earlier hit intact.
    hit.collider = c;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    return true;
}

}  // namespace engine
