/*
 * Keeps templates and assets in two separate path-keyed maps that belong to the process, not to an
 * engine. Direct loads read the maps at once; background loads hand the current engine's
 * AsyncLoader a request and a callback that reads them later. Instantiate runs a builder inside an
 * engine batch.
 */
#include "engine/Resources.h"

#include <map>

#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/loading/AsyncLoader.h"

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
    // A null asset still takes the path: Exists then says true while LoadAsset gives null.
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
    // Done before EndBatch, so the creation steps held back by the batch find the tree under its
    // parent. If the builder threw, root is still null and this is skipped.
    if (root && parent) root->transform()->SetParent(parent, false);
    e.EndBatch();
    return root;
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path) {
    // find rather than [], which would add an entry for a missing path and make Exists true.
    auto it = R().assets.find(path);
    return it == R().assets.end() ? nullptr : it->second;
}

void Resources::Clear() {
    R().templates.clear();
    R().assets.clear();
}

GameObject* ResourceRequest::Instantiate(Transform* parent) const {
    // Null too for a LoadAllAsync request, which fills templatePaths and leaves isTemplate false.
    return isDone && isTemplate ? Resources::Instantiate(path, parent) : nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto req = std::make_shared<ResourceRequest>();
    req->path = path;
    // The callback holds a plain pointer, so the request must stay alive until it has run.
    ResourceRequest* r = req.get();
    // Looked up when the load finishes, as a real background load would see the packages then.
    EngineSystem<AsyncLoader>().AddResource(req, [r] {
        // A template hides an asset registered under the same path.
        r->isTemplate = HasTemplate(r->path);
        if (!r->isTemplate) r->asset = LoadAsset(r->path);
    });
    return req;
}

std::shared_ptr<ResourceRequest> Resources::LoadAllAsync(const std::string& folder) {
    auto req = std::make_shared<ResourceRequest>();
    req->path = folder;
    ResourceRequest* r = req.get();
    EngineSystem<AsyncLoader>().AddResource(req, [r] {
        // For folder "ui" this takes "ui" and "ui/shop" but not "uikit/a", since the next
        // character must be a slash.
        auto below = [&](const std::string& p) {
            return r->path.empty() || p == r->path || (p.size() > r->path.size() && p.compare(0, r->path.size(), r->path) == 0 &&
                                                        p[r->path.size()] == '/');
        };
        // The maps iterate in key order, which is what sorts both result lists by path.
        for (const auto& [p, builder] : R().templates)
            if (below(p)) r->templatePaths.push_back(p);
        for (const auto& [p, asset] : R().assets)
            if (below(p) && asset) r->assets.push_back(asset);
    });
    return req;
}

void Resources::SetLoadFrames(int frames) { EngineSystem<AsyncLoader>().resourceFrames = frames < 0 ? 0 : frames; }
int Resources::LoadFrames() { return EngineSystem<AsyncLoader>().resourceFrames; }

}  // namespace engine
