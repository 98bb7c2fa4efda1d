#pragma once
// Children in a row (horizontal) or a column (vertical, from the top), `spacing` apart. Along
// an axis the group controls, a child gets its preferred size (LayoutUtility), plus an equal
// share of the room left when the group also expands children on that axis; along the other
// axes children keep their own size. Across the row or column, an expanding controlled child
// fills the room inside the padding.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    glm::vec2 CalculatePreferredSize() override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    uint64_t SettingsDigest() override;

private:
    float ChildSize(RectTransform* child, int axis);
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
