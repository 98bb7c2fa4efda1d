#pragma once
// The main camera's controller. One finger pans the followed position within the pan bounds,
// two fingers pinch the orthographic size between minSize and maxSize, and a short tap casts a
// ray into the prison and hands the building it hits to that building's manager, chosen by the
// collider's tag. Touches over the interface are ignored; taps also while a tutorial step holds
// the screen. Late in every frame the camera goes to `CameraOffset`, once the tutorial is
// complete and no optional hint holds the camera; tutorial steps set the offset to show a
// building, panning moves it either way.
#include <vector>

#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventData.h"

class CameraCtrl : public engine::Component {
public:
    static inline engine::Ref<CameraCtrl> Instance;

    float scaleFactor = 1.0f;  // pinch sensitivity
    float maxSize = 25.0f;
    float minSize = 15.0f;
    float orgSize = 0.0f;  // the orthographic size, taken from the camera when created
    glm::vec2 oldPosition1{0.0f}, oldPosition2{0.0f};  // the two fingers at the last pinch step
    glm::vec2 lastSingleTouchPosition{0.0f};            // the finger at the last pan step
    glm::vec3 m_CameraOffset{0.0f};
    engine::Ref<engine::Camera> m_Camera;
    float xMin = -100.0f, xMax = 100.0f, zMin = -100.0f, zMax = 100.0f;  // bounds of the offset
    bool m_IsSingleFinger = false;  // the last handled frame had exactly one touch
    float cdTime = 0.0f;            // game time when the single touch went down
    float MoveSpeed = -1.0f;        // pan factor: -1 keeps the ground under the finger
    float clickInterval = 0.2f;     // longest tap, seconds

    const glm::vec3& CameraOffset() const { return m_CameraOffset; }
    void CameraOffset(const glm::vec3& offset) { m_CameraOffset = offset; }

    // Whether the pointer is over an element of the interface.
    bool CheckGuiRaycastObjects() const;
    void TouchAction();
    void MoveCamera(glm::vec2 screenPosition);
    void ScaleCamera();
    void CheckRaycastTouch();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Touches in the previous frame: two fingers that land together, after a pinch or after
    // none, must not zoom from where the last pinch left off.
    int lastTouchCount = 0;
    mutable std::vector<engine::RaycastResult> uiHits;  // reused every frame
};
