#pragma once
// A scene object: name, tag, active flag, one Transform (a RectTransform for UI objects) and
// its components. The world owns it; keep a Ref<GameObject> to hold on to it.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class GameObject;
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

class GameObject : public Object {
public:
    // Makes an object at the root of the scene (or under parent, keeping local placement zero).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    static GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }
    bool destroyed() const { return destroyed_; }

    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first, in child order, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Lookups over the live world.
    static GameObject* Find(const std::string& name);  // active objects only
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* FindObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();

    ~GameObject() override;

private:
    friend class Engine;
    friend class Transform;
    friend void Destroy(GameObject*);
    friend void DontDestroyOnLoad(GameObject*);
    GameObject(std::string n, bool ui);
    void AttachComponent(Component* c, bool updates, bool lateUpdates);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // What the world lookups see: live, active objects.
    static bool Findable(const std::unique_ptr<GameObject>& o) { return o && !o->destroyed_ && o->activeInHierarchy_; }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool keepOnLoad_ = false;
    bool dead_ = false;  // destroyed; freed when the engine compacts its lists
};

// Destruction takes effect at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

// ---- templates ----

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* c = owned.get();
    components_.push_back(std::move(owned));
    // Only classes that override a per-frame step are visited every frame.
    constexpr bool updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    constexpr bool lateUpdates = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    AttachComponent(c, updates, lateUpdates);
    return c;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
