// The prison's ordinary production lines: every look model of every line (one builder for
// all), the areas with their looping sounds, the work floors and the fence, and in the scene the
// shared long-queue switch, the eight managers with their queue heads and build icons.
#include <memory>
#include <string>

#include "content/prison/Layout.h"
#include "content/prison/Prison.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/PlayableDirector.h"
#include "engine/physics/Collider.h"
#include "simulation/GameCtrl.h"
#include "simulation/lines/BasePLMgr.h"
#include "simulation/lines/ProLine.h"
#include "simulation/lines/ProLine1Mgr.h"
#include "simulation/lines/ProLine2Mgr.h"
#include "simulation/lines/ProLine3Mgr.h"
#include "simulation/lines/ProLine4Mgr.h"
#include "simulation/lines/ProLine5Mgr.h"
#include "simulation/lines/ProLine6Mgr.h"
#include "simulation/lines/ProLine7Mgr.h"
#include "simulation/lines/ProLine8Mgr.h"
#include "simulation/walkers/Point.h"

namespace content::prison {
namespace {
using engine::GameObject;

constexpr int kManagers = 8;
constexpr int kLooks = 10;
constexpr int kWorkFloors = 6;  // one per renovation level
constexpr float kAreaSoundSeconds = 12.0f;
// Manager 7 (line 9) has the wide machines with their own running effect.
constexpr int kWideManager = 7;

std::string N(int n) { return std::to_string(n); }

engine::ParticleSystem* Effect(const std::string& name, GameObject* parent, bool loop) {
    auto* ps = GameObject::Create(name, parent->transform())->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = loop;
    ps->duration = 1.0f;
    ps->startLifetime = 1.0f;
    return ps;
}

// A looping area sound, started by its manager when the line's first unit stands.
void AreaSound(const std::string& name, GameObject* parent) {
    auto* source = GameObject::Create(name, parent->transform())->AddComponent<engine::AudioSource>();
    source->clip = std::make_shared<engine::AudioClip>(name, kAreaSoundSeconds);
    source->loop = true;
    source->playOnAwake = false;
}

// One work unit of manager `m` (1 .. 8): the machine with its animation, its work place, the
// end-of-cycle effect, the parts shown while it runs, and the box that answers taps on the line.
GameObject* BuildUnit(const std::string& name, int m) {
    GameObject* root = GameObject::Create(name);
    root->tag = "PL" + N(m);
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->size = glm::vec3(3.5f, 2.5f, 3.0f);
    box->center = glm::vec3(0.0f, 1.25f, 0.0f);
    auto* pd = root->AddComponent<engine::PlayableDirector>();
    pd->playOnAwake = false;
    pd->extrapolationMode = engine::DirectorWrapMode::Loop;
    pd->duration = 2.0f;
    auto* unit = root->AddComponent<ProLine>();
    unit->pd = pd;

    GameObject* wp = GameObject::Create("WorkPoint", root->transform());
    wp->transform()->localPosition = layout::kLineWorkOffsets[m - 1];
    auto* point = wp->AddComponent<Point>();
    point->pointType = static_cast<POINT_TYPE>(static_cast<int>(POINT_TYPE::PROLINE1) + m - 1);
    point->ownGameObj = root;
    unit->workPoint = point;

    unit->ps = Effect("ps", root, false);
    GameObject* running = GameObject::Create("Working", root->transform());
    running->SetActive(false);
    unit->invisibles.emplace_back(running);
    if (m == kWideManager) unit->pro7Ps = Effect("pro7Ps", root, true);
    return root;
}

// The area model of manager `m` (2 .. 8), with its looping sound where the line has one.
GameObject* BuildArea(int m) {
    GameObject* root = GameObject::Create("PL" + N(m) + "_Area");
    root->transform()->SetPosition(layout::kLineAreas[m - 2]);
    if (m <= 6) AreaSound("Area_pl" + N(m), root);
    if (m == 7) AreaSound("Area_pl7_1", root);
    return root;
}

GameObject* BuildWorkFloor(int k) {
    GameObject* root = GameObject::Create("Work_Area_lv" + N(k));
    root->transform()->SetPosition(layout::kLineWorkFloor);
    return root;
}

GameObject* BuildFence() {
    GameObject* root = GameObject::Create("Fence");
    root->AddComponent<Fence>();
    return root;
}

template <class Mgr>
void BuildLine(int m, PrisonRefs& refs) {
    GameObject* root = GameObject::Create("ProLine" + N(m) + "Mgr");
    auto* mgr = root->AddComponent<Mgr>();
    // Line 0 has no area model: its sound stands with the manager.
    if (m == 1) AreaSound("Area_pl1", root);

    GameObject* wait = GameObject::Create("PL" + N(m) + "_WaitPoint");
    wait->transform()->SetPosition(layout::kLineWaitPoints[m - 1]);
    auto* point = wait->AddComponent<Point>();
    point->pointType = POINT_TYPE::NORMAL;
    point->ownGameObj = root;
    mgr->waitPoint = point;

    GameObject* icon = GameObject::Create("PL" + N(m) + "_BuildIcon");
    icon->transform()->SetPosition(glm::vec3(0.0f, layout::kLineBuildIconHeight, 0.0f));
    icon->SetActive(false);
    mgr->buildIcon = icon;
    refs.ordinaryLines.push_back(mgr);
}
}  // namespace

void RegisterLineTemplates() {
    for (int m = 1; m < kManagers; ++m) {
        for (int k = 1; k <= kLooks; ++k) {
            const std::string path = "Prefabs/Building/ProLine" + N(m) + "/proLine" + N(m) + "_lv" + N(k);
            engine::Resources::RegisterTemplate(path, [path, m] { return BuildUnit(path, m); });
        }
    }
    engine::Resources::RegisterTemplate("Prefabs/Building/TestProLine4",
                                        [] { return BuildUnit("Prefabs/Building/TestProLine4", kManagers); });
    for (int m = 2; m <= kManagers; ++m)
        engine::Resources::RegisterTemplate("Prefabs/Building/Pl_area/PL" + N(m) + "_Area", [m] { return BuildArea(m); });
    for (int k = 1; k <= kWorkFloors; ++k)
        engine::Resources::RegisterTemplate("Prefabs/Building/Pl_area/Work_Area_lv" + N(k), [k] { return BuildWorkFloor(k); });
    engine::Resources::RegisterTemplate("Prefabs/Building/Fence", BuildFence);
}

void BuildLines(PrisonRefs& refs) {
    // The shared hint switch comes first, so it stands before any queue forms.
    GameObject::Create("BasePLMgr")->AddComponent<BasePLMgr>();
    BuildLine<ProLine1Mgr>(1, refs);
    BuildLine<ProLine2Mgr>(2, refs);
    BuildLine<ProLine3Mgr>(3, refs);
    BuildLine<ProLine4Mgr>(4, refs);
    BuildLine<ProLine5Mgr>(5, refs);
    BuildLine<ProLine6Mgr>(6, refs);
    BuildLine<ProLine7Mgr>(7, refs);
    BuildLine<ProLine8Mgr>(8, refs);
}

}  // namespace content::prison
