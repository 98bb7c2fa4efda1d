// The navigation agent: straight walks at its speed that land exactly, the navigation phase,
// and what stops an agent.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/support/Harness.h"

namespace {
using engine::GameObject;
using engine::NavMeshAgent;

// Gives agents a destination, steps the engine and checks where they stand after each frame.
// Expected distances are speed times this frame length, so they hold only while the harness steps
// by the same thirtieth of a second; at speed 3 a frame covers 0.1. MakeAgent sets up a walker at
// a place and speed, and SetDestination starts it. Movement is seen after h.Step, whereas Warp
// shows its effect at once.
constexpr float kFrame = 1.0f / 30.0f;

class Navigation : public ::testing::Test {
protected:
    NavMeshAgent* MakeAgent(const glm::vec3& at, float speed) {
        GameObject* go = GameObject::Create("Walker");
        go->transform()->SetPosition(at);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->speed = speed;
        return agent;
    }
    Harness h;
};

// Each frame must shorten the way by the smaller of a full step and the rest. In the first case
// 0.25 goes to 0.15, 0.05 and then 0.
TEST_F(Navigation, StepsAreTheSmallerOfSpeedTimesFrameAndWhatIsLeftAndLandExactly) {
    struct Case {
        glm::vec3 from, to;
        float speed;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0.25f, 0, 0}, 3.0f},        // 0.1, 0.2, then the last 0.05
        {{1, 0, -2}, {4, 1.5f, 2}, 2.0f},        // up a step, as check points stand
        {{-3, 0.7f, 5}, {-3, 0.7f, 5}, 2.0f},    // already there
        {{0, 0, 0}, {7.3f, -0.4f, -1.9f}, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        NavMeshAgent* agent = MakeAgent(c.from, c.speed);
        agent->SetDestination(c.to);
        float left = glm::distance(c.from, c.to);
        // Ends only at a distance of exactly zero, so an agent that merely came close would run
        // into the frame limit. The case that begins at its goal skips the loop and goes straight
        // to the checks after it.
        for (int frame = 0; left > 0.0f; ++frame) {
            ASSERT_LT(frame, 1000);
            h.Step(1);
            const float now = glm::distance(agent->transform()->position(), c.to);
            EXPECT_NEAR(left - now, std::min(c.speed * kFrame, left), 1e-4f);
            left = now;
        }
        EXPECT_EQ(agent->transform()->position(), c.to);
        EXPECT_FALSE(agent->FirstCorner().has_value());
        // An agent that has arrived must neither drift nor overshoot in later frames.
        h.Step(3);
        EXPECT_EQ(agent->transform()->position(), c.to);
    }
}

TEST_F(Navigation, FirstCornerIsTheDestinationWhileUnderWay) {
    NavMeshAgent* agent = MakeAgent({0, 0, 0}, 2.0f);
    EXPECT_FALSE(agent->FirstCorner().has_value());  // no path yet
    agent->SetDestination({0, 0, 5});
    // Has to be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(agent->FirstCorner().has_value());
    EXPECT_EQ(*agent->FirstCorner(), glm::vec3(0, 0, 5));
    h.Step(1);
    EXPECT_EQ(*agent->FirstCorner(), glm::vec3(0, 0, 5));
    EXPECT_NEAR(agent->remainingDistance(), 5.0f - 2.0f * kFrame, 1e-4f);
}

// Covers both ways of stopping an agent. The destination outlasts the pause, but the time does
// not: after ten idle frames the next one moves it by a single step of 0.1.
TEST_F(Navigation, DisabledOrInactiveAgentsStandStill) {
    NavMeshAgent* off = MakeAgent({0, 0, 0}, 3.0f);
    NavMeshAgent* hidden = MakeAgent({0, 0, 0}, 3.0f);
    off->SetDestination({10, 0, 0});
    hidden->SetDestination({10, 0, 0});
    off->SetEnabled(false);
    hidden->gameObject()->SetActive(false);
    h.Step(10);
    EXPECT_EQ(off->transform()->position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(hidden->transform()->position(), glm::vec3(0, 0, 0));
    off->SetEnabled(true);
    hidden->gameObject()->SetActive(true);
    h.Step(1);
    EXPECT_NEAR(off->transform()->position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(hidden->transform()->position().x, 0.1f, 1e-5f);

    // One made inactive walks once it is first activated.
    GameObject* late = GameObject::Create("Late");
    // Hidden before the agent is added, so the destination is given to a component that has not
    // been active yet and must be kept until it is.
    late->SetActive(false);
    auto* agent = late->AddComponent<NavMeshAgent>();
    agent->speed = 3.0f;
    agent->SetDestination({0, 0, 1});
    h.Step(2);
    EXPECT_EQ(late->transform()->position(), glm::vec3(0, 0, 0));
    late->SetActive(true);
    h.Step(1);
    EXPECT_NEAR(late->transform()->position().z, 0.1f, 1e-5f);
}

// The agent is warped while under way, since an old destination left in place would pull it off
// the new spot in the following frames.
TEST_F(Navigation, WarpPlacesAtOnceAndForgetsTheDestination) {
    NavMeshAgent* agent = MakeAgent({0, 0, 0}, 3.0f);
    agent->SetDestination({10, 0, 0});
    h.Step(1);
    agent->Warp({-4, 0.5f, 2});
    EXPECT_EQ(agent->transform()->position(), glm::vec3(-4, 0.5f, 2));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->FirstCorner().has_value());
    h.Step(5);
    EXPECT_EQ(agent->transform()->position(), glm::vec3(-4, 0.5f, 2));
}

TEST_F(Navigation, ASpeedChangeAppliesFromTheNextStep) {
    NavMeshAgent* agent = MakeAgent({0, 0, 0}, 2.0f);
    agent->SetDestination({0, 0, 10});
    h.Step(1);
    agent->speed = 4.0f;
    h.Step(1);
    // One frame at 2 and one at 4 give 6/30 = 0.2; the first step is not recalculated.
    EXPECT_NEAR(agent->transform()->position().z, (2.0f + 4.0f) * kFrame, 1e-5f);
}

// Sets the destination in its per-frame step and reads the position in its late step.
class Walker : public engine::Component {
public:
    NavMeshAgent* agent = nullptr;
    // Starts at a value that a walk from 0 towards positive x cannot produce, so a late step that
    // did not run is noticed.
    float seenLate = -1.0f;
    void Update() override { agent->SetDestination({5, 0, 0}); }
    void LateUpdate() override { seenLate = transform()->position().x; }
};

TEST_F(Navigation, AgentsMoveRightAfterThePerFrameStepsAndGoWithTheirObject) {
    NavMeshAgent* agent = MakeAgent({0, 0, 0}, 3.0f);
    auto* walker = agent->gameObject()->AddComponent<Walker>();
    walker->agent = agent;
    h.Step(1);  // set in the per-frame step, walked by the late step
    EXPECT_NEAR(walker->seenLate, 0.1f, 1e-5f);

    NavMeshAgent* other = MakeAgent({0, 0, 0}, 3.0f);
    other->SetDestination({0, 0, 3});
    // The agent leaves at the end of the first of the two frames. The other must still get both
    // steps, 2 x 0.1, so taking one agent out may not skip its neighbour.
    engine::Destroy(agent->gameObject());
    h.Step(2);
    EXPECT_NEAR(other->transform()->position().z, 0.2f, 1e-5f);
}

}  // namespace
