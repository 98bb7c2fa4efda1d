#pragma once
// A real "Game" scene for the line-data manager, with recorders of what it broadcasts.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "tests/economy/SaveFiles.h"
#include "tests/support/Harness.h"
#include "ui/MainPanel.h"
#include "ui/panels/WecPanel.h"

// What the line-data manager told everybody, in order.
struct LineEvents {
    std::vector<int> built, maxLine, minLine;
    std::vector<double> perMin;
    std::vector<BigInteger> wallet;
    std::vector<std::string> order;  // every event above, as "build 0", "max 1", "perMin", "wallet"

    void OnBuilt(int n) { built.push_back(n); order.push_back("build " + std::to_string(n)); }
    void OnMax(int n) { maxLine.push_back(n); order.push_back("max " + std::to_string(n)); }
    void OnMin(int n) { minLine.push_back(n); order.push_back("min " + std::to_string(n)); }
    void OnPerMin(double v) { perMin.push_back(v); order.push_back("perMin"); }
    void OnWallet(const BigInteger& v) { wallet.push_back(v); order.push_back("wallet"); }

    void Listen() {
        EventCenter::AddListener(EventDefine::PLLineBuild, CallBack<int>(this, &LineEvents::OnBuilt));
        EventCenter::AddListener(EventDefine::PLMaxProfitLineChange, CallBack<int>(this, &LineEvents::OnMax));
        EventCenter::AddListener(EventDefine::PLMinProfitLineChange, CallBack<int>(this, &LineEvents::OnMin));
        EventCenter::AddListener(EventDefine::PlayerDollarsPerMinChange, CallBack<double>(this, &LineEvents::OnPerMin));
        EventCenter::AddListener(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &LineEvents::OnWallet));
    }
    void Clear() { *this = LineEvents(); }
};

// A test name from a case's description: letters and digits, words joined by capitals.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    bool upper = true;
    for (const char* c = info.param.what; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

class PLDataMgrFixture : public ::testing::Test {
protected:
    explicit PLDataMgrFixture(HarnessOptions options = {}) : h(options) {}

    // A player past the tutorial (or a new one), on whatever save files the folder holds.
    void StartGame(bool guideComplete = true) {
        if (guideComplete) engine::Settings::SetInt("UserGuideComplete", 1);
        h.LoadScene("Game");
        h.Step();
        ev.Listen();
    }
    void Relaunch(bool guideComplete = true) {
        h.Relaunch();
        StartGame(guideComplete);
    }

    PLDataMgr& pl() { return *PLDataMgr::Instance; }
    GameDataMgr& gd() { return *GameDataMgr::Instance; }
    BigInteger Wallet() { return gd().GetPlayerDollars(); }
    void Give(const char* amount) { gd().AddPlayerDollars(BigInteger(amount)); }

    // Double revenue is bought from the panel, which stamps "lastAdtTime" when it opens.
    void BuyDoubleRevenue(int videos = 1) {
        engine::Settings::SetString("lastAdtTime", std::to_string(engine::Clock::NowSeconds()));
        for (int i = 0; i < videos; ++i) pl().StartAdt();
    }

    // Builds lines 0..last in order with money enough; the renovation level is raised only
    // while building, so incomes carry no renovation factor.
    void BuildUpTo(int last) {
        const int keep = gd().data.jailItem->jailConstructLv;
        gd().data.jailItem->jailConstructLv = 5;
        Give("1000000000000000000000000000000000000000000000000");
        for (int n = 0; n <= last; ++n) EXPECT_TRUE(pl().BuildAProductLine(n)) << "line " << n;
        gd().data.jailItem->jailConstructLv = keep;
        pl().refreshProfitForAllLines();
    }

    std::string SavePath(const std::string& name) const { return savefiles::SavePath(h, name); }
    void WriteSave(const std::string& name, const std::string& text) { savefiles::WriteSave(h, name, text); }
    std::string ReadSave(const std::string& name) const { return savefiles::ReadSaveText(h, name); }

    LineEvents ev;  // outlives the engine, whose reset forgets every listener
    Harness h;
};
