#pragma once
// The tutorial's dark overlay: drawn in its own colour over its own rectangle, leaving open the
// rectangle `_target` so that the player sees, and taps, the building below it. A tap inside the
// hole is not the overlay's: it goes on to whatever lies below (the prison scene); without a
// target the overlay takes every tap.
//
// The hole follows the target every frame; the mesh is rebuilt only when a corner changed.
#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

class HollowOutMask : public engine::Graphic, public engine::ICanvasRaycastFilter {
public:
    engine::Ref<engine::RectTransform> _target;  // set by the template or SetTarget
    glm::vec2 _targetMin{0.0f};                  // the hole's corners in the overlay's own space
    glm::vec2 _targetMax{0.0f};
    bool _canRefresh = true;
    engine::Ref<engine::RectTransform> _cacheTrans;  // the overlay's own rectangle

    void Awake() override;
    void Update() override;

    void SetTarget(engine::RectTransform* target);
    bool IsRaycastLocationValid(glm::vec2 screenPoint) override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void RefreshView();
    void SetHoleCorners(glm::vec2 min, glm::vec2 max);
};
