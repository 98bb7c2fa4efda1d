/*
 * Runs PoolMgr inside a loaded scene and checks which object Spawn hands out and in what state
 * Unspawn leaves it. Objects go from the template to the caller, back into an inactive first-in
 * first-out queue under "Pool", and out again, while probes on the car record the messages sent on
 * the way. The fixture registers the template and the scenes before it loads "Game", because that
 * scene's builder creates the PoolMgr the tests ask for. Timed returns and destruction need
 * frames, so those tests step the harness before they look.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/IPoolable.h"
#include "core/PoolMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "tests/support/Harness.h"

namespace {
const std::string kCar = "Prefabs/Car/PrisonCar";

// Counts the pool's messages and notes whether the object was active when each one came. Both
// flags start at the opposite of the expected value, so a message that never arrives fails the
// check too.
struct PoolProbe : engine::Component, IPoolable {
    int spawned = 0;
    int unspawned = 0;
    bool activeAtSpawn = false;
    bool activeAtUnspawn = true;
    void OnSpawn() override {
        ++spawned;
        activeAtSpawn = gameObject()->activeSelf();
    }
    void OnUnspawn() override {
        ++unspawned;
        activeAtUnspawn = gameObject()->activeSelf();
    }
};

class PoolMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::RegisterTemplate(kCar, [] {
            auto* root = engine::GameObject::Create("PrisonCarModel");
            root->AddComponent<PoolProbe>();
            // The child carries a probe as well, so a message passed down the hierarchy would show
            // in its count.
            engine::GameObject::Create("Wheel", root->transform())->AddComponent<PoolProbe>();
            return root;
        });
        engine::SceneManager::RegisterScene("Game", [] {
            engine::GameObject::Create("PoolMgr")->AddComponent<PoolMgr>();
            engine::GameObject::Create("Road");
        });
        engine::SceneManager::RegisterScene("Empty", [] { engine::GameObject::Create("Nothing"); });
        h.LoadScene("Game");
        // This pointer belongs to the "Game" scene loaded above. A test that switches scenes has
        // to ask getInstance again instead of using it.
        pool = PoolMgr::getInstance();
        ASSERT_NE(pool, nullptr);
    }

    static PoolProbe* Probe(engine::GameObject* go) { return go->GetComponent<PoolProbe>(); }
    static engine::Transform* Road() { return engine::GameObject::Find("Road")->transform(); }

    Harness h;
    PoolMgr* pool = nullptr;
};

TEST_F(PoolMgrTest, ReturnedObjectsComeBackFirstInFirstOutActiveUnderTheNewParent) {
    engine::GameObject* a = pool->Spawn(kCar);
    engine::GameObject* b = pool->Spawn(kCar);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    // The template calls its root "PrisonCarModel"; Spawn renames it to the pool's key.
    EXPECT_EQ(a->name, kCar);
    EXPECT_EQ(b->name, kCar);
    EXPECT_EQ(Probe(a)->spawned, 1);
    EXPECT_TRUE(Probe(a)->activeAtSpawn);

    a->transform()->SetPosition({3.0f, 0.0f, 4.0f});
    pool->Unspawn(kCar, a);
    pool->Unspawn(kCar, b);
    EXPECT_EQ(pool->GetPoolSize(kCar), 2);
    engine::GameObject* parked = engine::GameObject::Find("Pool");
    ASSERT_NE(parked, nullptr);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), parked->transform());
    EXPECT_EQ(Probe(a)->unspawned, 1);
    EXPECT_FALSE(Probe(a)->activeAtUnspawn);
    // Only the object's own components hear the messages.
    EXPECT_EQ(a->transform()->Find("Wheel")->gameObject()->GetComponent<PoolProbe>()->spawned, 0);

    // A parent at x = 10 tells world from local placement: the car was left at x = 3, and keeping
    // 3 as its local position would put it at 13.
    Road()->SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(pool->Spawn(kCar, {}, Road()), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), Road());
    EXPECT_FLOAT_EQ(a->transform()->position().x, 3.0f);  // the world placement is kept
    EXPECT_EQ(Probe(a)->spawned, 2);
    // b was returned after a and comes out after it; a last-in first-out pool would have given b
    // first. Without a parent argument it leaves "Pool" for the top level of the scene.
    EXPECT_EQ(pool->Spawn(kCar), b);
    EXPECT_EQ(b->transform()->parent(), nullptr);
    EXPECT_EQ(pool->GetPoolSize(kCar), 0);

    // The queue is empty again, so this call has to build a third car.
    engine::GameObject* c = pool->Spawn(kCar);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(PoolMgrTest, UnspawnUnderANameNeverSpawnedLeavesTheObjectWhereItIs) {
    engine::GameObject* loose = engine::GameObject::Create("Loose", Road());
    pool->Unspawn(kCar, loose);
    EXPECT_TRUE(loose->activeSelf());
    EXPECT_EQ(loose->transform()->parent(), Road());
    EXPECT_EQ(pool->GetPoolSize(kCar), 0);
    // Asked after GetPoolSize, so this also shows that reading the size of an unknown pool adds no
    // entry for it.
    EXPECT_EQ(pool->poolsDict.count(kCar), 0u);
    EXPECT_FALSE(pool->poolObj);
}

TEST_F(PoolMgrTest, AGivenTemplateIsUsedAndAMissingOneFails) {
    int built = 0;
    // Nothing is registered under this name, so the object can only come from the function passed
    // in; the name still serves as key and object name.
    engine::GameObject* fx = pool->Spawn("Effect/Coin", [&built] {
        ++built;
        return engine::GameObject::Create("CoinModel");
    });
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(fx->name, "Effect/Coin");

    // No template and nothing at that path: the caller's handler fails, as for any missing
    // resource it asks for.
    EXPECT_THROW(pool->Spawn("Prefabs/Nowhere"), std::invalid_argument);
}

TEST_F(PoolMgrTest, TimedReturnHappensAfterTwoRealSeconds) {
    engine::GameObject* car = pool->Spawn(kCar, {}, Road(), 2.0f);
    // Adding 0.5 rounds to the nearest frame, so a quotient a hair under a whole number is not cut
    // down by one. At 30 frames a second this gives 60: the car is still out after step 59 and
    // back after step 60.
    const int framesFor2s = static_cast<int>(2.0f / h.engine().frameTime() + 0.5f);
    h.Step(framesFor2s - 1);
    EXPECT_TRUE(car->activeSelf());
    EXPECT_EQ(pool->GetPoolSize(kCar), 0);
    h.Step(1);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(pool->GetPoolSize(kCar), 1);
    EXPECT_EQ(Probe(car)->unspawned, 1);
    EXPECT_EQ(pool->Spawn(kCar), car);
}

TEST_F(PoolMgrTest, TimedReturnOfSomethingGoneDoesNothing) {
    // The object destroyed meanwhile.
    engine::GameObject* car = pool->Spawn(kCar, {}, nullptr, 2.0f);
    engine::Destroy(car);
    h.StepSeconds(3.0);
    EXPECT_EQ(pool->GetPoolSize(kCar), 0);
    // "Pool" is made by the first real return, so its absence shows that the timer did not try to
    // park the dead car.
    EXPECT_FALSE(pool->poolObj);

    // A kept object whose pool went with the old scene stays as it is.
    engine::GameObject* kept = pool->Spawn(kCar, {}, nullptr, 2.0f);
    engine::DontDestroyOnLoad(kept);
    // This second car is not kept and goes with the old scene, so the switch covers both a
    // surviving and a destroyed object with a return still pending.
    pool->Spawn(kCar, {}, nullptr, 2.0f);
    engine::SceneManager::LoadScene("Game");
    h.StepSeconds(3.0);
    PoolMgr* fresh = PoolMgr::getInstance();
    ASSERT_NE(fresh, nullptr);
    // The new manager must not take in a car that its predecessor handed out, even though both use
    // the same key.
    EXPECT_EQ(fresh->GetPoolSize(kCar), 0);
    EXPECT_EQ(engine::GameObject::Find("Pool"), nullptr);
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}

TEST_F(PoolMgrTest, IdleObjectsDestroyedElsewhereAreSkipped) {
    engine::GameObject* a = pool->Spawn(kCar);
    engine::GameObject* b = pool->Spawn(kCar);
    pool->Unspawn(kCar, a);
    pool->Unspawn(kCar, b);
    engine::Destroy(a);
    // The size drops from 2 to 1 before any frame has passed: destroyed entries are left out of
    // the count at once.
    EXPECT_EQ(pool->GetPoolSize(kCar), 1);
    h.Step(1);
    // a stood at the front of the queue, so Spawn has to pass over its dead entry to reach b.
    EXPECT_EQ(pool->Spawn(kCar), b);
    engine::GameObject* c = pool->Spawn(kCar);
    EXPECT_NE(c, b);
    EXPECT_EQ(c->name, kCar);

    // "Pool" itself destroyed: the next return makes it again.
    engine::Destroy(pool->poolObj.get());
    h.Step(1);
    pool->Unspawn(kCar, c);
    ASSERT_NE(engine::GameObject::Find("Pool"), nullptr);
    EXPECT_EQ(c->transform()->parent(), engine::GameObject::Find("Pool")->transform());
}

TEST_F(PoolMgrTest, InitPoolParksDistinctObjectsAndClearPoolForgetsThem) {
    pool->InitPool(kCar, 3);
    EXPECT_EQ(pool->GetPoolSize(kCar), 3);
    // Refs are copied out before the pool is cleared because they can still be tested once their
    // objects are destroyed, where raw pointers would dangle.
    std::vector<engine::Ref<engine::GameObject>> idle(pool->poolsDict[kCar].begin(), pool->poolsDict[kCar].end());
    EXPECT_NE(idle[0], idle[1]);
    EXPECT_NE(idle[1], idle[2]);
    EXPECT_NE(idle[0], idle[2]);
    for (auto& go : idle) EXPECT_FALSE(go->activeSelf());

    pool->ClearPool(kCar);
    EXPECT_EQ(pool->GetPoolSize(kCar), 0);
    EXPECT_EQ(pool->poolsDict.count(kCar), 0u);
    // ClearPool destroys the idle objects as well as dropping the entry; the step lets that
    // destruction finish before the Refs are tested.
    h.Step(1);
    for (auto& go : idle) EXPECT_FALSE(go);
    pool->ClearPool("Never/Spawned");  // nothing to do
}

TEST_F(PoolMgrTest, InstanceFollowsTheGameScene) {
    // The "Empty" scene creates no PoolMgr, so getInstance has to give null there rather than the
    // destroyed one or a new one made on demand.
    h.LoadScene("Empty");
    EXPECT_EQ(PoolMgr::getInstance(), nullptr);
    h.LoadScene("Game");
    EXPECT_NE(PoolMgr::getInstance(), nullptr);
}
}  // namespace
