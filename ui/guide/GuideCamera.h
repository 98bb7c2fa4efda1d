#pragma once
// The tutorial's and the hints' hold on the main camera: placing it at once, moving it over the
// prison, and the point the camera follows once the tutorial is done (the camera controller's
// followed offset). Every camera placement of the steps and hints goes through here.
//
// Without a camera (an object tagged "MainCamera" with a Camera) the placements do nothing, but
// a move still takes its time and then reports its arrival, so the steps keep their pace.
#include <functional>
#include <glm/glm.hpp>

namespace engine {
class Component;
}

namespace GuideCamera {

// At once: local position, local rotation angles (degrees) and orthographic size.
void PlaceAt(glm::vec3 position, glm::vec3 angles, float orthographicSize);
// At once, the play view of the second step onwards (and of a tutorial skipped at once).
void PlaceAtPlayView();
// Moves the world position linearly over `seconds`; `arrived` runs on arrival, unless `owner`
// is destroyed first (then the move stops where it is).
void MoveTo(glm::vec3 position, float seconds, const engine::Component* owner, std::function<void()> arrived);
// The point the camera follows once the tutorial is done and no hint holds the camera.
void SetFollowedOffset(glm::vec3 position);

}  // namespace GuideCamera
