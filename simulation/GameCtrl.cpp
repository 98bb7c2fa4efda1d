// TEMPORARY: replaced by the game controller's family at merge
// Only the one-time scene edits that a line's first unit asks for, and publishing Instance.
#include "simulation/GameCtrl.h"

namespace {
void Remove(engine::Ref<engine::GameObject>& o) {
    if (o) engine::Destroy(o.get());
}
void Show(engine::Ref<engine::GameObject>& o) {
    if (o) o->SetActive(true);
}
}  // namespace

void GameCtrl::TestDelCactus1() { Remove(DelCactus1); }
void GameCtrl::TestDelCactus2() { Remove(DelCactus2); }
void GameCtrl::TestDelCactus3() { Remove(DelCactus3); }
void GameCtrl::ActiveCook2() { Show(cook2); }
void GameCtrl::ActiveCook3() { Show(cook3); }
void GameCtrl::TestMoveWall() {
    for (auto& wall : moveWalls)
        if (wall) wall->transform()->Translate(glm::vec3(-16.17f, 0.0f, 0.0f));
}
void GameCtrl::TestDelFence() {
    for (Fence* fence : gameObject()->GetComponentsInChildren<Fence>(true)) engine::Destroy(fence->gameObject());
}

void GameCtrl::Awake() { Instance = this; }
void GameCtrl::Start() {}
void GameCtrl::OnDestroy() {}
