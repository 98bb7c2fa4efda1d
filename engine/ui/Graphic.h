#pragma once
// Base of everything a canvas draws (images, texts, custom meshes). Its state is plain fields;
// a window backend may draw it later. Headless, the mesh is still built (OnPopulateMesh) when
// asked for, when the graphic is enabled or marked dirty, so tests can read what would be drawn.
//
// A graphic is hit by the UI ray cast when it is active and enabled, has raycastTarget set, its
// rectangle holds the point, it accepts the local point (IsLocalPointOnGraphic: mesh graphics
// test their triangles), and every hit filter on it and above it up to its sorting canvas
// accepts the screen point (CanvasGroups that block no rays, masks, game filters).
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class RectTransform;

struct UIVertex {
    glm::vec3 position{0.0f};  // local, relative to the pivot
    glm::vec4 color{1.0f};
    glm::vec2 uv0{0.0f};
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;  // three per triangle
};

// What OnPopulateMesh fills.
class VertexHelper {
public:
    explicit VertexHelper(UIMesh& mesh) : mesh_(mesh) {}
    void Clear() {
        mesh_.vertices.clear();
        mesh_.indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }
    void AddVert(glm::vec3 position, glm::vec4 color, glm::vec2 uv0) { mesh_.vertices.push_back({position, color, uv0}); }
    void AddVert(const UIVertex& v) { mesh_.vertices.push_back(v); }
    void AddTriangle(int a, int b, int c) { mesh_.indices.insert(mesh_.indices.end(), {a, b, c}); }
    // Lower-left, upper-left, upper-right, lower-right.
    void AddUIVertexQuad(const UIVertex quad[4]) {
        int start = currentVertCount();
        for (int i = 0; i < 4; ++i) AddVert(quad[i]);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    void PopulateUIVertex(UIVertex& v, int i) const { v = mesh_.vertices.at(static_cast<size_t>(i)); }
    void SetUIVertex(const UIVertex& v, int i) { mesh_.vertices.at(static_cast<size_t>(i)) = v; }

private:
    UIMesh& mesh_;
};

class Graphic : public Component {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
    // Alpha and colour the renderer multiplies in on top of `color` (cross-fades, toggle marks).
    float rendererAlpha = 1.0f;
    glm::vec4 rendererColor{1.0f};

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above this object.
    Canvas* canvas() const;

    // Hit filters at and above this object accept the point (see above).
    virtual bool Raycast(glm::vec2 screenPoint);
    // The rectangle already holds `localPoint`; a graphic may refuse parts of it.
    virtual bool IsLocalPointOnGraphic(glm::vec2 localPoint) { return true; }

    void SetVerticesDirty();
    void SetLayoutDirty() {}
    void SetMaterialDirty() {}
    void SetAllDirty() { SetVerticesDirty(); }
    // Builds the mesh now.
    void Rebuild();
    void RebuildIfDirty() {
        if (dirty_) Rebuild();
    }
    // The mesh as last built; rebuilt first when dirty or the rectangle changed size.
    const UIMesh& mesh();

    // Sizes the layout would like (texts: from the text; images: the sprite).
    virtual float preferredWidth() { return 0.0f; }
    virtual float preferredHeight() { return 0.0f; }
    virtual void SetNativeSize() {}

    // Headless there is no fade: the target is reached at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) { rendererAlpha = alpha; }
    void CrossFadeColor(glm::vec4 target, float duration, bool ignoreTimeScale, bool useAlpha) {
        rendererColor = useAlpha ? target : glm::vec4(glm::vec3(target), rendererColor.a);
    }

    void OnEnable() override;

protected:
    // Default: the rectangle as one quad in `color`.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // `r` as one quad in `c`, with uvs over the whole of it.
    static void AddQuad(VertexHelper& vh, const Rect& r, glm::vec4 c);

private:
    UIMesh mesh_;
    Rect builtRect_;
    bool dirty_ = true;
};

}  // namespace engine
