#include "content/Content.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

void RegisterGameContent() {
    // Until the loading scene exists, the start scene is a bare root.
    engine::SceneManager::RegisterScene(kStartSceneName, [] { engine::GameObject::Create("Main"); });
}
