#pragma once
// Shared by the game-data tests: save files on disk, a recorder of the economy's broadcasts, and
// the interface of the "Game" scene that the economy calls into.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/EventCenter.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "tests/economy/SaveFiles.h"
#include "tests/economy/TaskIconProbe.h"
#include "tests/support/Harness.h"
#include "ui/MainPanel.h"

namespace gdtest {

using savefiles::SavePath;
using savefiles::SaveExists;
using savefiles::WriteSave;

inline nlohmann::ordered_json ReadSave(const Harness& h, const std::string& file) {
    return nlohmann::ordered_json::parse(savefiles::ReadSaveText(h, file));
}

inline void CompleteGuide() { engine::Settings::SetInt("UserGuideComplete", 1); }

// What the economy broadcast, in order. Listens from its construction until the engine resets.
struct Broadcasts {
    std::vector<BigInteger> dollars;
    std::vector<int> diamonds;
    std::vector<int> gateBuilds;
    std::vector<int> reconstructs;
    std::vector<std::pair<int, int>> gateLvUps;
    int intakeChanges = 0;
    std::vector<float> sceneLoadProgress;

    Broadcasts() { Listen(); }
    // Again after a relaunch, which starts with an empty event table.
    void Listen() {
        EventCenter::AddListener(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &Broadcasts::OnDollars));
        EventCenter::AddListener(EventDefine::PlayerDiamondsChange, CallBack<int>(this, &Broadcasts::OnDiamonds));
        EventCenter::AddListener(EventDefine::GateBuild, CallBack<int>(this, &Broadcasts::OnGateBuild));
        EventCenter::AddListener(EventDefine::JailReconstruct, CallBack<int>(this, &Broadcasts::OnReconstruct));
        EventCenter::AddListener(EventDefine::GateLvUp, CallBack<int, int>(this, &Broadcasts::OnGateLvUp));
        EventCenter::AddListener(EventDefine::PrisonerComeSpeedChange, CallBack<>(this, &Broadcasts::OnIntake));
        EventCenter::AddListener(EventDefine::SceneLoadProcess, CallBack<float>(this, &Broadcasts::OnSceneLoad));
    }
    void OnDollars(const BigInteger& v) { dollars.push_back(v); }
    void OnDiamonds(int v) { diamonds.push_back(v); }
    void OnGateBuild(int n) { gateBuilds.push_back(n); }
    void OnReconstruct(int lv) { reconstructs.push_back(lv); }
    void OnGateLvUp(int gate, int lv) { gateLvUps.emplace_back(gate, lv); }
    void OnIntake() { ++intakeChanges; }
    void OnSceneLoad(float progress) { sceneLoadProgress.push_back(progress); }
};

// The interface the economy calls into: the panel manager and the heads-up display are the scene's
// own, whichever scene is current. Panels the manager is asked for are registered as templates
// named after their path.
struct Interface {
    UIManager*& ui = UIManager::Instance;

    static void RegisterPanel(const std::string& path) {
        engine::Resources::RegisterTemplate(path, [path] { return engine::GameObject::CreateUI(path); });
    }
    // The panels opened on the system layer, by template path.
    std::vector<std::string> SystemPanels() const {
        std::vector<std::string> names;
        for (engine::Transform* child : ui->system->children()) names.push_back(child->gameObject()->name);
        return names;
    }
};

// A returning player's game (tutorial done) with the "Game" scene started.
class ReturningGame : public ::testing::Test {
protected:
    void SetUp() override {
        CompleteGuide();
        h.LoadScene("Game");
        h.Step();
        mgr = GameDataMgr::Instance;
        ASSERT_NE(mgr, nullptr);
    }
    Harness h;
    GameDataMgr* mgr = nullptr;
};

}  // namespace gdtest
