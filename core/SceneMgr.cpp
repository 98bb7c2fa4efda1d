/*
 * Switches scenes through the engine's SceneManager, either directly or in a coroutine on the
 * MonoMgr host. The coroutine polls the engine's operation once a frame, broadcasts its progress
 * through EventCenter and runs the caller's action last.
 */
#include "core/SceneMgr.h"

#include "core/EventCenter.h"
#include "core/MonoMgr.h"
#include "engine/SceneManager.h"

void SceneMgr::LoadScene(const std::string& name, std::function<void()> action) {
    engine::SceneManager::LoadScene(name);
    if (action) action();
}

void SceneMgr::LoadSceneAsync(const std::string& name, std::function<void()> action) {
    MonoMgr::getInstance()->StartCoroutine(LoadingScene(name, std::move(action)));
}

// The name and action are copies owned by the routine, since the caller's references may be gone
// by the next frame.
engine::Routine SceneMgr::LoadingScene(std::string name, std::function<void()> action) {
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(name);
    if (!operation) co_return;  // an unknown scene; the engine has said so
    // Done is tested before the broadcast, so an operation already finished on entry sends no
    // progress and goes straight to the action.
    while (!operation->isDone) {
        EventCenter::Broadcast<float>(EventDefine::SceneLoadProcess, operation->progress);
        co_yield engine::NextFrame();
    }
    if (action) action();
}
