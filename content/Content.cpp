#include "content/Content.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

void RegisterGameScene();  // content/GameScene.cpp

namespace {
// Until the loading scene exists, the start scene opens the game in its first frame.
class OpenGameAtOnce : public engine::Component {
public:
    void Start() override { engine::SceneManager::LoadScene("Game"); }
};
}  // namespace

void RegisterGameContent() {
    engine::SceneManager::RegisterScene(kStartSceneName,
                                        [] { engine::GameObject::Create("Main")->AddComponent<OpenGameAtOnce>(); });
    RegisterGameScene();
}
