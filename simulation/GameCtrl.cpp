// TEMPORARY: replaced by the game controller family at merge
#include "simulation/GameCtrl.h"

void GameCtrl::Awake() { Instance = this; }
void GameCtrl::Start() {}
void GameCtrl::OnDestroy() {}

void GameCtrl::TestMoveTwoRoom() {
    for (auto* room : {moveRoom1.get(), moveRoom2.get()})
        if (room) room->transform()->Translate(glm::vec3(-14.0f, 0.0f, 0.0f));
}
void GameCtrl::TestDelRoom1() {
    if (moveRoom1) engine::Destroy(moveRoom1.get());
}
void GameCtrl::TestDelBasket() {
    if (BasketObj) engine::Destroy(BasketObj.get());
}
