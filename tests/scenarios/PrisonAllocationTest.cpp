// A late-game prison's steady frames allocate nothing: walking, working, checking and resting
// run on kept storage, and only the frames in which something happens (an arrival, a cycle's
// end, a car parking) may allocate.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "content/Content.h"
#include "engine/SceneManager.h"
#include "tests/support/Harness.h"
#include "tests/support/LateGame.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
void* Allocate(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
}  // namespace

void* operator new(std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
        g_allocations = 0;
        g_counting = true;
        h.Step(1);
        g_counting = false;
        if (g_allocations.load() > 0) ++allocating;
    }
    // A per-frame allocation anywhere in the prison would make every frame allocate.
    EXPECT_LT(allocating, kFrames * 3 / 10);
    EXPECT_EQ(h.ErrorCount(), 0u) << h.LogText();
}
}  // namespace
