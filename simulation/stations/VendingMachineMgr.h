#pragma once
// The vending machines (at most four, built with the lines): a purchase shows a money effect,
// and a tap on it pays 5 to 20 seconds of the income of all lines.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "simulation/stations/StationPlace.h"

class VendingMachine : public StationPlace {
public:
    static constexpr const char* kEffectPath = "FX/Prefab/CJ/fx_WP_baomeijin_anim";
    bool isEffect = false;
    engine::Ref<engine::GameObject> vm_effect;
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::GameObject> money_up;  // holds a text
    VendingMachine() { showTime = 3.5f; }

    void ShowImage(Prisoner* prisoner) override;
    void CreateEffect();
    void OnClick();
    void Update() override;
};

class VendingMachineMgr : public StationMgr<VendingMachineMgr, VendingMachine> {
public:
    static constexpr int kMaxMachines = 4;
    static constexpr const char* kMachinePath = "Prefabs/Building/VendingMachine";
    std::vector<VendingMachine*>& vms = places;

    VendingMachineMgr()
        : StationMgr(EventDefine::ArrangePrisonToVendingMachine, EventDefine::ArriveTheVendingMachine) {}
    int GetVMCount() { return Count(); }
    // The next machine, 13 along -x from the last; at most four.
    void createVM();
};
