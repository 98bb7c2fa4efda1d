/*
 * Draws a rectangle, optionally with a rectangular hole, and tests hits against the mesh's
 * triangles instead of the bounding rectangle. SetHole and ClearHole mark the vertices dirty, so
 * that OnPopulateMesh can build the frame or the plain quad anew.
 */
#include "engine/ui/MeshGraphic.h"

#include "engine/GameObject.h"

namespace engine {
namespace {
// The sign tells on which side of the line from a to b the point p lies; zero means on the line.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Inside means no two signs disagree, so either winding works and points on an edge count as
// inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}
}  // namespace

void MeshGraphic::SetHole(const Rect& hole) {
    // Given in the same local coordinates as the widget's own rect, since both go into one mesh.
    hole_ = hole;
    hasHole_ = true;
    SetVerticesDirty();
}

void MeshGraphic::ClearHole() {
    hasHole_ = false;
    SetVerticesDirty();
}

bool MeshGraphic::IsLocalPointOnGraphic(glm::vec2 p) {
    const UIMesh& m = mesh();
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        // An index outside the vertex list is read as the origin instead of reaching past the
        // array.
        auto at = [&](size_t k) {
            int idx = m.indices[i + k];
            return idx >= 0 && static_cast<size_t>(idx) < m.vertices.size() ? glm::vec2(m.vertices[static_cast<size_t>(idx)].position)
                                                                             : glm::vec2(0.0f);
        };
        glm::vec2 a = at(0), b = at(1), c = at(2);
        // With all three corners at one point every cross product is zero, and InTriangle would
        // accept any point.
        if (Cross(a, b, c) == 0.0f) continue;  // degenerate
        // A point on the edge of the hole is in the hole: the hole is open, the frame closed.
        if (InTriangle(p, a, b, c)) {
            if (hasHole_ && hole_.Contains(p)) continue;
            return true;
        }
    }
    return false;
}

void MeshGraphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    if (!hasHole_) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    // Outer corners, then the hole's: a frame of eight triangles around the hole.
    vh.AddVert({r.xMin(), r.yMax(), 0.0f}, color, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0.0f}, color, {1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0.0f}, color, {1, 0});
    vh.AddVert({r.xMin(), r.yMin(), 0.0f}, color, {0, 0});
    vh.AddVert({hole_.xMin(), hole_.yMax(), 0.0f}, color, {0, 0});
    vh.AddVert({hole_.xMax(), hole_.yMax(), 0.0f}, color, {0, 0});
    vh.AddVert({hole_.xMax(), hole_.yMin(), 0.0f}, color, {0, 0});
    vh.AddVert({hole_.xMin(), hole_.yMin(), 0.0f}, color, {0, 0});
    // Corners 0 to 3 are the outer ones and 4 to 7 the hole's, both from the upper left by way of
    // the upper right. Each side takes two triangles: the top is {4, 0, 1} and {4, 1, 5}. The
    // numbers hold only if these are the first vertices in vh.
    const int tris[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6}, {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
    for (auto& t : tris) vh.AddTriangle(t[0], t[1], t[2]);
}

}  // namespace engine
