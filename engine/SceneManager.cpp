#include "engine/SceneManager.h"

#include <map>

#include "engine/Engine.h"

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
    return it == Scenes().end() ? nullptr : &it->second;
}
void SceneManager::LoadScene(const std::string& name) { Engine::Current().RequestSceneLoad(name); }
std::string SceneManager::GetActiveSceneName() { return Engine::Current().activeScene(); }
void SceneManager::Clear() { Scenes().clear(); }

}  // namespace engine
