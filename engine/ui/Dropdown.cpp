/*
 * Keeps a chosen index in step with the caption and runs the life of the pop-up list. Show builds
 * the list, fills one item per option, hooks each item's toggle to OnSelectItem and puts a blocker
 * beneath. A choice goes through Set, which refreshes the caption before telling listeners, and
 * then Hide destroys the list and the blocker. The list reference doubles as the open state, so
 * Show does nothing while it is alive.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {
// The blocker takes the order one below this, which keeps the list clickable above it.
constexpr int kListSortingOrder = 30000;

void Stretch(RectTransform* rt) {
    rt->anchorMin = glm::vec2(0.0f);
    rt->anchorMax = glm::vec2(1.0f);
    rt->sizeDelta = glm::vec2(0.0f);
    rt->anchoredPosition = glm::vec2(0.0f);
}

// Reuses a canvas or raycaster that the object already has, since a custom list builder may have
// added its own.
void DrawOnTop(GameObject* o, int order) {
    Canvas* c = o->GetComponent<Canvas>();
    if (!c) c = o->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = order;
    if (!o->GetComponent<GraphicRaycaster>()) o->AddComponent<GraphicRaycaster>();
}
}  // namespace

void Dropdown::Set(int v, bool notify) {
    int n = static_cast<int>(options.size());
    // Without options the clamp would get an upper bound of -1, below its lower one. With three
    // options, a request for 7 becomes 2.
    if (n == 0) return;
    v = std::clamp(v, 0, n - 1);
    // Choosing the current option again is no change, so listeners are not called.
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    // Index 0 has nothing to show while the options are empty, so filling them can change the
    // caption even though the value stays put.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Set back directly, so clearing the options does not invoke onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = captionText.get()) t->text = o ? o->text : "";
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : nullptr;
        // An option without a picture switches the image off; the next one with a picture switches
        // it on again.
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // An open list would otherwise outlive the control that opened it. Hide does no harm when
    // nothing is open.
    Hide();
}

std::vector<DropdownItem*> Dropdown::items() const {
    std::vector<DropdownItem*> out;
    // Items destroyed since the list was built read as null and are skipped.
    for (const auto& r : items_)
        if (DropdownItem* i = r.get()) out.push_back(i);
    return out;
}

Dropdown::ListParts Dropdown::DefaultList(Transform* parent) {
    GameObject* root = GameObject::CreateUI("Dropdown List", parent);
    RectTransform* rt = root->rectTransform();
    if (RectTransform* t = templateRect.get()) {
        rt->anchorMin = t->anchorMin;
        rt->anchorMax = t->anchorMax;
        rt->pivot = t->pivot;
        rt->sizeDelta = t->sizeDelta;
        rt->anchoredPosition = t->anchoredPosition;
    } else {
        // Just below the drop-down, as wide, as tall as its items.
        rt->anchorMin = glm::vec2(0.0f, 0.0f);
        rt->anchorMax = glm::vec2(1.0f, 0.0f);
        rt->pivot = glm::vec2(0.5f, 1.0f);
        // The top pivot sits on the drop-down's bottom edge, so the list grows downwards: four
        // options at 60 units make it 240 tall.
        rt->sizeDelta = glm::vec2(0.0f, itemHeight * static_cast<float>(options.size()));
        rt->anchoredPosition = glm::vec2(0.0f);
    }
    root->AddComponent<Image>();
    GameObject* content = GameObject::CreateUI("Content", root->transform());
    Stretch(content->rectTransform());
    return {root, content->rectTransform()};
}

DropdownItem* Dropdown::DefaultItem(RectTransform* content, int index) {
    GameObject* o = GameObject::CreateUI("Item", content);
    RectTransform* rt = o->rectTransform();
    rt->anchorMin = glm::vec2(0.0f, 1.0f);
    rt->anchorMax = glm::vec2(1.0f, 1.0f);
    rt->pivot = glm::vec2(0.5f, 1.0f);
    rt->sizeDelta = glm::vec2(0.0f, itemHeight);
    // Rows hang from the top of the content: at a height of 60, index 2 sits at -120.
    rt->anchoredPosition = glm::vec2(0.0f, -itemHeight * static_cast<float>(index));
    auto* bg = o->AddComponent<Image>();
    auto* toggle = o->AddComponent<Toggle>();
    toggle->targetGraphic = bg;
    GameObject* label = GameObject::CreateUI("Item Label", o->transform());
    Stretch(label->rectTransform());
    auto* text = label->AddComponent<Text>();
    // Keeps the label from taking the click meant for the toggle on its parent.
    text->raycastTarget = false;
    // Items read like the caption.
    if (const Text* caption = captionText.get()) {
        text->fontSize = caption->fontSize;
        text->alignment = caption->alignment;
        text->color = caption->color;
    }
    auto* item = o->AddComponent<DropdownItem>();
    item->text = text;
    item->toggle = toggle;
    return item;
}

GameObject* Dropdown::MakeBlocker() {
    Canvas* root = nullptr;
    // The walk does not stop at the first match, so the last one kept is the topmost enabled
    // canvas, and the blocker spans all of it rather than a nested part.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* r = dynamic_cast<RectTransform*>(t); r && r->canvasHere() && r->canvasHere()->enabled()) root = r->canvasHere();
    if (!root) return nullptr;
    GameObject* b = GameObject::CreateUI("Blocker", root->transform());
    Stretch(b->rectTransform());
    DrawOnTop(b, kListSortingOrder - 1);
    auto* img = b->AddComponent<Image>();
    img->color = glm::vec4(0.0f);
    auto* button = b->AddComponent<Button>();
    button->targetGraphic = img;
    // The blocker is not a child of the drop-down, so the listener holds a Ref and checks it in
    // case the drop-down has gone first.
    button->onClick.AddListener([self = Ref<Dropdown>(this)] {
        if (self) self->Hide();
    });
    return b;
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || IsExpanded()) return;
    ListParts parts = listBuilder ? listBuilder(*this, transform()) : DefaultList(transform());
    if (!parts.root) return;
    if (!parts.content) parts.content = parts.root->rectTransform();
    // A list copied from an inactive template would start out inactive as well.
    parts.root->SetActive(true);
    DrawOnTop(parts.root, kListSortingOrder);
    list_ = parts.root;
    items_.clear();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        DropdownItem* item = itemBuilder ? itemBuilder(*this, parts.content, i) : DefaultItem(parts.content, i);
        // A builder may decline an option, so positions in items_ can fall behind option numbers;
        // item->index keeps the real one.
        if (!item) continue;
        const OptionData& o = options[static_cast<size_t>(i)];
        item->index = i;
        item->gameObject()->name = "Item " + std::to_string(i) + ": " + o.text;
        item->gameObject()->SetActive(true);
        if (Text* t = item->text.get()) t->text = o.text;
        if (Image* im = item->image.get()) {
            im->sprite = o.image;
            im->SetEnabled(o.image != nullptr);
        }
        if (Toggle* t = item->toggle.get()) {
            // The initial state is set before the listener is added and without notice, so opening
            // the list never counts as a choice.
            t->SetIsOnWithoutNotify(i == value_);
            t->onValueChanged.AddListener([self = Ref<Dropdown>(this), i, tg = Ref<Toggle>(t)](bool) {
                if (self) self->OnSelectItem(i, tg.get());
            });
        }
        items_.emplace_back(item);
    }
    blocker_ = MakeBlocker();
}

void Dropdown::OnSelectItem(int index, Toggle* toggle) {
    // Clicking the option already chosen turns its toggle off. It is turned back on silently, as a
    // notice would call this method again.
    if (toggle && !toggle->isOn()) toggle->SetIsOnWithoutNotify(true);
    // Listeners of onValueChanged run here, while the list is still open.
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Destroy(l);
    if (GameObject* b = blocker_.get()) Destroy(b);
    // Dropping the references makes IsExpanded false at once, whenever the objects themselves are
    // destroyed.
    list_.reset();
    blocker_.reset();
    items_.clear();
}

}  // namespace engine
