#pragma once
// A small prison for the station tests: the economy, a pool, the cars' manager and the check
// points and cells as the game builds them, plus a prisoner template with what a prisoner
// carries. Prisoners walk for real (navigation agent), so arrivals come through the prisoner.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/prison/Prison.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "simulation/walkers/CarMgr.h"
#include "simulation/walkers/Prisoner.h"
#include "tests/support/Harness.h"

namespace stationtest {

inline constexpr const char* kPrisonerPath = "Prefabs/Role/TestPrisoner";

inline engine::GameObject* BuildPrisoner() {
    auto* root = engine::GameObject::Create("Prisoner");
    root->tag = "Player";
    root->AddComponent<engine::NavMeshAgent>()->speed = Prisoner::kWalkSpeed;
    root->AddComponent<engine::Animator>();
    root->AddComponent<engine::BoxCollider>();
    auto* p = root->AddComponent<Prisoner>();
    p->ps_start = engine::GameObject::Create("ps_start", root->transform())->AddComponent<engine::ParticleSystem>();
    p->ps_end = engine::GameObject::Create("ps_end", root->transform())->AddComponent<engine::ParticleSystem>();
    p->sAnim = engine::GameObject::Create("bubble", root->transform())->AddComponent<engine::SkeletonAnimation>();
    return root;
}

// Every prisoner a key carried, with the game time it came.
struct Heard {
    EventDefine key;
    std::vector<engine::Ref<Prisoner>> prisoners;
    std::vector<double> times;
    explicit Heard(EventDefine k) : key(k) { EventCenter::AddListener(key, CallBack<Prisoner*>(this, &Heard::On)); }
    ~Heard() { EventCenter::RemoveListener(key, CallBack<Prisoner*>(this, &Heard::On)); }
    void On(Prisoner* p) {
        prisoners.emplace_back(p);
        times.push_back(engine::Time::timeAsDouble());
    }
    int CountOf(const Prisoner* p) const {
        int n = 0;
        for (const auto& r : prisoners) n += r.get() == p;
        return n;
    }
};

class StationScene : public ::testing::Test {
protected:
    void SetUp() override {
        content::prison::RegisterEffectTemplates();
        content::prison::RegisterGateAndCellTemplates();
        engine::Resources::RegisterTemplate(kPrisonerPath, BuildPrisoner);
        engine::SceneManager::RegisterScene("StationTest", [] {
            engine::GameObject::Create("GameDataMgr")->AddComponent<GameDataMgr>();
            engine::GameObject::Create("PLDataMgr")->AddComponent<PLDataMgr>();
            engine::GameObject::Create("PoolMgr")->AddComponent<PoolMgr>();
            engine::GameObject::Create("CarMgr")->AddComponent<CarMgr>();
            content::prison::PrisonRefs refs;
            content::prison::BuildGatesAndCells(refs);
        });
        h.LoadScene("StationTest");
        h.Step();  // start steps: the managers listen from here on
    }
    void TearDown() override { EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText(); }

    // A prisoner standing at `at`, as the prisoner manager lets one out.
    Prisoner* SpawnPrisoner(glm::vec3 at) {
        engine::GameObject* go = PoolMgr::Instance->Spawn(kPrisonerPath);
        go->GetComponent<engine::NavMeshAgent>()->Warp(at);
        go->transform()->SetPosition(at);
        auto* p = go->GetComponent<Prisoner>();
        p->SetModelName(go->name);
        return p;
    }

    // Steps frames until `done` holds; false when `seconds` of game time pass first.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (!done()) {
            if (engine::Time::timeAsDouble() > end) return false;
            h.Step();
        }
        return true;
    }

    static double Now() { return engine::Time::timeAsDouble(); }

    Harness h;
};

}  // namespace stationtest
