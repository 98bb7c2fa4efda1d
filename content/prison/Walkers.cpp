// The prison's prisoners and cars, the car route, the entry, the cell queue and the way out.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "content/prison/Layout.h"
#include "content/prison/Prison.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Renderer.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "simulation/LookAtCamera.h"
#include "simulation/walkers/Car.h"
#include "simulation/walkers/CarMgr.h"
#include "simulation/walkers/Point.h"
#include "simulation/walkers/Prisoner.h"
#include "simulation/walkers/PrisonerMgr.h"

namespace content::prison {
namespace {
using engine::GameObject;

// Registers templates for the prisoners and the car, and builds the fixed scene objects that steer
// them. BuildWalkers links waypoints into chains through nextPoint, then hands the managers the
// first point of each chain and records the managers in PrisonRefs. The path array feeds both the
// template registration and PrisonerMgr::modelPath, so each model the manager is given here has a
// template under the same key. Waypoints are made before the managers that refer to them.
constexpr std::array<const char*, 3> kPrisonerPaths{"Prefabs/Role/Prisoner_1", "Prefabs/Role/Prisoner_2",
                                                    "Prefabs/Role/Prisoner_3"};

// The bool flags of the prisoner's state machine: walking, every work animation of the lines,
// and the stations' actions.
constexpr const char* kPrisonerFlags[] = {
    "isWalk",        "isWash1_5",     "isWash6_7",       "isWash8",          "isWash9_10",   "isWood1_2",
    "isWood3",       "isWood4_7",     "isWood8",         "isWood9_10",       "isShower",     "isSew4_7",
    "isSew8_10",     "isCar1_4",      "isCar5_9",        "isCar10",          "isChurch",     "isBuild_125",
    "isBuild_346710", "isBuild_89",   "isArms1_3",       "isArms4_6",        "isArms7",      "isArms8_9",
    "isArms10",      "isLibrary1_2",  "isLibrary3_4",    "isLibrary5",       "isLibrary6",   "isBiota4",
    "isBiota125678910", "isNba_yunqiu", "isNba_huashi",  "isNba_toulan",     "isEat",        "isCure",
    "isShopping",    "isSleepDown",   "isSleepUp",
};

// Makes a child effect that stays silent until it is played and then stops by itself after its
// single run.
engine::ParticleSystem* OneShotEffect(const char* name, GameObject* root) {
    auto* ps = GameObject::Create(name, root->transform())->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.5f;
    return ps;
}

GameObject* BuildPrisoner(const char* path) {
    // The object's name is the whole resource path, not just its last part.
    GameObject* root = GameObject::Create(path);
    root->tag = "Player";
    root->AddComponent<engine::NavMeshAgent>()->speed = Prisoner::kWalkSpeed;
    auto* animator = root->AddComponent<engine::Animator>();
    // The names must match exactly those the simulation sets, and a new animation flag has to be
    // added to the array before a prisoner's animator knows it.
    for (const char* flag : kPrisonerFlags) animator->DeclareParameter(flag, engine::AnimatorParameterType::Bool);
    auto* box = root->AddComponent<engine::BoxCollider>();
    // The centre is half the height, so the box reaches from 0 to 1.8 and stands on the prisoner's
    // origin instead of sinking halfway into the floor.
    box->center = glm::vec3(0.0f, 0.9f, 0.0f);
    box->size = glm::vec3(0.8f, 1.8f, 0.8f);
    auto* prisoner = root->AddComponent<Prisoner>();
    prisoner->ps_start = OneShotEffect("ps_start", root);
    prisoner->ps_end = OneShotEffect("ps_end", root);
    GameObject* bubble = GameObject::Create("bubble", root->transform());
    // At 2.4 the bubble floats 0.6 above the top of the collider.
    bubble->transform()->localPosition = glm::vec3(0.0f, 2.4f, 0.0f);
    auto* skeleton = bubble->AddComponent<engine::SkeletonAnimation>();
    skeleton->animations = {{"appear", 1.5f}};
    prisoner->sAnim = skeleton;
    return root;
}

GameObject* BuildCar() {
    GameObject* root = GameObject::Create("PrisonCar_1");
    root->AddComponent<engine::MeshRenderer>();
    root->AddComponent<Car>();
    return root;
}

// A waypoint at the scene root.
Point* MakePoint(const std::string& name, const glm::vec3& at, POINT_TYPE type, Point* next = nullptr) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* point = go->AddComponent<Point>();
    point->pointType = type;
    // A null next point marks the end of a chain; a point made without this argument leads nowhere
    // further.
    point->nextPoint = next;
    return point;
}

// Turns a waypoint to face `spot` (level).
void Face(Point* point, const glm::vec3& spot) {
    glm::vec3 level = spot;
    // Lowering or raising the target to the point's own height keeps the turn level: a point at
    // height 0 facing a spot at height 2 looks at height 0 and does not tilt. The spot must differ
    // from the point in x or z, or there is no direction to face.
    level.y = point->transform()->position().y;
    point->transform()->LookAt(level);
}
}  // namespace

void RegisterWalkerTemplates() {
    // Capturing the bare pointer by value is enough, since it refers to a string literal that
    // lives as long as the program.
    for (const char* path : kPrisonerPaths)
        engine::Resources::RegisterTemplate(path, [path] { return BuildPrisoner(path); });
    // The key comes from CarMgr itself, so the registration and the manager cannot drift apart.
    engine::Resources::RegisterTemplate(CarMgr::kCarPath, BuildCar);
}

void BuildWalkers(PrisonRefs& refs) {
    // The car route: in from the road, stop beside the entry, out again.
    Point* carEnd = MakePoint("CarEnd", layout::kCarEnd, POINT_TYPE::END);
    // The chain is built backwards because each point needs its successor when it is made.
    // Followed forwards it runs CarStart, CarParking, CarEnd and then null.
    Point* carParking = MakePoint("CarParking", layout::kCarParking, POINT_TYPE::PARKING, carEnd);
    Point* carStart = MakePoint("CarStart", layout::kCarStart, POINT_TYPE::START, carParking);
    Face(carStart, layout::kCarParking);

    // The entry, the head of the queue before the cells, and the way out.
    Point* prisonerStart = MakePoint("PrisonerStart", layout::kPrisonerStart, POINT_TYPE::START);
    // The target is the point's own position moved one unit along negative x, so the entry faces
    // that way wherever the layout puts it.
    Face(prisonerStart, prisonerStart->transform()->position() + glm::vec3(-1.0f, 0.0f, 0.0f));
    Point* cellQueueHead = MakePoint("CellQueueHead", layout::kCellQueueHead, POINT_TYPE::NORMAL);
    // Has to exist before ReleasedPoint, which takes it as its next point.
    Point* releaseExit = MakePoint("ReleaseExit", layout::kReleaseExit, POINT_TYPE::END);
    // Prisoners walk straight through the kind PARKING, on to the end of the way out.
    Point* releasedPoint = MakePoint("ReleasedPoint", layout::kReleasedPoint, POINT_TYPE::PARKING, releaseExit);

    // Points are appended in layout order and their names count from 1, so index 0 is
    // "ToCellWhenRestart1".
    for (size_t i = 0; i < std::size(layout::kToCellWhenRestart); ++i)
        refs.toCellWhenRestart.push_back(MakePoint("ToCellWhenRestart" + std::to_string(i + 1),
                                                   layout::kToCellWhenRestart[i], POINT_TYPE::NORMAL));

    GameObject* carRoot = GameObject::Create("CarMgr");
    auto* carMgr = carRoot->AddComponent<CarMgr>();
    // Only the start is handed over; the parking place and the end are reached by following
    // nextPoint.
    carMgr->saveStartPoint = carStart;
    refs.carMgr = carMgr;

    GameObject* pmRoot = GameObject::Create("PrisonerMgr");
    auto* pm = pmRoot->AddComponent<PrisonerMgr>();
    pm->startPoint = prisonerStart;
    pm->waitPointForCell = cellQueueHead;
    // This is the head of the release chain; the exit follows from its nextPoint.
    pm->releasedPoint = releasedPoint;
    pm->modelPath.assign(kPrisonerPaths.begin(), kPrisonerPaths.end());
    GameObject* freePlaces = GameObject::Create("FreePlaces", pmRoot->transform());
    // The text is a child of the manager but is placed in world coordinates, so the layout value
    // holds wherever the manager stands.
    freePlaces->transform()->SetPosition(layout::kFreePlacesText);
    auto* text = freePlaces->AddComponent<engine::TextMesh>();
    text->fontSize = 48;
    text->characterSize = 0.2f;
    freePlaces->AddComponent<LookAtCamera>();
    refs.prisonerMgr = pm;
}

}  // namespace content::prison
