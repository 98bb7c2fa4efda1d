#pragma once
// A picture asset: a name, its size in pixels and pivot. Registered under a resource path and
// loaded with Resources::Load<Sprite>(path).
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/ui/Rect.h"

namespace engine {

class Sprite : public Asset {
public:
    std::string name;
    Rect rect;  // in pixels of its texture
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::string texture;  // the texture it is cut from, if any

    static std::shared_ptr<Sprite> Create(const std::string& name, float width, float height);
    // Makes a sprite named after the last part of the path and registers it there.
    static std::shared_ptr<Sprite> Register(const std::string& path, float width = 100.0f, float height = 100.0f);
};

}  // namespace engine
