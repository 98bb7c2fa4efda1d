/*
 * Assembles engine objects and components into ready pieces, attaching them to the parent they are
 * given; a panel root alone is created without one. The builders share no changing state, so their
 * order matters only in that a parent must exist before its children. What comes back is the part
 * a caller goes on to use, such as a bar's slider or the transform that takes the rows.
 */
#include "content/ui/PanelParts.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace content::panels {

using engine::GameObject;

std::array<std::shared_ptr<engine::Sprite>, 2> FacesAt(const std::string& path) {
    return {SpriteAt(path + "_en", 280.0f, 110.0f), SpriteAt(path + "_cn", 280.0f, 110.0f)};
}

GameObject* PanelRoot(const std::string& name, const std::string& tag) {
    GameObject* root = GameObject::CreateUI(name);
    if (!tag.empty()) root->tag = tag;
    Stretch(root);
    // This image stays a raycast target, and that is what stops the taps; a root without an image
    // would let them through.
    root->AddComponent<engine::Image>()->color = glm::vec4(0.08f, 0.08f, 0.1f, 0.92f);
    return root;
}

namespace {
constexpr float kBurstLifetime = 0.5f;
}  // namespace

GameObject* Effect(const std::string& name, GameObject* parent, glm::vec2 offset) {
    GameObject* o = Widget(name, parent, kCentre, offset, glm::vec2(100.0f));
    AddBurst(o, kBurstLifetime);
    return o;
}

engine::Text* Heading(const std::string& name, GameObject* panel, float y, glm::vec2 size, int fontSize) {
    return Label(name, panel, kTop, glm::vec2(0.0f, y), size, fontSize);
}

engine::Slider* Bar(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                    glm::vec4 fillColor) {
    GameObject* o = Widget(name, parent, anchor, offset, size);
    o->AddComponent<engine::Image>()->color = glm::vec4(0.2f, 0.2f, 0.2f, 1.0f);
    GameObject* area = GameObject::CreateUI("Fill Area", o->transform());
    Stretch(area);
    GameObject* fill = GameObject::CreateUI("Fill", area->transform());
    Stretch(fill);
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->color = fillColor;
    fillImage->raycastTarget = false;
    auto* bar = o->AddComponent<engine::Slider>();
    bar->fillRect = fill->rectTransform();
    bar->interactable = false;  // shows a value, takes no drags
    return bar;
}

engine::Transform* RowColumn(GameObject* panel, float top, float bottom, float rowHeight, int rows, float spacing) {
    GameObject* view = GameObject::CreateUI("scroll", panel->transform());
    engine::RectTransform* rt = view->rectTransform();
    rt->anchorMin = glm::vec2(0.0f);
    rt->anchorMax = glm::vec2(1.0f);
    // With the anchors in the corners, the offsets are insets. A `top` of 300 and a `bottom` of
    // 100 end the view 300 below the panel's top and 100 above its bottom; `top` is passed
    // positive and negated here.
    rt->SetOffsetMin(glm::vec2(40.0f, bottom));
    rt->SetOffsetMax(glm::vec2(-40.0f, -top));
    view->AddComponent<engine::Image>()->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.05f);
    // The mask clips rows to the shape of the image above, so that image is required even though
    // it is not drawn.
    view->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;

    GameObject* content = GameObject::CreateUI("content", view->transform());
    engine::RectTransform* crt = content->rectTransform();
    crt->anchorMin = glm::vec2(0.0f, 1.0f);
    crt->anchorMax = glm::vec2(1.0f, 1.0f);
    // Pinned at the top, the content starts with its first row in view and extends downwards.
    crt->pivot = glm::vec2(0.5f, 1.0f);
    // Fixed once from `rows`: 5 rows of 200 with spacing 20 give 220 * 5 = 1100. Nothing here
    // resizes it, so rows beyond that count would lie outside the scroll range, and `rowHeight`
    // must match the real rows.
    crt->sizeDelta = glm::vec2(0.0f, (rowHeight + spacing) * static_cast<float>(rows));
    crt->anchoredPosition = glm::vec2(0.0f);
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = spacing;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    scroll->content = crt;
    return content->transform();
}

}  // namespace content::panels
