/*
 * Hands background loads to the MonoMgr host as coroutines; a bulk load is polled once a frame
 * until its request reports done.
 */
#include "core/ResMgr.h"

#include "core/MonoMgr.h"

void ResMgr::StartLoad(engine::Routine routine) { MonoMgr::getInstance()->StartCoroutine(std::move(routine)); }

// Both parameters are taken by value because the routine keeps running after the call that started
// it has returned.
engine::Routine ResMgr::LoadingAll(std::string path, std::function<void(float)> callback) {
    std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAllAsync(path);
    while (!request->isDone) {
        if (callback) callback(request->progress);
        co_yield engine::NextFrame();
    }
    if (callback) callback(1.0f);
}
