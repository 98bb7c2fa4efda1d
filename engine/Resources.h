#pragma once
// Resources by path: object templates (builders of object trees) and plain assets. Loading a
// template gives a new live copy; a missing path gives nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

class GameObject;
class Transform;

class Asset {
public:
    virtual ~Asset() = default;
    std::string path;
};

class TextAsset : public Asset {
public:
    std::string text;
};

// A background load of one path (or, from LoadAllAsync, of a folder). When done: a plain asset
// is in `asset`; an object template is not built, `isTemplate` is set and Instantiate makes
// the live copy; a missing path leaves both empty.
class ResourceRequest : public AsyncOperation {
public:
    std::string path;
    std::shared_ptr<Asset> asset;
    bool isTemplate = false;
    std::vector<std::shared_ptr<Asset>> assets;  // LoadAllAsync: the plain assets, by path
    std::vector<std::string> templatePaths;      // LoadAllAsync: the templates, by path

    template <class T>
    std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(asset);
    }
    GameObject* Instantiate(Transform* parent = nullptr) const;  // null unless a template
};

class Resources {
public:
    using TemplateBuilder = std::function<GameObject*()>;
    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static void RegisterAsset(const std::string& path, std::shared_ptr<Asset> asset);
    static bool HasTemplate(const std::string& path);
    static bool Exists(const std::string& path);

    // A new live copy of the template (its creation steps run once the whole tree is built,
    // under `parent`), or null when no template has that path.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }
    static std::shared_ptr<Asset> LoadAsset(const std::string& path);
    static void Clear();

    // Background loads: progress goes up once per frame, at the start of the frame, and the
    // load is done (and `completed` called) after a fixed number of frames, so tests can count
    // them. LoadAllAsync takes every resource whose path is `folder` or below it ("" is all).
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
    static std::shared_ptr<ResourceRequest> LoadAllAsync(const std::string& folder);
    // Frames a background load takes (default 3; 0: done at once, `completed` called at the
    // start of the next frame). Back to the default with every fresh engine.
    static void SetLoadFrames(int frames);
    static int LoadFrames();
};

}  // namespace engine
