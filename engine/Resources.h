#pragma once
// Resources by path: object templates (builders of object trees) and plain assets. Loading a
// template gives a new live copy; a missing path gives nothing.
#include <functional>
#include <memory>
#include <string>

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
};

}  // namespace engine
