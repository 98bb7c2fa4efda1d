#pragma once
// A horizontal scroll view in pages: at its start it sizes `content` for its pages and notes
// each page's scroll position; a drag that ends snaps smoothly to the nearest page (pushed on
// by `sensitivity` in the direction of the drag); pageTo jumps to a page. The toggle of the
// page shown (a child of `toggleList`) is switched on.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

class PageView : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    engine::Ref<engine::ScrollRect> rect;
    float targethorizontal = 0.0f;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = -1;
    std::function<void(int)> OnPageChanged;
    std::function<void()> OnPageInited;
    engine::Ref<engine::RectTransform> content;  // scene
    bool stopMove = true;
    float smooting = 10.0f;
    float sensitivity = 0.0f;  // scene
    float startTime = 0.0f;
    float startDragHorizontal = 0.0f;
    engine::Ref<engine::Transform> toggleList;  // scene: one toggle per page, in page order

    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void pageTo(int index);

private:
    void SetPageIndex(int index);
    void SetToggle(int index);
};
