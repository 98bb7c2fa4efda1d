// Stand-ins for the few operations of neighbouring families (lines, stations, the game
// controller) that the walkers call, so the walker tests link on their own. They are weak: the
// real definitions replace them wherever those families are linked in. Delete this file once
// the families' own sources are all in the tree.
#include "economy/GameDataMgr.h"
#include "engine/GameObject.h"
#include "simulation/GameCtrl.h"
#include "simulation/lines/BasePLMgr.h"
#include "simulation/lines/BaseSPLMgr.h"
#include "simulation/lines/SpecProLine.h"
#include "simulation/stations/CellMgr.h"
#include "simulation/stations/GateMgr.h"
#include "simulation/stations/InfirmaryMgr.h"
#include "simulation/stations/RestaurantMgr.h"
#include "simulation/stations/VendingMachineMgr.h"

#define STAND_IN [[gnu::weak]]

STAND_IN void BasePLMgr::Awake() {}
STAND_IN void BasePLMgr::Start() {}

STAND_IN const std::vector<SpecProLine*>& BaseSPLMgr::RefreshPlaces() {
    sProLines = gameObject()->GetComponentsInChildren<SpecProLine>();
    return sProLines;
}
STAND_IN void SpecProLine::Awake() {}
STAND_IN void SpecProLine::Update() {}
STAND_IN void SpecProLine::OnDestroy() {}

STAND_IN int CellMgr::GetCellLevel() {
    cellLevel = GameDataMgr::Instance ? GameDataMgr::Instance->GetLvOfCeil() : 0;
    return cellLevel;
}

STAND_IN void GateMgr::PlayMusic(const std::shared_ptr<engine::AudioClip>& ac) {}

STAND_IN void RestaurantSeat::ShowImage(Prisoner* prisoner) {}
STAND_IN void RestaurantSeat::Start() {}
STAND_IN void RestaurantSeat::Update() {}
STAND_IN int RestaurantMgr::GetSeatCount() {
    seats = gameObject()->GetComponentsInChildren<RestaurantSeat>();
    return static_cast<int>(seats.size());
}
STAND_IN void RestaurantMgr::Awake() { Instance = this; }
STAND_IN void RestaurantMgr::Start() {}
STAND_IN void RestaurantMgr::OnDestroy() {}

STAND_IN int InfirmaryMgr::GetBedCount() { return static_cast<int>(beds.size()); }
STAND_IN int VendingMachineMgr::GetVMCount() { return static_cast<int>(vms.size()); }

STAND_IN void GameCtrl::Awake() { Instance = this; }
STAND_IN void GameCtrl::Start() {}
STAND_IN void GameCtrl::OnDestroy() {}

STAND_IN void CellMgr::Awake() { Instance = this; }
STAND_IN void CellMgr::OnDestroy() {}
STAND_IN void GateMgr::Awake() { Instance = this; }
STAND_IN void GateMgr::Start() {}
STAND_IN void GateMgr::OnDestroy() {}
STAND_IN void InfirmaryMgr::Awake() { Instance = this; }
STAND_IN void InfirmaryMgr::Start() {}
STAND_IN void InfirmaryMgr::OnDestroy() {}
STAND_IN void VendingMachineMgr::Awake() { Instance = this; }
STAND_IN void VendingMachineMgr::Start() {}
STAND_IN void VendingMachineMgr::OnDestroy() {}
