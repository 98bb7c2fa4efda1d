#pragma once
// Finds the graphics of its canvas under a screen point. A canvas takes part in the UI ray cast
// only with a raycaster on it; the graphics of a canvas nested inside another are the nested
// canvas's, and need a raycaster there.
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventData.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;

class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;  // graphics turned away from the screen are not hit

    Canvas* canvas() const;
    // Appends the hits of this canvas at eventData.position, top-most first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Walk(Transform* t, Canvas* owner, Canvas* target, Canvas* sortRoot, glm::vec2 point, int& depth,
              std::vector<RaycastResult>& results);
};

}  // namespace engine
