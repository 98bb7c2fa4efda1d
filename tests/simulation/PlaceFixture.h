#pragma once
// A small prison scene for the stations and the special lines: the economy, the pool, an
// interface root, the game controller's scene-edit targets, the station and special-line
// content, and prisoners made like the prisoner template. Arrivals are driven by the test: a
// prisoner sent somewhere is put on his target waypoint and announces it with the key of its
// kind, as he does when he walks there.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "content/prison/Prison.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "simulation/GameCtrl.h"
#include "simulation/walkers/Point.h"
#include "simulation/walkers/Prisoner.h"
#include "tests/support/Harness.h"

// Every prisoner handed back on one key, with the game time it happened.
struct HandBacks {
    struct Got {
        Prisoner* prisoner;
        double time;
    };
    std::vector<Got> got;
    void On(Prisoner* p) { got.push_back({p, engine::Time::timeAsDouble()}); }
    size_t CountOf(const Prisoner* p) const {
        size_t n = 0;
        for (const Got& g : got) n += g.prisoner == p;
        return n;
    }
};

inline glm::vec3 Pos(const engine::Component* c) { return c->transform()->position(); }
inline glm::vec3 Forward(const engine::Component* c) { return c->transform()->forward(); }

// A key without payload, counted.
struct Heard {
    int count = 0;
    void On() { ++count; }
};

class PlaceFixture : public ::testing::Test {
protected:
    PlaceFixture() {
        engine::SceneManager::RegisterScene("Places", [this] { BuildScene(); });
        engine::Settings::SetInt("UserGuideComplete", 1);
        h.LoadScene("Places");
        h.Step();
    }

    // A guarded handler that failed would only show in the log.
    void TearDown() override { EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText(); }

    void BuildScene() {
        engine::GameObject::Create("GameDataMgr")->AddComponent<GameDataMgr>();
        engine::GameObject::Create("PLDataMgr")->AddComponent<PLDataMgr>();
        engine::GameObject::Create("PoolMgr")->AddComponent<PoolMgr>();
        engine::GameObject* ui = engine::GameObject::CreateUI("UIRoot");
        UIManager* manager = ui->AddComponent<UIManager>();
        manager->mid = engine::GameObject::CreateUI("Mid", ui->transform())->transform();

        // Only the controller's scene-edit targets: its start step is not ours to run.
        engine::GameObject* ctrl = engine::GameObject::Create("GameCtrl");
        GameCtrl* gc = ctrl->AddComponent<GameCtrl>();
        gc->SetEnabled(false);
        gc->moveRoom1 = engine::GameObject::Create("moveRoom1");
        gc->moveRoom2 = engine::GameObject::Create("moveRoom2");
        gc->BasketObj = engine::GameObject::Create("BasketObj");

        content::prison::RegisterEffectTemplates();
        content::prison::RegisterServiceTemplates();
        content::prison::RegisterSpecialLineTemplates();
        content::prison::BuildServices(refs);
        content::prison::BuildSpecialLines(refs);
    }

    // A prisoner as the template makes him, standing at `at`; he takes his parts at his start
    // step, in the next frame.
    Prisoner* MakePrisoner(const glm::vec3& at = glm::vec3(0.0f)) {
        engine::GameObject* o = engine::GameObject::Create("Prefabs/Role/Prisoner_1");
        o->transform()->SetPosition(at);
        o->AddComponent<engine::NavMeshAgent>()->speed = Prisoner::kWalkSpeed;
        o->AddComponent<engine::Animator>();
        o->tag = "Player";
        o->AddComponent<engine::BoxCollider>();
        Prisoner* p = o->AddComponent<Prisoner>();
        p->SetModelName(o->name);
        p->ps_start = engine::GameObject::Create("ps_start", o->transform())->AddComponent<engine::ParticleSystem>();
        p->ps_end = engine::GameObject::Create("ps_end", o->transform())->AddComponent<engine::ParticleSystem>();
        p->sAnim = engine::GameObject::Create("bubble", o->transform())->AddComponent<engine::SkeletonAnimation>();
        return p;
    }
    std::vector<Prisoner*> MakePrisoners(int n) {
        std::vector<Prisoner*> out;
        for (int i = 0; i < n; ++i) out.push_back(MakePrisoner(glm::vec3(10.0f * i, 0.0f, 0.0f)));
        h.Step();
        return out;
    }

    // The prisoner reaches the waypoint he was sent to and announces it.
    static void Arrive(Prisoner* p) {
        Point* target = p->targetPoint.get();
        ASSERT_NE(target, nullptr) << "the prisoner was sent nowhere";
        p->StopAllAction();
        p->agent->Warp(target->transform()->position());
        p->ArriveSavePoint = target;
        EventCenter::Broadcast<Prisoner*>(ArrivalKey(target->pointType), p);
    }
    static EventDefine ArrivalKey(POINT_TYPE kind) {
        switch (kind) {
            case POINT_TYPE::INFIRMARY: return EventDefine::ArriveTheInfirmary;
            case POINT_TYPE::RESTAURANT: return EventDefine::ArriveTheRestaurant;
            case POINT_TYPE::VendingMachine: return EventDefine::ArriveTheVendingMachine;
            case POINT_TYPE::RELEASE: return EventDefine::ArriveTheRelease;
            case POINT_TYPE::SPECPROLINE1: return EventDefine::ArriveTheSpecProLine1;
            case POINT_TYPE::SPECPROLINE2: return EventDefine::ArriveTheSpecProLine2;
            case POINT_TYPE::SPECPROLINE3: return EventDefine::ArriveTheSpecProLine3;
            case POINT_TYPE::SPECPROLINE4: return EventDefine::ArriveTheSpecProLine4;
            default: return EventDefine::KeyDown;
        }
    }

    HandBacks& ListenFor(EventDefine key) {
        HandBacks& r = handBacks.emplace_back();
        EventCenter::AddListener(key, CallBack<Prisoner*>(&r, &HandBacks::On));
        return r;
    }
    Heard& Count(EventDefine key) {
        Heard& r = heard.emplace_back();
        EventCenter::AddListener(key, CallBack<>(&r, &Heard::On));
        return r;
    }

    // Builds lines 0 .. last with money enough; the renovation level is raised only while
    // building, and the wallet is emptied again.
    void BuildLinesUpTo(int last) {
        GameDataMgr& gd = *GameDataMgr::Instance;
        const int keep = gd.data.jailItem->jailConstructLv;
        gd.data.jailItem->jailConstructLv = 5;
        gd.AddPlayerDollars(BigInteger("1000000000000000000000000000000000000000000000000"));
        for (int n = 0; n <= last; ++n) EXPECT_TRUE(PLDataMgr::Instance->BuildAProductLine(n)) << "line " << n;
        gd.data.jailItem->jailConstructLv = keep;
        PLDataMgr::Instance->refreshProfitForAllLines();
        gd.SetPlayerDollars(BigInteger(0));
    }
    static BigInteger Wallet() { return GameDataMgr::Instance->GetPlayerDollars(); }


    // Recorders outlive the engine, whose reset forgets every listener.
    std::deque<HandBacks> handBacks;
    std::deque<Heard> heard;
    content::prison::PrisonRefs refs;
    Harness h;
};
