/*
 * Builds sprite assets whose rectangle starts at the origin, and registers them under a resource
 * path.
 */
#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(const std::string& name, float width, float height) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->rect = Rect(0.0f, 0.0f, width, height);
    return s;
}

std::shared_ptr<Sprite> Sprite::Register(const std::string& path, float width, float height) {
    size_t slash = path.find_last_of('/');
    // "ui/icons/star" gives the name "star"; a path without a slash is used whole.
    auto s = Create(slash == std::string::npos ? path : path.substr(slash + 1), width, height);
    Resources::RegisterAsset(path, s);
    return s;
}

}  // namespace engine
