#pragma once
// A small prison scene for the ordinary lines: the two economy managers, the pool, the shared
// hint switch and the eight line managers as the content builds them, with recorders of what
// the lines tell the rest of the prison. Prisoners are made on the spot, walking on their agents.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/prison/Layout.h"
#include "content/prison/Prison.h"
#include "core/BigInteger.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "simulation/lines/OrdinaryPLMgr.h"
#include "simulation/lines/ProLine.h"
#include "simulation/walkers/Prisoner.h"
#include "tests/support/Harness.h"

// What the lines told the prison, in order of arrival.
struct LineRecorder {
    int hintRaised = 0;   // ProLineWaitCountGT10
    int hintLowered = 0;  // ProLineWaitCountEQ10
    std::vector<Prisoner*> toCell, rearranged, handedBack;
    std::vector<int> paidLines;

    void OnRaised() { ++hintRaised; }
    void OnLowered() { ++hintLowered; }
    void OnToCell(Prisoner* p) { toCell.push_back(p); }
    void OnRearranged(Prisoner* p) { rearranged.push_back(p); }
    void OnHandedBack(Prisoner* p) { handedBack.push_back(p); }
    void OnPaid(int line) { paidLines.push_back(line); }

    void Listen() {
        EventCenter::AddListener(EventDefine::ProLineWaitCountGT10, CallBack<>(this, &LineRecorder::OnRaised));
        EventCenter::AddListener(EventDefine::ProLineWaitCountEQ10, CallBack<>(this, &LineRecorder::OnLowered));
        EventCenter::AddListener(EventDefine::ArrangePrisonToCell, CallBack<Prisoner*>(this, &LineRecorder::OnToCell));
        EventCenter::AddListener(EventDefine::ReArrangePrisonToWork,
                                 CallBack<Prisoner*>(this, &LineRecorder::OnRearranged));
        EventCenter::AddListener(EventDefine::ProLineFinishedSendToPM,
                                 CallBack<Prisoner*>(this, &LineRecorder::OnHandedBack));
        EventCenter::AddListener(EventDefine::PLPrisonWorkingDoneOnce, CallBack<int>(this, &LineRecorder::OnPaid));
    }
};

class LineScene : public ::testing::Test {
protected:
    // Manager numbers (1 .. 8) of the lines used here, by line number.
    static constexpr int kManagerOfLine0 = 1;
    static constexpr int kManagerOfLine1 = 2;
    static constexpr int kManagerOfLine9 = 7;
    static constexpr int kManagerOfTestLine = 8;
    static constexpr double kFrame = 1.0 / 30.0;

    void SetUp() override {
        content::prison::RegisterEffectTemplates();
        content::prison::RegisterLineTemplates();
        engine::SceneManager::RegisterScene("Lines", [this] {
            engine::GameObject::Create("GameDataMgr")->AddComponent<GameDataMgr>();
            engine::GameObject::Create("PLDataMgr")->AddComponent<PLDataMgr>();
            engine::GameObject::Create("PoolMgr")->AddComponent<PoolMgr>();
            refs = {};
            content::prison::BuildLines(refs);
        });
        h.LoadScene("Lines");
        h.Step();
        ev.Listen();
    }

    PLDataMgr& pl() { return *PLDataMgr::Instance; }
    BigInteger Wallet() { return GameDataMgr::Instance->GetPlayerDollars(); }
    OrdinaryPLMgr* Mgr(int managerNo) { return static_cast<OrdinaryPLMgr*>(refs.ordinaryLines.at(managerNo - 1)); }
    const std::vector<ProLine*>& Units(int managerNo) { return Mgr(managerNo)->RefreshProLines(); }

    // Builds lines 0 .. last in order, paid from a full wallet at the top renovation level, then
    // goes back to a plain wallet of 0 and renovation 0 (so incomes carry no renovation factor).
    void BuildUpTo(int last) {
        GameDataMgr& gd = *GameDataMgr::Instance;
        gd.data.jailItem->jailConstructLv = 5;
        gd.AddPlayerDollars(BigInteger("1000000000000000000000000000000000000000000000000"));
        for (int n = 0; n <= last; ++n) ASSERT_TRUE(pl().BuildAProductLine(n)) << "line " << n;
        gd.data.jailItem->jailConstructLv = 0;
        gd.SetPlayerDollars(BigInteger(0));
        pl().refreshProfitForAllLines();
    }
    void AddUnits(int line, int count) {
        for (int i = 0; i < count; ++i) EventCenter::Broadcast<int>(EventDefine::PLNumAdd, line);
    }
    // The line panel's level-up: the economy raises the record to `level`, the manager follows.
    void LevelUp(int line, int level) {
        pl().GetProductLineItem(line)->LineLv(level - 1);
        EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, line, level);
    }

    Prisoner* NewPrisoner(glm::vec3 at, int workTime = 0) {
        engine::GameObject* o = engine::GameObject::Create("Prisoner");
        o->tag = "Player";
        o->transform()->SetPosition(at);
        o->AddComponent<engine::NavMeshAgent>()->speed = Prisoner::kWalkSpeed;
        o->AddComponent<engine::Animator>();
        o->AddComponent<engine::BoxCollider>();
        engine::GameObject* bubble = engine::GameObject::Create("Bubble", o->transform());
        auto* p = o->AddComponent<Prisoner>();
        p->sAnim = bubble->AddComponent<engine::SkeletonAnimation>();
        p->ps_start = engine::GameObject::Create("ps_start", o->transform())->AddComponent<engine::ParticleSystem>();
        p->ps_end = engine::GameObject::Create("ps_end", o->transform())->AddComponent<engine::ParticleSystem>();
        p->workTime = workTime;
        return p;
    }

    double Now() const { return engine::Time::timeAsDouble(); }
    // Steps frames until `done` holds; false after `seconds` without.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frames = static_cast<int>(seconds / kFrame); frames > 0; --frames) {
            if (done()) return true;
            h.Step();
        }
        return done();
    }

    static glm::vec2 XZ(const engine::Component* c) {
        const glm::vec3 p = c->transform()->position();
        return {p.x, p.z};
    }

    LineRecorder ev;  // outlives the engine, whose reset forgets every listener
    content::prison::PrisonRefs refs;
    Harness h;
};
