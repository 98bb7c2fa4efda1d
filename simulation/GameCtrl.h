#pragma once
// Sets the prison scene up: keeps the advertising receiver alive, rebuilds a returning
// player's prison from the stored build counts and the line records (or builds a new player's
// first check point and cell), starts the cars, holds the speed-up flag, shows the buildings of
// the renovation level and offers the one-time scene edits of a line's first build.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "simulation/lines/BaseMgr.h"
#include "simulation/walkers/Point.h"

// Marks a fence piece that a line's first build removes.
class Fence : public engine::Component {};

class GameCtrl : public engine::Component {
public:
    static inline engine::Ref<GameCtrl> Instance;

    int MaxProLineCount = 11;
    std::array<engine::Ref<BaseMgr<>>, 11> baseMgrs;  // by line number
    std::vector<engine::Ref<engine::GameObject>> moveWalls;
    std::vector<engine::Ref<engine::GameObject>> upgradeModels;  // by renovation level
    engine::Ref<engine::GameObject> moveRoom1, moveRoom2;
    engine::Ref<engine::GameObject> DelCactus1, DelCactus2, DelCactus3;
    engine::Ref<engine::GameObject> cook2, cook3;
    engine::Ref<engine::GameObject> BasketObj;
    std::vector<engine::Ref<Point>> toCellWhenRestart;
    bool isUpSpeed = false;

    void GameInit();
    void ChangeBuildTypeByLevel();
    void BuildBySaveBuildCount();
    void ProcessRestartCell();
    void PMgrChange();
    void JailUpgrade(int lv);
    void GameSpeedUp();
    void GameSpeedNor();
    void TestDelCactus1();
    void TestDelCactus2();
    void TestDelCactus3();
    void ActiveCook2();
    void ActiveCook3();
    void TestMoveWall();
    void TestMoveTwoRoom();
    void TestDelRoom1();
    void TestDelRoom2();
    void TestDelBasket();
    void TestDelFence();
    void TestCreatePro();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
