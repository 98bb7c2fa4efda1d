#pragma once
// A collider: what taps and trigger volumes see of an object. Headless nothing collides or
// falls; the shape is plain state that ray casts and trigger volumes read (engine/physics/Physics.h).
// A collider is seen only while it is enabled (Component::enabled) on an active object.
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

class Collider : public Component {
public:
    // A trigger volume: ray casts pass through it, and the components of its object hear
    // OnTriggerEnter / OnTriggerExit as other colliders come in and go out.
    bool isTrigger = false;

    // The shape as the image of the cube -1 .. 1 on every axis; false when there is no shape to
    // see (one flattened to nothing by a zero scale included).
    virtual bool UnitCubeToWorld(glm::mat4& out) const { return false; }
    // A sphere holding the collider's world shape, found without its matrix (cheap); radius 0
    // for a shape that has none.
    virtual void BoundingSphere(glm::vec3& centre, float& radius) const {
        centre = glm::vec3(0.0f);
        radius = 0.0f;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// A box of `size` around `center`, both in the object's local space, under its world placement
// (position, rotation and scale, the parents' included).
class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    bool UnitCubeToWorld(glm::mat4& out) const override;
    void BoundingSphere(glm::vec3& centre, float& radius) const override;
};

}  // namespace engine
