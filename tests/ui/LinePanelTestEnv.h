#pragma once
// The line detail panels' tests: a new player in the real game scene who skipped the tutorial
// (line 0 built), the panels opened as the game opens them and worked through the real UI.
#include <gtest/gtest.h>

#include <string>

#include "core/BigInteger.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/support/Harness.h"
#include "tests/support/LinePanelPaths.h"
#include "tests/support/Tutorial.h"
#include "tests/support/UiDriver.h"
#include "ui/PLPanelMgr.h"

class LinePanelTest : public ::testing::Test {
public:
    Harness h;
    UiDriver ui{h};

    void SetUp() override { StartAsNewPlayer(); }

    // The game scene with the tutorial skipped: line 0 built, 100 in the wallet.
    void StartAsNewPlayer() {
        h.LoadScene("Game");
        h.Step(1);  // the scene's start steps
        ASSERT_NE(UIManager::Instance, nullptr);
        SkipTutorialAtOnce();
        h.Step(1);
    }

    static GameDataMgr& Game() { return *GameDataMgr::Instance; }
    static PLDataMgr& Lines() { return *PLDataMgr::Instance; }
    static PLPanelMgr& Panels() { return *PLPanelMgr::getInstance(); }
    static BigInteger Wallet() { return Game().GetPlayerDollars(); }

    // Builds lines 1 .. lastLine with the money they need.
    static void BuildLinesUpTo(int lastLine) {
        for (int line = 1; line <= lastLine; ++line) {
            Game().AddPlayerDollars(BigFromDouble(ProductLineConfig::lines()[static_cast<size_t>(line)].unlockCoin));
            ASSERT_TRUE(Lines().BuildAProductLine(line)) << "line " << line;
        }
    }

    // The held panel of a line (null when none), and an object inside it by path.
    static engine::GameObject* Panel(int lineNo) { return Panels().GetPanel(lineNo); }
    static engine::GameObject* In(int lineNo, const std::string& path) {
        engine::GameObject* panel = Panel(lineNo);
        return panel ? UiDriver::Find(panel->transform(), path) : nullptr;
    }
    static std::string TextIn(int lineNo, const std::string& path) { return UiDriver::TextOf(In(lineNo, path)); }
    static bool Shown(int lineNo, const std::string& path) {
        engine::GameObject* o = In(lineNo, path);
        return o && o->activeInHierarchy();
    }
    static bool Enabled(int lineNo, const std::string& path) {
        engine::GameObject* o = In(lineNo, path);
        auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable;
    }
    // Line panels in the middle layer, shown or hidden.
    static int PanelsOnTheMiddleLayer() { return UIManager::Instance->mid->childCount(); }

    // Opens a line's panel as a tap on the line does, and lets it start.
    void Open(int lineNo) {
        UIManager::Instance->ShowProductLineDetailPanel(lineNo);
        h.Step(1);
    }
    bool Tap(int lineNo, const std::string& path) { return ui.Click(In(lineNo, path)); }
    bool HoldOn(int lineNo, const std::string& path, double seconds) {
        engine::GameObject* o = In(lineNo, path);
        if (!o) return false;
        const bool reaches = UiDriver::Reaches(o);
        ui.HoldAt(UiDriver::Center(o), seconds);
        return reaches;
    }
};
