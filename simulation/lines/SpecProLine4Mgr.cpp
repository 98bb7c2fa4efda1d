#include "simulation/lines/SpecProLine4Mgr.h"

#include <string>

#include "engine/fx/Renderer.h"
#include "simulation/lines/SpecProLine.h"
#include "simulation/walkers/Prisoner.h"

namespace {
// The ball of a place, shown only while the line rests.
void ShowBall(SpecProLine* place, bool show) {
    engine::Transform* ball = place->transform()->Find("lanqiu");
    if (!ball) return;
    if (auto* mesh = ball->gameObject()->GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(show);
}
}  // namespace

// Three rows of two, 4.5 apart on z: every second place steps 15 along -x, the next row starts
// 15 back along +x.
glm::vec3 SpecProLine4Mgr::NextPlacePosition(int n, const std::vector<SpecProLine*>& places) const {
    const glm::vec3 previous = places[static_cast<size_t>(n - 1)]->transform()->position();
    return n % 2 == 0 ? previous + glm::vec3(15.0f, 0.0f, 4.5f) : previous - glm::vec3(15.0f, 0.0f, 0.0f);
}

void SpecProLine4Mgr::OnPlaceBuilt(SpecProLine* place, int n) {
    const engine::Ref<engine::GameObject>& basket = n % 2 == 0 ? lookPoint1 : lookPoint2;
    if (basket) place->SetlookPos(basket->transform()->position());
    if (displayScreen && !displayScreen->activeSelf()) displayScreen->SetActive(true);
    if (auto* counter = gameObject()->GetComponentInChildren<engine::TextMesh>(true))
        counter->text = std::to_string(n + 1);
}

void SpecProLine4Mgr::OnPrisonerArrived(SpecProLine* place, Prisoner* p) {
    const glm::vec3 look = place->GetLookPoint();
    p->transform()->LookAt(glm::vec3(look.x, p->transform()->position().y, look.z));
}

void SpecProLine4Mgr::ShowRestProps(bool show) {
    for (SpecProLine* place : RefreshPlaces()) ShowBall(place, show);
}
