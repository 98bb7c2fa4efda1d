#pragma once
// A half-line: from `origin` along `direction` (unit length).
#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const glm::vec3& from, const glm::vec3& towards) : origin(from), direction(glm::normalize(towards)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
