// The game scene: the prison and everything that runs it.
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

void RegisterGameScene() {
    engine::SceneManager::RegisterScene("Game", [] {
        // The economy comes first: whatever is made after it reads the cell and line levels when
        // it is created, and the wallet must be filled before the line data adds offline income.
        engine::GameObject::Create("GameDataMgr")->AddComponent<GameDataMgr>();
        engine::GameObject::Create("PLDataMgr")->AddComponent<PLDataMgr>();
    });
}
