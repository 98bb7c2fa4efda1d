#pragma once
// Physics queries over the colliders that are seen (enabled, on active objects), and the trigger
// volumes.
//
// Ray casts see solid colliders only: triggers let the ray through. A ray that starts inside a
// box does not hit that box.
//
// Trigger volumes are checked once a frame, after navigation (FramePhase::Physics): a trigger's
// object hears OnTriggerEnter(other) on all its components when another object's collider
// overlaps it where it did not at the last check, and OnTriggerExit(other) when it no longer does.
// Going out includes the other collider being disabled, its object deactivated (pooled) or moved
// away; a destroyed collider goes out at once, during its destruction, while it can still be
// read. Every enter is followed by one exit: when the trigger itself is disabled or deactivated,
// its object hears the exits at the next check; a destroyed trigger hears nothing more.
// Colliders on the trigger's own object are not counted. A steady frame allocates nothing.
#include <limits>
#include <string>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"

namespace engine {

class GameObject;
class Transform;

// What a ray cast hit; the pointers are good for the current call only.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;

    GameObject* gameObject() const;
    Transform* transform() const;
    const std::string& tag() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest solid collider along the ray within maxDistance; false (hit untouched) when none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
};

}  // namespace engine
