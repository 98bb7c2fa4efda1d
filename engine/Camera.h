#pragma once
// An orthographic camera: it looks along its object's forward axis and shows a box
// `orthographicSize` world units from the centre to the top edge, as wide as the screen's aspect
// makes it. Screen points are pixels from the lower-left corner of the screen (Screen::width x
// Screen::height); their z is the depth in world units along the camera's forward axis, measured
// from the camera's position. The object's scale plays no part.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The first enabled camera on an active object tagged "MainCamera", in creation order; null
    // when there is none. Looked up anew at every call.
    static Camera* main();

    // Width over height of the screen.
    float aspect() const;

    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // From the screen point on the near plane, along the camera's forward axis.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
};

}  // namespace engine
