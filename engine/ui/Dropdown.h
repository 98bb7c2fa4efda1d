#pragma once
// A drop-down: shows the chosen option in its caption; a click (or submit) while interactable
// opens the list of options, a live copy of its template built by listBuilder (and one item per
// option by itemBuilder), drawn over everything else, with a full-screen blocker under it. A
// click on an item chooses it and closes the list; a click on the blocker (anywhere else)
// closes it. Default builders make a plain list below the drop-down, sized like the template
// when one is set, its items' texts set like the caption.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
class Transform;

struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
};

// The parts of one item of an open list.
class DropdownItem : public Component {
public:
    Ref<Text> text;
    Ref<Image> image;
    Ref<Toggle> toggle;
    int index = -1;
};

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct ListParts {
        GameObject* root = nullptr;        // the copy of the template
        RectTransform* content = nullptr;  // where the items go
    };
    using ListBuilder = std::function<ListParts(Dropdown& dropdown, Transform* parent)>;
    using ItemBuilder = std::function<DropdownItem*(Dropdown& dropdown, RectTransform* content, int index)>;

    Ref<RectTransform> templateRect;  // the list's look, kept inactive in the tree
    Ref<Text> captionText;
    Ref<Image> captionImage;
    std::vector<OptionData> options;
    UIEvent<int> onValueChanged;
    ListBuilder listBuilder;
    ItemBuilder itemBuilder;
    float itemHeight = 60.0f;  // of the default items

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.get() != nullptr; }
    GameObject* list() const { return list_.get(); }
    GameObject* blocker() const { return blocker_.get(); }
    // The items of the open list, in option order.
    std::vector<DropdownItem*> items() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void Start() override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    void OnSelectItem(int index, Toggle* toggle);
    ListParts DefaultList(Transform* parent);
    DropdownItem* DefaultItem(RectTransform* content, int index);
    GameObject* MakeBlocker();

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<DropdownItem>> items_;
};

}  // namespace engine
