#pragma once
// The game scene's object pool. Objects are keyed by name, by convention the resource path of
// their template; a returned object waits inactive under "Pool" and is handed out again, first
// in first out, before a new one is made.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"

class PoolMgr : public engine::Component {
public:
    // The idle objects of one name, oldest first. A vector with a moving head: taking and
    // returning objects reuses its storage, so a steady prison pools without allocating.
    struct IdleQueue {
        std::vector<engine::Ref<engine::GameObject>> items;
        size_t head = 0;
        bool empty() const { return head == items.size(); }
        engine::Ref<engine::GameObject> TakeOldest();
        void Add(engine::GameObject* go);
        auto begin() const { return items.begin() + static_cast<std::ptrdiff_t>(head); }
        auto end() const { return items.end(); }
    };
    // Keys are looked up by any text form, without making a string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    // The pool of the current game scene; empty once that scene is gone.
    static inline engine::Ref<PoolMgr> Instance;
    static PoolMgr* getInstance() { return Instance.get(); }

    std::unordered_map<std::string, IdleQueue, KeyHash, std::equal_to<>> poolsDict;
    engine::Ref<engine::GameObject> poolObj;
    std::vector<int> list;

    void Awake() override;

    // Takes the oldest idle object of `name`, or makes one from `prefab` (or, when none is
    // given, from the template at resource path `name`) named `name`. It is activated, moved
    // under `parent` keeping its world placement, and told "OnSpawn". With `time` above 0 it
    // returns itself after that many real-time seconds.
    engine::GameObject* Spawn(std::string_view name, const engine::Resources::TemplateBuilder& prefab = {},
                              engine::Transform* parent = nullptr, float time = 0.0f);
    // Parks `go` under "Pool", inactive, and tells it "OnUnspawn". A name never spawned is ignored.
    void Unspawn(std::string_view name, engine::GameObject* go);
    void InitPool(const std::string& name, int size);
    void ClearPool(const std::string& name);
    int GetPoolSize(const std::string& name) const;
};
