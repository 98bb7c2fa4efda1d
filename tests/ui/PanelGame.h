#pragma once
// The real "Game" scene for a new player who skipped the tutorial (line 0 built, 100 in the
// wallet; or, when told, a new player still in the tutorial with no line built), with the prison cars held back unless a test lets them run, so that no entry fee
// lands in the wallet while a panel is being used. Panels are driven through the UI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "simulation/walkers/CarMgr.h"
#include "tests/support/Harness.h"
#include "tests/support/Tutorial.h"
#include "tests/support/UiDriver.h"

class PanelGame : public ::testing::Test {
protected:
    void SetUp() override {
        h.LoadScene("Game");
        h.Step();  // the scene's start steps
        ASSERT_NE(UIManager::Instance, nullptr);
        if (skipTutorial) {
            SkipTutorialAtOnce();
            h.Step();  // the closed step goes at the end of the frame
        }
        if (holdCars && CarMgr::Instance) CarMgr::Instance->gameObject()->SetActive(false);
    }

    GameDataMgr& gd() { return *GameDataMgr::Instance; }
    PLDataMgr& pl() { return *PLDataMgr::Instance; }
    UIManager& ui() { return *UIManager::Instance; }
    BigInteger Wallet() { return gd().GetPlayerDollars(); }
    void SetWallet(const BigInteger& amount) { gd().SetPlayerDollars(amount); }

    // The panel `name` on the middle layer, or an object below it.
    static engine::GameObject* Panel(const std::string& name) { return UiDriver::Find("UIRoot/Mid/" + name); }
    static engine::GameObject* In(const std::string& panel, const std::string& path) {
        engine::GameObject* p = Panel(panel);
        return p ? UiDriver::Find(p->transform(), path) : nullptr;
    }
    static std::string TextIn(const std::string& panel, const std::string& path) { return UiDriver::TextOf(In(panel, path)); }
    static bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }

    // The children of an object, in order (a panel's rows).
    static std::vector<engine::GameObject*> Children(engine::GameObject* o) {
        std::vector<engine::GameObject*> out;
        if (!o) return out;
        for (engine::Transform* child : o->transform()->children())
            if (!child->gameObject()->destroyed()) out.push_back(child->gameObject());
        return out;
    }

    // A stand-in for a panel that is not part of these tests, named after its path.
    static void RegisterProbe(const std::string& path) {
        engine::Resources::RegisterTemplate(path, [path] { return engine::GameObject::CreateUI(path); });
    }
    static std::vector<std::string> PanelsOn(const std::string& layer) {
        std::vector<std::string> names;
        for (engine::GameObject* o : Children(UiDriver::Find("UIRoot/" + layer))) names.push_back(o->name);
        return names;
    }
    // A tutorial step showing on the system layer, found by its tag.
    static engine::GameObject* GuideStepStandIn(const std::string& tag) {
        engine::GameObject* step = engine::GameObject::CreateUI(tag, UIManager::Instance->system.get());
        step->tag = tag;
        return step;
    }

    bool skipTutorial = true;
    bool holdCars = true;
    Harness h;
    UiDriver driver{h};
};
