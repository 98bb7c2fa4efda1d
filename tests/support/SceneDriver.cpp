/*
 * Turns a scene object into a screen point, tests with a physics ray whether that point meets the
 * object, and sends the touch there through UiDriver.
 */
#include "tests/support/SceneDriver.h"

#include "engine/Camera.h"
#include "engine/physics/Physics.h"

using namespace engine;

glm::vec2 SceneDriver::ScreenPoint(GameObject* o) {
    Camera* cam = Camera::main();
    if (!o || !cam) return glm::vec2(0.0f);
    auto* box = o->GetComponent<BoxCollider>();
    glm::vec3 world = box ? o->transform()->TransformPoint(box->center) : o->transform()->position();
    return glm::vec2(cam->WorldToScreenPoint(world));
}

bool SceneDriver::Reaches(GameObject* o) {
    Camera* cam = Camera::main();
    if (!o || !cam) return false;
    RaycastHit hit;
    // This ray tests colliders; whether a panel covers the point is a separate question, which
    // SensiblePlayer asks through UiDriver::TopHit.
    return Physics::Raycast(cam->ScreenPointToRay(ScreenPoint(o)), hit) &&
           hit.transform()->IsChildOf(o->transform());
}

bool SceneDriver::Tap(GameObject* o) {
    if (!o) return false;
    // Tested first, because the tap's frames can change the scene.
    bool reaches = Reaches(o);
    ui_.TapAt(ScreenPoint(o));
    return reaches;
}

bool SceneDriver::Tap(const std::string& path) { return Tap(UiDriver::Find(path)); }

bool SceneDriver::Hold(GameObject* o, double seconds) {
    if (!o) return false;
    bool reaches = Reaches(o);
    ui_.HoldAt(ScreenPoint(o), seconds);
    return reaches;
}
