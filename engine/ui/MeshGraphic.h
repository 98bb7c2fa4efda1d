#pragma once
// A graphic with a custom mesh: by default its rectangle, or the frame around a hole in it
// (SetHole), or any triangles a subclass builds in OnPopulateMesh. Hits follow the triangles,
// so a tap in the hole goes on to whatever lies below.
#include "engine/ui/Graphic.h"

namespace engine {

class MeshGraphic : public Graphic {
public:
    // The hole, in local coordinates (relative to the pivot). Marks the mesh dirty.
    void SetHole(const Rect& hole);
    void ClearHole();
    bool hasHole() const { return hasHole_; }
    const Rect& hole() const { return hole_; }

    bool IsLocalPointOnGraphic(glm::vec2 localPoint) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect hole_;
    bool hasHole_ = false;
};

}  // namespace engine
