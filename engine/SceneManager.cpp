/*
 * Maps scene names to builders in a process-wide table and passes the loading itself on: LoadScene
 * to the current engine, LoadSceneAsync to its AsyncLoader.
 */
#include "engine/SceneManager.h"

#include <map>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/loading/AsyncLoader.h"

namespace engine {
namespace {
std::map<std::string, SceneManager::Builder>& Scenes() {
    static std::map<std::string, SceneManager::Builder> s;
    return s;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Scenes()[name] = std::move(builder); }
bool SceneManager::HasScene(const std::string& name) { return Scenes().count(name) > 0; }
const SceneManager::Builder* SceneManager::GetBuilder(const std::string& name) {
    auto it = Scenes().find(name);
    // Points into the table: registering the name again replaces the builder behind it, and Clear
    // leaves it dangling.
    return it == Scenes().end() ? nullptr : &it->second;
}
// Unlike LoadSceneAsync, this passes the name on without looking it up.
void SceneManager::LoadScene(const std::string& name) { Engine::Current().RequestSceneLoad(name); }
std::string SceneManager::GetActiveSceneName() { return Engine::Current().activeScene(); }
void SceneManager::Clear() { Scenes().clear(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    // An unknown name fails here with null instead of an operation, so callers must check before
    // waiting on it.
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    EngineSystem<AsyncLoader>().AddScene(op, name);
    return op;
}

// At least one frame, whereas resource loads accept 0.
void SceneManager::SetLoadFrames(int frames) { EngineSystem<AsyncLoader>().sceneFrames = frames < 1 ? 1 : frames; }
int SceneManager::LoadFrames() { return EngineSystem<AsyncLoader>().sceneFrames; }

}  // namespace engine
