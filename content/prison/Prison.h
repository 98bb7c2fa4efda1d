#pragma once
// The prison part of the "Game" scene, one builder file per family of the prison:
//   Effects.cpp        the timer ring and money bubble that stations and lines pool
//   Walkers.cpp        prisoners and cars, the car route, the entry, the cell queue, the way out
//   GatesAndCells.cpp  the check points and the cells
//   Services.cpp       infirmary, restaurant, vending machines, release desks, office
//   Lines.cpp          the ordinary production lines and the shared long-queue switch
//   SpecialLines.cpp   the four special lines
//   Decor.cpp          guards, the policeman, the exit door and the cooks
//   PrisonScene.cpp    puts them together in the scene's creation order with the game controller
// Every template registers under its resource path; places the rules leave open come from
// content/prison/Layout.h.
//
// A family's Build function makes its managers and waypoints at the scene's root and fills in
// what other families refer to; PrisonScene wires those references before any creation step
// runs (creation steps run once the whole scene is built, in build order).
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"

class PrisonerMgr;
class CarMgr;
class GateMgr;
class CellMgr;
class InfirmaryMgr;
class RestaurantMgr;
class VendingMachineMgr;
class ReleaseMgr;
class OfficeMgr;
class BasePLMgr;
class BaseSPLMgr;
class GameCtrl;
class Point;

namespace content::prison {

inline constexpr const char* kTimerPath = "Prefabs/Effect/EffectTimer_1";
inline constexpr const char* kMoneyPath = "Prefabs/Effect/Effect_money";
inline constexpr const char* kTimerSprite = "Sprites/effect/foreground";
inline constexpr const char* kTimerSpriteFast = "Sprites/effect/foreground1";

struct PrisonRefs {
    PrisonerMgr* prisonerMgr = nullptr;
    CarMgr* carMgr = nullptr;
    GateMgr* gateMgr = nullptr;
    CellMgr* cellMgr = nullptr;
    InfirmaryMgr* infirmaryMgr = nullptr;
    RestaurantMgr* restaurantMgr = nullptr;
    VendingMachineMgr* vendingMachineMgr = nullptr;
    ReleaseMgr* releaseMgr = nullptr;
    OfficeMgr* officeMgr = nullptr;
    // The ordinary managers ProLine1Mgr .. ProLine8Mgr, in that order (the prisoner manager's
    // first order of them), and the special ones SpecProLine1Mgr .. SpecProLine4Mgr.
    std::vector<BasePLMgr*> ordinaryLines;
    std::vector<BaseSPLMgr*> specialLines;
    GameCtrl* gameCtrl = nullptr;
    // The game controller's object: fences that a line's first build removes go below it.
    engine::Transform* gameCtrlRoot = nullptr;
    std::vector<Point*> toCellWhenRestart;
};

void RegisterEffectTemplates();
void RegisterWalkerTemplates();
void RegisterGateAndCellTemplates();
void RegisterServiceTemplates();
void RegisterLineTemplates();
void RegisterSpecialLineTemplates();
void RegisterDecorTemplates();

void BuildWalkers(PrisonRefs& refs);
void BuildGatesAndCells(PrisonRefs& refs);
void BuildServices(PrisonRefs& refs);
void BuildLines(PrisonRefs& refs);
void BuildSpecialLines(PrisonRefs& refs);
void BuildDecor();
// A cook at `at` below `parent`; the game controller shows the inactive ones as lines are built.
engine::GameObject* BuildCook(const std::string& name, engine::Transform* parent, const glm::vec3& at, bool active);

// Every template of the prison, and the prison itself in the game scene.
void RegisterPrisonTemplates();
void BuildPrison();

}  // namespace content::prison
