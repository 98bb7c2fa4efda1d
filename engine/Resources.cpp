#include "engine/Resources.h"

#include <map>

#include "engine/Engine.h"

namespace engine {
namespace {
struct Registry {
    std::map<std::string, Resources::TemplateBuilder> templates;
    std::map<std::string, std::shared_ptr<Asset>> assets;
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    R().templates[path] = std::move(builder);
}

void Resources::RegisterAsset(const std::string& path, std::shared_ptr<Asset> asset) {
    if (asset) asset->path = path;
    R().assets[path] = std::move(asset);
}

bool Resources::HasTemplate(const std::string& path) { return R().templates.count(path) > 0; }
bool Resources::Exists(const std::string& path) { return HasTemplate(path) || R().assets.count(path) > 0; }

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
    auto it = R().templates.find(path);
    if (it == R().templates.end()) return nullptr;
    TemplateBuilder build = it->second;  // a builder may register templates
    Engine& e = Engine::Current();
    GameObject* root = nullptr;
    e.BeginBatch();
    Engine::GuardCall([&] { root = build(); });
    if (root && parent) root->transform()->SetParent(parent, false);
    e.EndBatch();
    return root;
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path) {
    auto it = R().assets.find(path);
    return it == R().assets.end() ? nullptr : it->second;
}

void Resources::Clear() {
    R().templates.clear();
    R().assets.clear();
}

}  // namespace engine
