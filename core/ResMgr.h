#pragma once
// Loads packaged resources by path, at once or in the background. An object template is turned
// into a new live object before it is handed out (the caller places and owns it); any other
// resource, such as an audio clip, is handed out itself.
//
//   GameObject* panel = ResMgr::getInstance()->Load<engine::GameObject>("UI/MainPanel");
//   ResMgr::getInstance()->LoadAsync<engine::AudioClip>("Music/click", [](auto clip) { ... });
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/BaseMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Routine.h"

// What a load of T hands out: a live object for an object template, else the shared resource.
template <class T>
using ResHandle = std::conditional_t<std::is_same_v<T, engine::GameObject>, engine::GameObject*, std::shared_ptr<T>>;

class ResMgr : public BaseMgr<ResMgr> {
public:
    // Nothing when the path holds no such resource.
    template <class T>
    ResHandle<T> Load(const std::string& name) {
        if constexpr (std::is_same_v<T, engine::GameObject>) return engine::Resources::Instantiate(name);
        else return engine::Resources::Load<T>(name);
    }

    // Calls `callback` once, a frame or more later, with what Load would give (nothing for a
    // missing path or a resource of another kind). The callback must be given.
    template <class T>
    void LoadAsync(const std::string& name, std::function<void(ResHandle<T>)> callback) {
        StartLoad(LoadingAsync<T>(name, std::move(callback)));
    }

    // Reports the engine's progress at the start and every frame until the load is done, then 1
    // once. The callback may be empty.
    template <class T>
    void LoadAllAsync(const std::string& path, std::function<void(float)> callback) {
        StartLoad(LoadingAll(path, std::move(callback)));
    }

private:
    // Background work runs on the MonoMgr host, so it outlives the scene that asked for it.
    static void StartLoad(engine::Routine routine);
    template <class T>
    static engine::Routine LoadingAsync(std::string name, std::function<void(ResHandle<T>)> callback) {
        std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(name);
        co_yield engine::WaitForAsync(request);
        if constexpr (std::is_same_v<T, engine::GameObject>) callback(request->Instantiate());
        else callback(request->template Get<T>());
    }
    static engine::Routine LoadingAll(std::string path, std::function<void(float)> callback);
};
