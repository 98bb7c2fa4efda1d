/*
 * Aims the object at the main camera each frame, leaving its rotation alone without a camera or
 * when both share one position.
 */
#include "simulation/LookAtCamera.h"

#include "engine/Camera.h"
#include "engine/Transform.h"

void LookAtCamera::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const glm::vec3 eye = camera->transform()->position();
    if (eye != transform()->position()) transform()->LookAt(eye);
}
