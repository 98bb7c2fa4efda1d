/*
 * Places or moves the main camera for the tutorial and passes the follow point to the camera
 * controller.
 */
#include "ui/guide/GuideCamera.h"

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/fx/Tweens.h"

#include "simulation/CameraCtrl.h"

namespace GuideCamera {

void PlaceAt(glm::vec3 position, glm::vec3 angles, float orthographicSize) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Transform* t = camera->transform();
    // These are local coordinates, while MoveTo animates the world position, so the same numbers
    // mean the same spot only if no parent offsets the camera.
    t->localPosition = position;
    t->SetLocalEulerAngles(angles);
    camera->orthographicSize = orthographicSize;
}

void PlaceAtPlayView() { PlaceAt(glm::vec3(165.7f, 122.4f, 99.3f), glm::vec3(36.0f, -130.0f, 0.0f), 22.0f); }

void MoveTo(glm::vec3 position, float seconds, const engine::Component* owner, std::function<void()> arrived) {
    engine::Camera* camera = engine::Camera::main();
    engine::Sequence move = engine::Sequence::Create();
    if (camera)
        move.Append(engine::Tweens::Move(camera->transform(), position, seconds).SetEase(engine::Ease::Linear));
    else
        move.AppendInterval(seconds);
    // The callback is appended after the move or the plain wait, so both branches report arrival
    // after the same time.
    move.AppendCallback(std::move(arrived)).SetLink(owner);
}

void SetFollowedOffset(glm::vec3 position) {
    if (CameraCtrl::Instance) CameraCtrl::Instance->CameraOffset(position);
}

}  // namespace GuideCamera
