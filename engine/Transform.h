#pragma once
// Placement of an object: local position, rotation and scale under its parent; world values
// follow. Children are ordered; re-parenting appends last.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Transform : public Component {
public:
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    Transform* parent() const { return parent_; }
    // Keeps the world placement unless worldPositionStays is false.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root();
    // "a/b/c" below this transform, inactive children included.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;

    glm::mat4 localToWorldMatrix() const;
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;
    glm::vec3 eulerAngles() const;           // degrees
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void Translate(const glm::vec3& delta);  // in world space
    void Rotate(const glm::vec3& eulerDegrees);
    void LookAt(const glm::vec3& worldTarget);
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

private:
    friend class GameObject;
    friend class Engine;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

// The placement of a UI widget: anchors, pivot, size and offsets; the screen rectangle follows
// from the parent's rectangle (the UI layer computes it).
class RectTransform : public Transform {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
};

}  // namespace engine
