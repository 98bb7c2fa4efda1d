#pragma once
// A small prison for the walker tests: the economy, a pool and the walkers' own part of the
// scene (managers, waypoints, templates). `extra` adds what a test needs before the creation
// steps run. Records every prisoner hand-over broadcast.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/prison/Prison.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "simulation/walkers/CarMgr.h"
#include "simulation/walkers/Point.h"
#include "simulation/walkers/Prisoner.h"
#include "simulation/walkers/PrisonerMgr.h"
#include "tests/support/Harness.h"

namespace walker_test {

struct Heard {
    EventDefine key;
    engine::Ref<Prisoner> prisoner;
};
inline std::vector<Heard> heard;

template <EventDefine K>
void Record(Prisoner* p) {
    heard.push_back({K, p});
}

// Every key a prisoner travels in that no manager of this scene listens to.
inline void ListenToHandOvers() {
    heard.clear();
    EventCenter::AddListener(EventDefine::ArrangePrisonToGate, CallBack<Prisoner*>(&Record<EventDefine::ArrangePrisonToGate>));
    EventCenter::AddListener(EventDefine::ArrangePrisonToCell, CallBack<Prisoner*>(&Record<EventDefine::ArrangePrisonToCell>));
    EventCenter::AddListener(EventDefine::ArrangePrisonToRelease,
                             CallBack<Prisoner*>(&Record<EventDefine::ArrangePrisonToRelease>));
    EventCenter::AddListener(EventDefine::ArrangePrisonToRestaurant,
                             CallBack<Prisoner*>(&Record<EventDefine::ArrangePrisonToRestaurant>));
}

inline int CountHeard(EventDefine key) {
    int n = 0;
    for (const Heard& h : heard) n += h.key == key ? 1 : 0;
    return n;
}

class WalkerScene : public ::testing::Test {
protected:
    void LoadWalkers(std::function<void()> extraBuild = {}) {
        extra = std::move(extraBuild);
        content::prison::RegisterWalkerTemplates();
        engine::SceneManager::RegisterScene("WalkerTest", [this] {
            engine::GameObject::Create("GameDataMgr")->AddComponent<GameDataMgr>();
            engine::GameObject::Create("PLDataMgr")->AddComponent<PLDataMgr>();
            engine::GameObject::Create("PoolMgr")->AddComponent<PoolMgr>();
            refs = {};
            content::prison::BuildWalkers(refs);
            if (extra) extra();
        });
        h.LoadScene("WalkerTest");
        h.Step(1);  // start steps
        ListenToHandOvers();
    }

    PrisonerMgr* pm() { return PrisonerMgr::Instance.get(); }
    CarMgr* cars() { return CarMgr::Instance.get(); }

    // A new prisoner at `at` (its start step done).
    Prisoner* NewPrisoner(const glm::vec3& at) {
        engine::GameObject* go = engine::GameObject::Create("At");
        go->transform()->SetPosition(at);
        Point* point = go->AddComponent<Point>();
        Prisoner* p = pm()->CreatePrisonerByPosition(point);
        h.Step(1);
        return p;
    }

    // A waypoint of `type` at `at`.
    static Point* MakePoint(const glm::vec3& at, POINT_TYPE type, Point* next = nullptr) {
        engine::GameObject* go = engine::GameObject::Create("Waypoint");
        go->transform()->SetPosition(at);
        Point* point = go->AddComponent<Point>();
        point->pointType = type;
        point->nextPoint = next;
        return point;
    }

    // Steps until `done` holds, at most `seconds` of game time; false on time-out.
    bool StepUntil(const std::function<bool()>& done, double seconds = 30.0) {
        for (int i = 0; i < static_cast<int>(seconds * 30.0) + 1; ++i) {
            if (done()) return true;
            h.Step(1);
        }
        return done();
    }

    Harness h;
    content::prison::PrisonRefs refs;
    std::function<void()> extra;
};

}  // namespace walker_test
