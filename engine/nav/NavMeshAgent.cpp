/*
 * Walks agents straight to their destinations from one navigation hook per frame. An agent joins a
 * shared list in Awake and leaves it in OnDestroy; the list holds raw pointers, so that pairing
 * keeps them valid. SetDestination only records the goal, and the next step acts on it.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
// Steps every live agent once a frame, in the order they were made.
class NavigationSystem : public EngineSystemBase {
public:
    explicit NavigationSystem(Engine& engine) {
        engine.AddPhaseHook(FramePhase::Navigation, WhileAlive([this] { Step(); }));
    }
    void Add(NavMeshAgent* a) {
        if (std::find(agents_.begin(), agents_.end(), a) == agents_.end()) agents_.push_back(a);
    }
    void Remove(NavMeshAgent* a) {
        // Blanks the slot instead of erasing it, since an agent may be destroyed while Step walks
        // the list; erasing would shift the later ones and skip one.
        std::replace(agents_.begin(), agents_.end(), a, static_cast<NavMeshAgent*>(nullptr));
        dirty_ = true;
    }

private:
    void Step() {
        const float dt = Engine::Current().deltaTime();
        for (size_t i = 0, n = agents_.size(); i < n; ++i) {
            NavMeshAgent* a = agents_[i];
            if (a && a->isActiveAndEnabled()) a->Step(dt);
        }
        if (dirty_) {
            std::erase(agents_, static_cast<NavMeshAgent*>(nullptr));
            dirty_ = false;
        }
    }
    std::vector<NavMeshAgent*> agents_;
    bool dirty_ = false;
};
}  // namespace

void NavMeshAgent::Awake() { EngineSystem<NavigationSystem>().Add(this); }

void NavMeshAgent::OnDestroy() {
    if (auto* nav = ExistingEngineSystem<NavigationSystem>()) nav->Remove(this);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    destination_ = target;
    hasPath_ = true;
    return true;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    transform()->SetPosition(position);
    destination_ = position;
    hasPath_ = false;
    return true;
}

std::optional<glm::vec3> NavMeshAgent::FirstCorner() const {
    if (!hasPath_ || transform()->position() == destination_) return std::nullopt;
    return destination_;
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? glm::distance(transform()->position(), destination_) : 0.0f;
}

void NavMeshAgent::Step(float dt) {
    if (!hasPath_) return;
    const glm::vec3 here = transform()->position();
    const glm::vec3 toGo = destination_ - here;
    const float left = glm::length(toGo);
    const float step = speed * dt;
    if (left <= step) {
        // hasPath_ stays true on arrival, so an agent moved off its destination walks back.
        if (left > 0.0f) transform()->SetPosition(destination_);
        return;
    }
    // Scales the remaining vector down to one step: at speed 3.5 and dt 0.02 the step is 0.07, so
    // with 7 units left the agent covers 0.01 of the way.
    transform()->SetPosition(here + toGo * (step / left));
}

}  // namespace engine
