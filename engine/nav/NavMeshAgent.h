#pragma once
// A walker on the navigation mesh. Headless there is no mesh: the agent walks a straight line
// to its destination at `speed`, a step of min(speed x frame time, distance left) each frame, so
// it lands exactly on the destination, height included. It moves in the navigation phase,
// right after the per-frame steps; a disabled agent or one on an inactive object stands still.
// No avoidance and no randomness: agents pass through each other.
#include <optional>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;  // units per second; a change applies from the next step

    // The agent heads for `target` from the next navigation step on.
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& destination() const { return destination_; }
    // Puts the agent (and its object) at `position` at once and forgets the destination.
    bool Warp(const glm::vec3& position);
    // The next corner of the current path (straight paths have one: the destination), or none
    // when the agent has no path or stands on its destination.
    std::optional<glm::vec3> FirstCorner() const;
    bool hasPath() const { return hasPath_; }
    float remainingDistance() const;

    void Awake() override;
    void OnDestroy() override;
    // One navigation step of `dt` seconds.
    void Step(float dt);

private:
    glm::vec3 destination_{0.0f};
    bool hasPath_ = false;
};

}  // namespace engine
