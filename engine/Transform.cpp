/*
 * Links transforms into a tree and converts placements between local and world space. Local values
 * are the stored ones; world position, rotation and scale are worked out anew at each read by
 * walking up the parents, and the world setters turn their argument back into local values.
 * Position and matrix reads first bring the UI layout in line through SyncUi, then use a plain sum
 * of offsets where the parents allow it and matrices otherwise. A parent_ link and its entry in
 * the parent's children_ must change together.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Two null parents do not match here: a root set to null again runs through the whole method,
    // including the engine call at its end.
    if (newParent == parent_ && newParent) {
        // Re-parenting under the same parent still moves the child last.
        auto& sib = parent_->children_;
        std::erase(sib, this);
        sib.push_back(this);
        return;
    }
    // Refuses a parent that is this transform or lies below it: the loop it would close would keep
    // every walk up the parents from ending.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;
    // World values must be read before the links change, as they are computed through the old
    // parent.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Divided per axis: world scale 6 under a parent scale of 2 gives local 3. On an axis
        // where the parent's scale is 0 the world value is stored as it is.
        glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        localScale = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                               ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    Engine::Current().ActivationChanged(gameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // Removed before the clamp, so the index counts places among the other siblings: in A, B, C,
    // moving A to 1 gives B, A, C, and 2 or more gives B, C, A.
    std::erase(sib, this);
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Goes down one name per step and gives null at the first name not found. Among children of the
// same name the first live one is followed, with no return to a later one if the rest of the path
// is missing below it. An empty part, as in "a/", looks for a child with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (!c->gameObject()->destroyed() && c->gameObject()->name == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Stops at the nearest RectTransform, since SyncLayout itself takes care of the widgets above it.
void Transform::SyncUi() const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t->isRect_) {
            static_cast<RectTransform*>(const_cast<Transform*>(t))->SyncLayout();
            return;
        }
}

// Applies scale first, then rotation, then translation, then the parents' matrices. It does not
// sync the UI layout, so callers do that first.
glm::mat4 Transform::WorldMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::toMat4(localRotation) *
                  glm::scale(glm::mat4(1.0f), localScale);
    return parent_ ? parent_->WorldMatrix() * m : m;
}

glm::mat4 Transform::localToWorldMatrix() const {
    SyncUi();
    return WorldMatrix();
}

namespace {
// Most holders of walkers and buildings are plain grouping objects: no rotation, no scale.
// Under such a chain world and local placements differ by a sum of offsets, which is what the
// matrices would compute too, to the bit, at a fraction of the cost.
bool Unturned(const Transform& t) {
    // An exact comparison: a value off by rounding, or the same rotation with its sign flipped,
    // merely sends the caller to the matrices.
    return t.localRotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) && t.localScale == glm::vec3(1.0f);
}
}  // namespace

// Sum of the offsets of a chain of unturned, unscaled parents; false when one is turned or scaled.
static bool ChainOffset(const Transform* t, glm::vec3& offset) {
    // Holds a partial sum when the result is false, so callers use it on true alone.
    offset = glm::vec3(0.0f);
    for (; t; t = t->parent()) {
        if (!Unturned(*t)) return false;
        offset += t->localPosition;
    }
    return true;
}

glm::vec3 Transform::position() const {
    SyncUi();
    if (!parent_) return localPosition;
    glm::vec3 offset;
    if (ChainOffset(parent_, offset)) return offset + localPosition;
    return glm::vec3(parent_->WorldMatrix() * glm::vec4(localPosition, 1.0f));
}

void Transform::SetPosition(const glm::vec3& world) {
    // Synced before the write: an anchoredPosition still waiting to be applied could otherwise win
    // over the local position set here.
    SyncUi();
    if (!parent_) {
        localPosition = world;
        return;
    }
    glm::vec3 offset;
    if (ChainOffset(parent_, offset)) {
        // With parents at x 10 and 1, world x 15 becomes local x 4.
        localPosition = world - offset;
        return;
    }
    localPosition = glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::quat Transform::rotation() const {
    glm::quat r = localRotation;
    // Each parent goes on the left, so the outermost rotation is applied last.
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t->localRotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) r = t->localRotation * r;
    return r;
}

void Transform::SetRotation(const glm::quat& world) {
    const glm::quat parentRotation = parent_ ? parent_->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // World is parent times local, so the parent is undone from the left: world 120 degrees about
    // Y under a parent turned by 90 gives local 30. Under an unturned parent the value is stored
    // without rounding.
    localRotation = parentRotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) ? world : glm::inverse(parentRotation) * world;
}

// A product per axis that leaves rotation out, so under a turned and unevenly scaled parent it is
// an approximation.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(glm::quat(glm::radians(d))); }
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation)); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { localRotation = glm::quat(glm::radians(d)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::Translate(const glm::vec3& delta) { SetPosition(position() + delta); }
// Multiplied on the right, which turns about the object's own axes; on the left it would turn
// about the parent's.
void Transform::Rotate(const glm::vec3& e) { localRotation = localRotation * glm::quat(glm::radians(e)); }

void Transform::LookAt(const glm::vec3& target) {
    glm::vec3 dir = target - position();
    // A target this close gives no usable direction to normalize, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    // The left-handed form points +Z at the target, matching forward().
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), glm::vec3(0, 1, 0)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

}  // namespace engine
