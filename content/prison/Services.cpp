// The prison's infirmary, restaurant, vending machines, release desks and office.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/UiBuild.h"
#include "content/prison/Layout.h"
#include "content/prison/Prison.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "simulation/stations/InfirmaryMgr.h"
#include "simulation/stations/OfficeMgr.h"
#include "simulation/stations/ReleaseMgr.h"
#include "simulation/stations/RestaurantMgr.h"
#include "simulation/stations/VendingMachineMgr.h"
#include "simulation/walkers/Point.h"

namespace content::prison {
namespace {
using engine::GameObject;

// A waypoint of `kind` below `owner`, `offset` away from it, owned by it.
Point* OwnedPoint(const char* name, GameObject* owner, POINT_TYPE kind, const glm::vec3& offset) {
    GameObject* o = GameObject::Create(name, owner->transform());
    o->transform()->localPosition = offset;
    Point* point = o->AddComponent<Point>();
    point->pointType = kind;
    point->ownGameObj = owner;
    return point;
}

// The places of a station under its manager, one at each of `at`, named `prefix` + 1, 2, ...,
// each with its model, its component and its work point.
template <class Place, size_t N>
std::vector<Place*> AddPlaces(const char* prefix, GameObject* mgr, const glm::vec3 (&at)[N], POINT_TYPE kind,
                              const glm::vec3& workOffset) {
    std::vector<Place*> places;
    for (size_t i = 0; i < N; ++i) {
        GameObject* o = GameObject::Create(prefix + std::to_string(i + 1), mgr->transform());
        o->transform()->SetPosition(at[i]);
        o->AddComponent<engine::MeshRenderer>();
        Place* place = o->AddComponent<Place>();
        place->workPoint = OwnedPoint("workPoint", o, kind, workOffset);
        places.push_back(place);
    }
    return places;
}

// A one-shot particle effect below `parent`.
engine::ParticleSystem* OneShotParticles(const char* name, GameObject* parent) {
    auto* ps = GameObject::Create(name, parent->transform())->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->playOnAwake = false;
    ps->duration = 1.0f;
    ps->startLifetime = 1.0f;
    return ps;
}

GameObject* BuildVendingMachine() {
    GameObject* root = GameObject::Create("VendingMachine");
    root->transform()->localPosition = layout::kFirstVendingMachine;
    root->tag = "VM";
    root->AddComponent<engine::MeshRenderer>();
    root->AddComponent<engine::BoxCollider>()->size = glm::vec3(2.0f, 3.0f, 1.5f);
    auto* vm = root->AddComponent<VendingMachine>();
    vm->workPoint = OwnedPoint("workPoint", root, POINT_TYPE::VendingMachine, layout::kVendingWorkOffset);
    vm->ps = OneShotParticles("ps", root);

    // The collected amount rises over the machine for a second.
    GameObject* up = GameObject::Create("money_up", root->transform());
    up->transform()->localPosition = glm::vec3(0.0f, 3.5f, 0.0f);
    GameObject* canvas = GameObject::CreateUI("Canvas", up->transform());
    canvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    canvas->rectTransform()->sizeDelta = glm::vec2(2.0f, 1.0f);
    AddLabelText(GameObject::CreateUI("txt_money", canvas->transform()), 1);
    up->SetActive(false);
    vm->money_up = up;
    return root;
}

GameObject* BuildVendingEffect() {
    GameObject* root = GameObject::Create("fx_WP_baomeijin_anim");
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    ps->loop = true;
    return root;
}
}  // namespace

void RegisterServiceTemplates() {
    engine::Resources::RegisterAsset("Music/linQu", std::make_shared<engine::AudioClip>("linQu", 0.8f));
    engine::Resources::RegisterTemplate(VendingMachineMgr::kMachinePath, BuildVendingMachine);
    engine::Resources::RegisterTemplate(VendingMachine::kEffectPath, BuildVendingEffect);
}

void BuildServices(PrisonRefs& refs) {
    GameObject* infirmary = GameObject::Create("InfirmaryMgr");
    refs.infirmaryMgr = infirmary->AddComponent<InfirmaryMgr>();
    AddPlaces<InfirmaryBed>("bed_", infirmary, layout::kInfirmaryBeds, POINT_TYPE::INFIRMARY, layout::kBedWorkOffset);

    // Two rows of seats at one long table: the front row faces the back (+z), the back row -z.
    GameObject* restaurant = GameObject::Create("RestaurantMgr");
    refs.restaurantMgr = restaurant->AddComponent<RestaurantMgr>();
    for (RestaurantSeat* seat : AddPlaces<RestaurantSeat>("seat_", restaurant, layout::kRestaurantSeats,
                                                          POINT_TYPE::RESTAURANT, layout::kSeatWorkOffset))
        if (seat->transform()->position().z < layout::kRestaurantSeats[5].z) seat->direction = "+z";

    // Machines are added by the lines that bring them (createVM).
    refs.vendingMachineMgr = GameObject::Create("VendingMachineMgr")->AddComponent<VendingMachineMgr>();

    GameObject* release = GameObject::Create("ReleaseMgr");
    refs.releaseMgr = release->AddComponent<ReleaseMgr>();
    for (ReleaseOffice* desk : AddPlaces<ReleaseOffice>("desk_", release, layout::kReleaseDesks, POINT_TYPE::RELEASE,
                                                        layout::kReleaseWorkOffset)) {
        // An arrival at the wait point must not reach the desk: it is of a silent kind.
        desk->waitPoint = OwnedPoint("waitPoint", desk->gameObject(), POINT_TYPE::NORMAL, layout::kReleaseWaitOffset);
        desk->gameObject()->AddComponent<engine::Animator>()->DeclareParameter("gaizhang",
                                                                                engine::AnimatorParameterType::Bool);
    }

    GameObject* office = GameObject::Create("OfficeMgr");
    office->transform()->localPosition = layout::kOffice;
    office->tag = "OfficeTag";
    office->AddComponent<engine::BoxCollider>()->size = glm::vec3(8.0f, 4.0f, 6.0f);
    refs.officeMgr = office->AddComponent<OfficeMgr>();
}

}  // namespace content::prison
