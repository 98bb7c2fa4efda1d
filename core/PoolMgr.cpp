#include "core/PoolMgr.h"

#include <stdexcept>

#include "core/IPoolable.h"
#include "core/MonoMgr.h"
#include "core/ResMgr.h"
#include "engine/Engine.h"

namespace {
void Tell(engine::GameObject* go, void (IPoolable::*message)()) {
    // Walked in place (spawning is frequent); by index, since a receiver may add components.
    // A receiver that fails ends only its own handler.
    const auto& components = go->components();
    for (size_t i = 0, n = components.size(); i < n && i < components.size(); ++i)
        if (auto* receiver = dynamic_cast<IPoolable*>(components[i].get()))
            engine::Engine::GuardCall([&] { (receiver->*message)(); });
}

engine::GameObject* Build(const engine::Resources::TemplateBuilder& prefab) {
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* root = nullptr;
    // Creation steps run once the whole tree stands, as for a template loaded by path.
    e.BeginBatch();
    try {
        root = prefab();
    } catch (...) {
        e.EndBatch();
        throw;
    }
    e.EndBatch();
    return root;
}

// The timed return. The pool and the object may both be gone by then (the scene was replaced,
// or the object destroyed); there is nothing to return in either case.
engine::Routine ReturnLater(engine::Ref<PoolMgr> pool, std::string name, engine::Ref<engine::GameObject> go,
                            float time) {
    co_yield engine::WaitForSecondsRealtime(time);
    if (!pool || pool->gameObject()->destroyed() || !go || go->destroyed()) co_return;
    pool->Unspawn(name, go.get());
}
}  // namespace

engine::Ref<engine::GameObject> PoolMgr::IdleQueue::TakeOldest() {
    engine::Ref<engine::GameObject> oldest = std::move(items[head]);
    ++head;
    if (head == items.size()) {
        items.clear();
        head = 0;
    }
    return oldest;
}

void PoolMgr::IdleQueue::Add(engine::GameObject* go) {
    // Drop the taken slots before growing, so the storage is reused rather than extended.
    if (head > 0 && items.size() == items.capacity()) {
        items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
    }
    items.emplace_back(go);
}

void PoolMgr::Awake() { Instance = this; }

engine::GameObject* PoolMgr::Spawn(std::string_view name, const engine::Resources::TemplateBuilder& prefab,
                                   engine::Transform* parent, float time) {
    auto found = poolsDict.find(name);
    if (found == poolsDict.end()) found = poolsDict.emplace(std::string(name), IdleQueue{}).first;
    IdleQueue& queue = found->second;
    engine::GameObject* go = nullptr;
    // An idle object destroyed by someone else is no longer there to hand out.
    while (!queue.empty() && !go) {
        engine::Ref<engine::GameObject> head = queue.TakeOldest();
        if (head && !head->destroyed()) go = head.get();
    }
    if (!go) {
        const std::string path(name);
        go = prefab ? Build(prefab) : ResMgr::getInstance()->Load<engine::GameObject>(path);
        if (!go) throw std::invalid_argument("The Object you want to instantiate is null. (" + path + ")");
        go->name = path;
    }
    go->SetActive(true);
    go->transform()->SetParent(parent, true);
    Tell(go, &IPoolable::OnSpawn);
    if (time > 0.0f) MonoMgr::getInstance()->StartCoroutine(ReturnLater(this, std::string(name), go, time));
    return go;
}

void PoolMgr::Unspawn(std::string_view name, engine::GameObject* go) {
    auto it = poolsDict.find(name);
    if (it == poolsDict.end() || !go) return;
    it->second.Add(go);
    if (!poolObj || poolObj->destroyed()) poolObj = engine::GameObject::Create("Pool");
    go->SetActive(false);
    go->transform()->SetParent(poolObj->transform(), true);
    Tell(go, &IPoolable::OnUnspawn);
}

void PoolMgr::InitPool(const std::string& name, int size) {
    // Everything is taken out before anything goes back, so `size` distinct objects end up idle
    // (taking them one at a time would hand the same object out again each turn).
    std::vector<engine::Ref<engine::GameObject>> made;
    for (int i = 0; i < size; ++i) made.emplace_back(Spawn(name));
    for (auto& go : made)
        if (go) Unspawn(name, go.get());
}

void PoolMgr::ClearPool(const std::string& name) {
    auto it = poolsDict.find(name);
    if (it == poolsDict.end()) return;
    for (auto& go : it->second)
        if (go) engine::Destroy(go.get());
    poolsDict.erase(it);
}

int PoolMgr::GetPoolSize(const std::string& name) const {
    auto it = poolsDict.find(name);
    if (it == poolsDict.end()) return 0;
    int n = 0;
    for (const auto& go : it->second)
        if (go && !go->destroyed()) ++n;
    return n;
}
