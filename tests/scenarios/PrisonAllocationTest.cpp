// A late-game prison's steady frames allocate nothing: walking, working, checking and resting
// run on kept storage, and only the frames in which something happens (an arrival, a cycle's
// end, a car parking) may allocate.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/SceneManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"
#include "tests/support/LateGame.h"


namespace {
TEST(PrisonAllocation, MostFramesOfALateGamePrisonAllocateNothing) {
    Harness h;
    PrepareLateGame(h.dataDir());
    h.LoadScene(kStartSceneName);
    for (int frames = 0; frames < 400 && engine::SceneManager::GetActiveSceneName() != "Game"; ++frames) h.Step(1);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
    h.StepSeconds(120);  // the prison fills and every pool has its objects

    constexpr int kFrames = 900;
    int allocating = 0;
    for (int i = 0; i < kFrames; ++i) {
        if (allocation_counter::Count([&] { h.Step(1); }) > 0) ++allocating;
    }
    // A per-frame allocation anywhere in the prison would make every frame allocate.
    EXPECT_LT(allocating, kFrames * 3 / 10);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}
}  // namespace
