#include "engine/Camera.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {
// The camera's axes in the world: right, up, forward (scale left out).
struct Axes {
    glm::vec3 right, up, forward;
};

Axes AxesOf(const Transform* t) {
    const glm::quat r = t->rotation();
    return {r * glm::vec3(1, 0, 0), r * glm::vec3(0, 1, 0), r * glm::vec3(0, 0, 1)};
}

glm::vec2 ScreenSize() {
    return {static_cast<float>(Screen::width > 0 ? Screen::width : 1),
            static_cast<float>(Screen::height > 0 ? Screen::height : 1)};
}
}  // namespace

Camera* Camera::main() {
    // No list is built: game code asks for the main camera every frame.
    for (const auto& o : Engine::Current().objects()) {
        if (!o || o->destroyed() || !o->activeInHierarchy() || o->tag != "MainCamera") continue;
        for (const auto& c : o->components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) return cam;
    }
    return nullptr;
}

float Camera::aspect() const {
    const glm::vec2 s = ScreenSize();
    return s.x / s.y;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 s = ScreenSize();
    const Axes a = AxesOf(transform());
    // -1 .. 1 across the view, times the half extents of the view box.
    const float x = (screen.x / s.x * 2.0f - 1.0f) * orthographicSize * aspect();
    const float y = (screen.y / s.y * 2.0f - 1.0f) * orthographicSize;
    return transform()->position() + a.right * x + a.up * y + a.forward * screen.z;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec2 s = ScreenSize();
    const Axes a = AxesOf(transform());
    const glm::vec3 d = world - transform()->position();
    const float x = glm::dot(d, a.right) / (orthographicSize * aspect());
    const float y = glm::dot(d, a.up) / orthographicSize;
    return {(x + 1.0f) * 0.5f * s.x, (y + 1.0f) * 0.5f * s.y, glm::dot(d, a.forward)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return Ray(ScreenToWorldPoint(glm::vec3(screen, nearClipPlane)), AxesOf(transform()).forward);
}

}  // namespace engine
