#pragma once
// The real "Game" scene for a new player who skipped the tutorial (line 0 built, 100 in the
// wallet), driven through the UI as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "tests/support/Harness.h"
#include "tests/support/Tutorial.h"
#include "tests/support/UiDriver.h"
#include "ui/MainPanel.h"
#include "ui/centre/JailCenter.h"

class UiGame : public ::testing::Test {
protected:
    void SetUp() override {
        h.LoadScene("Game");
        h.Step();  // the scene's start steps
        ASSERT_NE(UIManager::Instance, nullptr);
        ASSERT_NE(MainPanel::Instance, nullptr);
        SkipTutorialAtOnce();
        h.Step();
    }

    GameDataMgr& gd() { return *GameDataMgr::Instance; }
    PLDataMgr& pl() { return *PLDataMgr::Instance; }
    MainPanel& hud() { return *MainPanel::Instance; }
    BigInteger Wallet() { return gd().GetPlayerDollars(); }
    void SetWallet(const BigInteger& amount) { gd().SetPlayerDollars(amount); }

    static std::string Hud(const std::string& child) { return "UIRoot/Bot/MainPanel/" + child; }
    static engine::GameObject* Centre() { return UiDriver::Find("UIRoot/Mid/JailCenter"); }
    static engine::GameObject* InCentre(const std::string& path) {
        engine::GameObject* centre = Centre();
        return centre ? UiDriver::Find(centre->transform(), path) : nullptr;
    }
    static std::string TextIn(const std::string& path) { return UiDriver::TextOf(InCentre(path)); }
    static bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }

    // A stand-in for a panel that is not part of this test, named after its path.
    static void RegisterProbe(const std::string& path) {
        engine::Resources::RegisterTemplate(path, [path] { return engine::GameObject::CreateUI(path); });
    }
    static std::vector<std::string> PanelsOn(const std::string& layer) {
        std::vector<std::string> names;
        for (engine::Transform* child : UiDriver::Find("UIRoot/" + layer)->transform()->children())
            names.push_back(child->gameObject()->name);
        return names;
    }

    // Taps a display icon that opens the prison centre, and waits for its background load.
    JailCenter* OpenCentreFrom(const std::string& icon) {
        EXPECT_TRUE(ui.Click(Hud(icon))) << icon;
        h.Step(engine::Resources::LoadFrames() + 2);
        engine::GameObject* centre = Centre();
        return centre ? centre->GetComponent<JailCenter>() : nullptr;
    }

    Harness h;
    UiDriver ui{h};
};
