#pragma once
// What draws an object in the scene. Headless nothing is drawn: a renderer is its enabled flag
// (Component::enabled / SetEnabled) and a few plain fields a window backend would read.
#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"

namespace engine {

class Renderer : public Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    std::string material;
    // Shown: enabled on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }
};

class MeshRenderer : public Renderer {};
class SkinnedMeshRenderer : public Renderer {};

// Text drawn in the scene (the free places over the cells, a line's counter).
class TextMesh : public Component {
public:
    std::string text;
    glm::vec4 color{1.0f};
    int fontSize = 0;
    float characterSize = 1.0f;
};

}  // namespace engine
