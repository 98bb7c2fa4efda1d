#pragma once
// A collider: what taps and trigger volumes see of an object. Headless nothing collides; the
// shape is plain state. A disabled collider (Component::enabled) is seen by nothing.
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

class Collider : public Component {
public:
    bool isTrigger = false;
};

// An axis-aligned box in the object's local space, under its world placement.
class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

}  // namespace engine
