// The prison's decor: the guards and the policeman on their loops, the exit door on the
// prisoners' way out, and the kitchen's cook (the game controller shows two more as lines are
// built).
#include <string>

#include <glm/glm.hpp>

#include "content/prison/Layout.h"
#include "content/prison/Prison.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/fx/Animator.h"
#include "engine/fx/Renderer.h"
#include "engine/physics/Collider.h"
#include "simulation/decor/ColliderCheck.h"
#include "simulation/decor/Cook.h"
#include "simulation/decor/Policeman.h"
#include "simulation/decor/PolicemanMgr.h"
#include "simulation/decor/PrisonGuard1.h"
#include "simulation/walkers/Point.h"

namespace content::prison {
namespace {
using engine::GameObject;

GameObject* BuildPoliceman() {
    GameObject* root = GameObject::Create(PolicemanMgr::kPolicemanPath);
    root->AddComponent<engine::MeshRenderer>();
    root->AddComponent<Policeman>();
    return root;
}

// A closed loop of waypoints under `parent`, each facing the next; gives the first.
template <size_t N>
Point* Loop(const std::string& name, const glm::vec3 (&at)[N], engine::Transform* parent) {
    Point* points[N];
    for (size_t i = 0; i < N; ++i) {
        GameObject* go = GameObject::Create(name + "_" + std::to_string(i + 1), parent);
        go->transform()->SetPosition(at[i]);
        points[i] = go->AddComponent<Point>();
    }
    for (size_t i = 0; i < N; ++i) {
        points[i]->nextPoint = points[(i + 1) % N];
        points[i]->transform()->LookAt(at[(i + 1) % N]);
    }
    return points[0];
}

// A walker standing at `start`, facing its successor, on his way to it.
template <class Walker>
Walker* PlaceOnLoop(GameObject* walker, Point* start) {
    walker->transform()->SetPosition(start->transform()->position());
    walker->transform()->SetRotation(start->transform()->rotation());
    auto* w = walker->GetComponent<Walker>();
    w->setNextPoint(start->nextPoint.get());
    return w;
}

void BuildGuards() {
    GameObject* root = GameObject::Create("PrisonGuards");
    for (size_t i = 0; i < std::size(layout::kGuardRoutes); ++i) {
        const std::string n = std::to_string(i + 1);
        Point* start = Loop("GuardRoute" + n, layout::kGuardRoutes[i], root->transform());
        GameObject* guard = GameObject::Create("PrisonGuard" + n, root->transform());
        guard->AddComponent<engine::MeshRenderer>();
        guard->AddComponent<PrisonGuard1>();
        PlaceOnLoop<PrisonGuard1>(guard, start);
    }
}

void BuildPolice() {
    GameObject* root = GameObject::Create("PolicemanMgr");
    root->AddComponent<PolicemanMgr>();
    Point* start = Loop("PoliceRoute", layout::kPoliceRoute, root->transform());
    GameObject* policeman = BuildPoliceman();
    policeman->transform()->SetParent(root->transform());
    PlaceOnLoop<Policeman>(policeman, start);
}

// The door on the way out, with the trigger that opens it while prisoners pass.
void BuildExitDoor() {
    GameObject* root = GameObject::Create("ExitDoor");
    root->transform()->SetPosition(layout::kExitDoor);
    auto* trigger = root->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = layout::kExitDoorTrigger;
    trigger->center = glm::vec3(0.0f, layout::kExitDoorTrigger.y * 0.5f, 0.0f);
    auto* check = root->AddComponent<ColliderCheck>();
    GameObject* door = GameObject::Create("Door", root->transform());
    door->AddComponent<engine::MeshRenderer>();
    auto* animator = door->AddComponent<engine::Animator>();
    animator->DeclareParameter("isOpen", engine::AnimatorParameterType::Bool);
    check->exitDoor = animator;
}
}  // namespace

GameObject* BuildCook(const std::string& name, engine::Transform* parent, const glm::vec3& at, bool active) {
    GameObject* cook = GameObject::Create(name, parent);
    cook->transform()->SetPosition(at);
    cook->AddComponent<engine::MeshRenderer>();
    // Waits in "idle"; works in "other" from "isStart" until "reStart".
    auto* animator = cook->AddComponent<engine::Animator>();
    animator->DeclareParameter("isStart", engine::AnimatorParameterType::Bool);
    animator->DeclareParameter("reStart", engine::AnimatorParameterType::Bool);
    animator->states = {{"idle", 2.0f, true}, {"other", 3.0f, true}};
    animator->transitions = {
        {"idle", "other", {{engine::AnimatorCondition::Mode::If, "isStart"}}},
        {"other", "idle", {{engine::AnimatorCondition::Mode::If, "reStart"}}},
    };
    cook->AddComponent<Cook>();
    cook->SetActive(active);
    return cook;
}

void RegisterDecorTemplates() { engine::Resources::RegisterTemplate(PolicemanMgr::kPolicemanPath, BuildPoliceman); }

void BuildDecor() {
    BuildGuards();
    BuildPolice();
    BuildExitDoor();
    BuildCook("Cook1", GameObject::Create("Kitchen")->transform(), layout::kCook1, true);
}

}  // namespace content::prison
