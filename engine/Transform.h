#pragma once
// Placement of an object: local position, rotation and scale under its parent; world values
// follow. Children are ordered; re-parenting appends last.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class Transform : public Component {
public:
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    Transform* parent() const { return parent_; }
    // The RectTransform this is, or null: the UI walks ask this of every node, so it is a flag,
    // not a cast.
    RectTransform* asRect();
    const RectTransform* asRect() const;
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

protected:
    bool isRect_ = false;  // a RectTransform: world reads bring the UI placement in line first

private:
    friend class GameObject;
    friend class Engine;
    friend class RectTransform;
    void SyncUi() const;
    glm::mat4 WorldMatrix() const;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

class Canvas;

// The placement of a UI widget: anchors, pivot, size and offsets; its rectangle follows from the
// parent's rectangle.
//
// The local position (of Transform) and anchoredPosition describe the same placement. Either may
// be written as a plain field; the UI layer brings the other in line when the rectangle is next
// read (any method below, or a world placement read: position, matrices, points), at the input
// step and after the late per-frame steps. When both were written since, anchoredPosition wins,
// except on a new widget not yet laid out: there a local position set away from zero wins. A new
// widget starts at anchoredPosition zero.
class RectTransform : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};

    RectTransform() { isRect_ = true; }

    // The rectangle in local coordinates (relative to the pivot).
    Rect rect();
    glm::vec2 size() { return rect().size(); }
    // Edges relative to the anchors: lower-left and upper-right.
    glm::vec2 offsetMin();
    glm::vec2 offsetMax();
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Writes anchoredPosition and moves the local position at once.
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the widget to one edge of its parent, `inset` away from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(glm::vec3 corners[4]);
    void GetWorldCorners(glm::vec3 corners[4]);
    // Bounds of the world corners; on a screen overlay canvas these are screen pixels.
    Rect screenRect();

    // Brings this widget and the widgets above it in line (see above).
    void SyncLayout();
    // The canvas on this object (set while the canvas lives).
    Canvas* canvasHere() const;

private:
    friend class Canvas;
    friend class UiSystem;
    void SyncSelf(bool hasParentRect, glm::vec2 parentSize, glm::vec2 parentPivot);

    Ref<Canvas> canvas_;
    glm::vec2 size_{0.0f};
    glm::vec2 lastLocal_{0.0f};
    glm::vec2 lastAnchored_{0.0f};
    glm::vec2 lastRef_{0.0f};
    const Transform* lastParent_ = nullptr;
    bool placed_ = false;
};

inline RectTransform* Transform::asRect() { return isRect_ ? static_cast<RectTransform*>(this) : nullptr; }
inline const RectTransform* Transform::asRect() const {
    return isRect_ ? static_cast<const RectTransform*>(this) : nullptr;
}

}  // namespace engine
