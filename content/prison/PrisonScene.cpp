// The prison in the game scene: the object pool, the families in the order their creation
// steps must run (the cars and the prisoner manager, check points and cells, stations, then the
// line managers, which read the line records the economy loaded before them, and the decor),
// the game controller, whose start step finds every manager in place, and the main camera. The
// scene edits that first builds make (walls, rooms, decorations, cooks, the basket, fences)
// stand under the controller.
#include <string>

#include "content/prison/Layout.h"
#include "content/prison/Prison.h"
#include "core/PoolMgr.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "simulation/CameraCtrl.h"
#include "simulation/GameCtrl.h"
#include "simulation/lines/BasePLMgr.h"
#include "simulation/lines/BaseSPLMgr.h"
#include "simulation/walkers/PrisonerMgr.h"

namespace content::prison {
namespace {
using engine::GameObject;
using engine::Transform;

// Line numbers of the ordinary managers ProLine1Mgr .. ProLine7Mgr and the special ones.
constexpr int kOrdinaryLineNumbers[] = {0, 1, 3, 4, 6, 7, 9};
constexpr int kSpecialLineNumbers[] = {2, 5, 8, 10};

GameObject* Piece(const std::string& name, Transform* parent, glm::vec3 at, bool active = true) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetPosition(at);
    o->SetActive(active);
    return o;
}

// The controller and the scenery its edits change.
void BuildGameCtrl(PrisonRefs& refs) {
    GameObject* root = GameObject::Create("GameCtrl");
    GameCtrl* ctrl = root->AddComponent<GameCtrl>();
    Transform* t = root->transform();
    for (int level = 0; level <= layout::kRenovationLevels; ++level)
        ctrl->upgradeModels.emplace_back(Piece("Building_lv" + std::to_string(level), t, layout::kBuildingModels, level == 0));
    for (size_t i = 0; i < std::size(layout::kMoveWalls); ++i)
        ctrl->moveWalls.emplace_back(Piece("Wall_" + std::to_string(i + 1), t, layout::kMoveWalls[i]));
    ctrl->moveRoom1 = Piece("Room1", t, layout::kRoom1);
    ctrl->moveRoom2 = Piece("Room2", t, layout::kRoom2);
    ctrl->DelCactus1 = Piece("Cactus1", t, layout::kCactus[0]);
    ctrl->DelCactus2 = Piece("Cactus2", t, layout::kCactus[1]);
    ctrl->DelCactus3 = Piece("Cactus3", t, layout::kCactus[2]);
    ctrl->cook2 = BuildCook("Cook2", t, layout::kCook2, false);
    ctrl->cook3 = BuildCook("Cook3", t, layout::kCook3, false);
    ctrl->BasketObj = Piece("Basket", t, layout::kBasket);
    for (size_t i = 0; i < std::size(layout::kFences); ++i)
        Piece("Fence_" + std::to_string(i + 1), t, layout::kFences[i])->AddComponent<Fence>();
    for (Point* p : refs.toCellWhenRestart) ctrl->toCellWhenRestart.emplace_back(p);
    refs.gameCtrl = ctrl;
    refs.gameCtrlRoot = t;
}

// The player's view: over the check points and the cells at first, panned within the floor.
void BuildCamera() {
    GameObject* root = GameObject::Create("Main Camera");
    root->tag = "MainCamera";
    root->transform()->SetPosition(layout::kCameraFirstGround + layout::kCameraFromGround);
    root->transform()->SetEulerAngles(layout::kCameraTilt);
    root->AddComponent<engine::Camera>()->orthographicSize = layout::kCameraSize;
    auto* ctrl = root->AddComponent<CameraCtrl>();
    ctrl->xMin = layout::kCameraGroundXMin + layout::kCameraFromGround.x;
    ctrl->xMax = layout::kCameraGroundXMax + layout::kCameraFromGround.x;
    ctrl->zMin = layout::kCameraGroundZMin + layout::kCameraFromGround.z;
    ctrl->zMax = layout::kCameraGroundZMax + layout::kCameraFromGround.z;
    // The sound service silences the scene through this listener.
    GameObject::Create("Cube", root->transform())->AddComponent<engine::AudioListener>();
}

// What one family refers to in another, set before any creation step runs.
void Wire(PrisonRefs& refs) {
    PrisonerMgr* pm = refs.prisonerMgr;
    for (BasePLMgr* m : refs.ordinaryLines) pm->basePLMgrs.emplace_back(m);
    for (BaseSPLMgr* m : refs.specialLines) pm->baseSPLMgrs.emplace_back(m);
    GameCtrl* ctrl = refs.gameCtrl;
    for (size_t i = 0; i < std::size(kOrdinaryLineNumbers) && i < refs.ordinaryLines.size(); ++i)
        ctrl->baseMgrs[static_cast<size_t>(kOrdinaryLineNumbers[i])] = refs.ordinaryLines[i];
    for (size_t i = 0; i < std::size(kSpecialLineNumbers) && i < refs.specialLines.size(); ++i)
        ctrl->baseMgrs[static_cast<size_t>(kSpecialLineNumbers[i])] = refs.specialLines[i];
}
}  // namespace

void RegisterPrisonTemplates() {
    RegisterEffectTemplates();
    RegisterWalkerTemplates();
    RegisterGateAndCellTemplates();
    RegisterServiceTemplates();
    RegisterLineTemplates();
    RegisterSpecialLineTemplates();
    RegisterDecorTemplates();
}

void BuildPrison() {
    GameObject::Create("PoolMgr")->AddComponent<PoolMgr>();
    PrisonRefs refs;
    BuildWalkers(refs);
    BuildGatesAndCells(refs);
    BuildServices(refs);
    BuildLines(refs);
    BuildSpecialLines(refs);
    BuildDecor();
    BuildGameCtrl(refs);
    Wire(refs);
    BuildCamera();
}

}  // namespace content::prison
