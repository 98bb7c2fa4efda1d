#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// The distance along a ray (unit direction) at which it enters the box; false when it misses,
// when the box lies behind, or when the ray starts inside.
bool RayEntersBox(const Ray& ray, const glm::mat4& box, float& distance) {
    const glm::mat4 toLocal = glm::inverse(box);
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    // The cube -1 .. 1; the parameter along the local ray is the world distance.
    float enter = -Physics::kInfinity, leave = Physics::kInfinity;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -1.0f || o[i] > 1.0f) return false;
            continue;
        }
        float a = (-1.0f - o[i]) / d[i];
        float b = (1.0f - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return false;
    }
    if (enter < 0.0f) return false;
    distance = enter;
    return true;
}

// Whether two boxes (images of the unit cube, sheared ones included) overlap; touching counts.
// Separating axes: the faces of each and the crossings of their edges.
bool BoxesOverlap(const glm::mat4& a, const glm::mat4& b) {
    const glm::vec3 ea[3] = {glm::vec3(a[0]), glm::vec3(a[1]), glm::vec3(a[2])};
    const glm::vec3 eb[3] = {glm::vec3(b[0]), glm::vec3(b[1]), glm::vec3(b[2])};
    const glm::vec3 between = glm::vec3(b[3]) - glm::vec3(a[3]);
    auto separates = [&](const glm::vec3& axis, float scale) {
        if (glm::dot(axis, axis) <= 1e-10f * scale) return false;  // parallel edges: no axis
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += std::abs(glm::dot(ea[i], axis));
            rb += std::abs(glm::dot(eb[i], axis));
        }
        return std::abs(glm::dot(between, axis)) > ra + rb;
    };
    auto sq = [](const glm::vec3& v) { return glm::dot(v, v); };
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        if (separates(glm::cross(ea[j], ea[k]), sq(ea[j]) * sq(ea[k]))) return false;
        if (separates(glm::cross(eb[j], eb[k]), sq(eb[j]) * sq(eb[k]))) return false;
    }
    for (const auto& x : ea)
        for (const auto& y : eb)
            if (separates(glm::cross(x, y), sq(x) * sq(y))) return false;
    return true;
}

bool ContactBefore(uint64_t t1, uint64_t o1, uint64_t t2, uint64_t o2) { return t1 != t2 ? t1 < t2 : o1 < o2; }

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) {
    engine.AddPhaseHook(FramePhase::Physics, WhileAlive([this] { CheckTriggers(); }));
}

void PhysicsWorld::Add(Collider* c) {
    if (std::find(seen_.begin(), seen_.end(), c) == seen_.end()) seen_.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) { std::erase(seen_, c); }

void PhysicsWorld::Destroyed(Collider* c) {
    Remove(c);
    // Its contacts end now, while it can still be read: as the other collider it goes out at
    // once; as a trigger it hears nothing more.
    const uint64_t id = c->GetInstanceID();
    for (size_t i = 0; i < contacts_.size();) {
        Contact& k = contacts_[i];
        if (k.triggerId != id && k.otherId != id) {
            ++i;
            continue;
        }
        Notice n{false, k.trigger, k.other};
        contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(i));
        if (n.other.get() == c) Deliver(n);
    }
}

Collider* PhysicsWorld::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    Collider* nearest = nullptr;
    glm::mat4 box;
    for (Collider* c : seen_) {
        float d = 0.0f;
        if (c->isTrigger || !c->UnitCubeToWorld(box) || !RayEntersBox(ray, box, d)) continue;
        if (d <= maxDistance && (!nearest || d < distance)) {
            nearest = c;
            distance = d;
        }
    }
    return nearest;
}

void PhysicsWorld::CheckTriggers() {
    found_.clear();
    glm::mat4 trigBox, otherBox;
    for (Collider* t : seen_) {
        if (!t->isTrigger || !t->UnitCubeToWorld(trigBox)) continue;
        glm::vec3 trigCentre;
        float trigRadius;
        t->BoundingSphere(trigCentre, trigRadius);
        for (Collider* o : seen_) {
            if (o->gameObject() == t->gameObject()) continue;
            // Most colliders stand far from any trigger: their spheres settle it without a matrix.
            glm::vec3 centre;
            float radius;
            o->BoundingSphere(centre, radius);
            const float reach = trigRadius + radius;
            if (radius > 0.0f && trigRadius > 0.0f && glm::dot(centre - trigCentre, centre - trigCentre) > reach * reach)
                continue;
            if (!o->UnitCubeToWorld(otherBox)) continue;
            if (BoxesOverlap(trigBox, otherBox)) found_.push_back({t->GetInstanceID(), o->GetInstanceID(), t, o});
        }
    }
    std::sort(found_.begin(), found_.end(), [](const Contact& x, const Contact& y) {
        return ContactBefore(x.triggerId, x.otherId, y.triggerId, y.otherId);
    });

    // Walk both sorted lists: what only the old one has went out, what only the new one has came in.
    notices_.clear();
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < found_.size()) {
        const bool oldOnly = j == found_.size() ||
                             (i < contacts_.size() && ContactBefore(contacts_[i].triggerId, contacts_[i].otherId,
                                                                    found_[j].triggerId, found_[j].otherId));
        const bool newOnly = !oldOnly && (i == contacts_.size() ||
                                          ContactBefore(found_[j].triggerId, found_[j].otherId,
                                                        contacts_[i].triggerId, contacts_[i].otherId));
        if (oldOnly) {
            notices_.push_back({false, contacts_[i].trigger, contacts_[i].other});
            ++i;
        } else if (newOnly) {
            notices_.push_back({true, found_[j].trigger, found_[j].other});
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    contacts_.swap(found_);
    // The handlers may move, disable or destroy colliders: that is seen at the next check.
    for (const Notice& n : notices_) Deliver(n);
    notices_.clear();
}

void PhysicsWorld::Deliver(const Notice& n) const {
    Collider* trigger = n.trigger.get();
    Collider* other = n.other.get();
    if (!trigger || !other || trigger->gameObject()->destroyed()) return;
    GameObject* o = trigger->gameObject();
    // By index: a handler may add components to the trigger's object.
    for (size_t k = 0; k < o->components().size(); ++k) {
        Component* c = o->components()[k].get();
        if (n.enter) Engine::GuardCall([c, other] { c->OnTriggerEnter(other); });
        else Engine::GuardCall([c, other] { c->OnTriggerExit(other); });
    }
}

}  // namespace engine
