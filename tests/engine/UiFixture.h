#pragma once
// Small builders and probes for the UI tests: canvases covering the 1080 x 2160 screen, widgets
// placed by their centre in screen pixels, and a component that writes down the UI events it
// hears.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tests/support/Harness.h"
#include "tests/support/UiDriver.h"

namespace uitest {

using engine::GameObject;
using engine::PointerEventData;

inline GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true) {
    GameObject* o = GameObject::CreateUI(name);
    o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    if (raycaster) o->AddComponent<engine::GraphicRaycaster>();
    return o;
}

// A widget whose centre sits at `center` (screen pixels on a root canvas at scale 1).
inline GameObject* MakeBox(const std::string& name, GameObject* parent, glm::vec2 center, glm::vec2 size) {
    GameObject* o = GameObject::CreateUI(name, parent->transform());
    auto* rt = o->rectTransform();
    rt->anchorMin = rt->anchorMax = glm::vec2(0.0f);
    rt->sizeDelta = size;
    rt->anchoredPosition = center;
    return o;
}

inline GameObject* MakeImage(const std::string& name, GameObject* parent, glm::vec2 center, glm::vec2 size) {
    GameObject* o = MakeBox(name, parent, center, size);
    o->AddComponent<engine::Image>();
    return o;
}

inline engine::Button* MakeButton(const std::string& name, GameObject* parent, glm::vec2 center, glm::vec2 size,
                                  int* clicks = nullptr) {
    GameObject* o = MakeImage(name, parent, center, size);
    auto* b = o->AddComponent<engine::Button>();
    b->targetGraphic = o->GetComponent<engine::Image>();
    if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
}

// Writes "tag:event" into a shared log for every pointer event it hears.
class Probe : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IPointerEnterHandler,
              public engine::IPointerExitHandler {
public:
    Probe(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }

protected:
    void Note(const char* what) { log_->push_back(tag_ + ":" + what); }

private:
    std::vector<std::string>* log_;
    std::string tag_;
};

// A probe that also takes drags.
class DragProbe : public Probe,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    using Probe::Probe;
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// Only click and down, for objects that should take nothing else.
class ClickProbe : public engine::Component, public engine::IPointerClickHandler {
public:
    explicit ClickProbe(int* clicks) : clicks_(clicks) {}
    void OnPointerClick(PointerEventData&) override { ++*clicks_; }

private:
    int* clicks_;
};

class UiTest : public ::testing::Test {
protected:
    static HarnessOptions Options() {
        HarnessOptions o;
        o.registerContent = false;
        return o;
    }
    Harness h{Options()};
    UiDriver ui{h};
};

}  // namespace uitest
