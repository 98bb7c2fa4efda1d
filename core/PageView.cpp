/*
 * Turns free scrolling into page steps by comparing normalized scroll positions with `posList`,
 * which Start fills. A finished drag picks a page, sets it as the target and clears `stopMove`,
 * and Update then eases the view there until it sets the flag again. pageTo writes the position
 * directly and leaves the easing off. Both routes report the page through SetPageIndex and
 * SetToggle.
 */
#include "core/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

void PageView::Start() {
    rect = GetComponent<engine::ScrollRect>();
    engine::RectTransform* own = gameObject()->rectTransform();
    engine::RectTransform* c = content.get();
    if (own && c) {
        // Pages are the view's width less 320, 80 apart, with 160 of margin at each end.
        const engine::Rect view = own->rect();
        const float w = view.width;
        const int n = c->childCount();
        const float nf = static_cast<float>(n);
        // A view 1000 wide with 3 pages gives 680 * 3 + 320 + 160 = 2520.
        c->sizeDelta = glm::vec2((w - 320.0f) * nf + 320.0f + 80.0f * (nf - 1.0f), view.height);
        const float contentWidth = c->rect().width;
        posList.clear();
        for (int i = 0; i < n; ++i)
            posList.push_back(static_cast<float>(i) * (w - 220.0f) / (contentWidth - (w - 80.0f)));
    }
    // Called after the positions are stored, so a handler can already use pageTo.
    if (OnPageInited) OnPageInited();
}

void PageView::Update() {
    if (isDrag || stopMove) return;
    engine::ScrollRect* scroll = rect.get();
    if (!scroll) return;
    startTime += engine::Time::deltaTime();
    // With smooting at 10, t reaches 1 after 0.1 seconds. Each step starts from the current
    // position, not from where the snap began, so the last one, clamped to 1, lands exactly on the
    // target.
    const float t = startTime * smooting;
    const float from = scroll->horizontalNormalizedPosition();
    scroll->SetHorizontalNormalizedPosition(from + (targethorizontal - from) * std::clamp(t, 0.0f, 1.0f));
    if (t >= 1.0f) stopMove = true;
}

void PageView::OnBeginDrag(engine::PointerEventData&) {
    isDrag = true;
    if (engine::ScrollRect* scroll = rect.get()) startDragHorizontal = scroll->horizontalNormalizedPosition();
}

void PageView::OnEndDrag(engine::PointerEventData&) {
    isDrag = false;
    engine::ScrollRect* scroll = rect.get();
    if (!scroll || posList.empty()) return;
    float posX = scroll->horizontalNormalizedPosition();
    // Extends the drag by a share of its own length: from 0.2 to 0.3 with sensitivity 0.5 counts
    // as 0.35.
    posX += (posX - startDragHorizontal) * sensitivity;
    posX = std::clamp(posX, 0.0f, 1.0f);
    int index = 0;
    float offset = std::abs(posList[0] - posX);
    for (int i = 1; i < static_cast<int>(posList.size()); ++i) {
        const float d = std::abs(posList[static_cast<size_t>(i)] - posX);
        // Strictly less, so a position midway between two pages goes to the earlier one.
        if (d < offset) {
            index = i;
            offset = d;
        }
    }
    SetPageIndex(index);
    SetToggle(index);
    targethorizontal = posList[static_cast<size_t>(index)];
    startTime = 0.0f;
    stopMove = false;
    // The snap moves the view from here on; the scroll's own glide would pull it off the page.
    scroll->StopMovement();
}

void PageView::pageTo(int index) {
    // Before Start has filled the list every index is out of range, and the call does nothing.
    if (index < 0 || index >= static_cast<int>(posList.size())) return;
    if (engine::ScrollRect* scroll = rect.get())
        scroll->SetHorizontalNormalizedPosition(posList[static_cast<size_t>(index)]);
    stopMove = true;  // a snap still under way would pull the view back to its page
    SetPageIndex(index);
    SetToggle(index);
}

void PageView::SetPageIndex(int index) {
    // The index begins at -1, so even page 0 is announced the first time; staying on the same page
    // is silent.
    if (index == currentPageIndex) return;
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

void PageView::SetToggle(int index) {
    engine::Transform* list = toggleList.get();
    if (!list || index >= list->childCount()) return;
    if (auto* toggle = list->GetChild(index)->gameObject()->GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
}
