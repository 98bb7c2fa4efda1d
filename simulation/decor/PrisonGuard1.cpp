/*
 * Shifts the guard once by 0 to 20 units before he walks.
 */
#include "simulation/decor/PrisonGuard1.h"

#include "engine/Random.h"
#include "engine/Transform.h"

void PrisonGuard1::Start() {
    transform()->Translate(glm::vec3(0.0f, 0.0f, engine::Random::Range(0.0f, 20.0f)));
}
