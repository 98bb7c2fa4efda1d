// Rectangles of widgets from anchors, pivot, size and offsets; root canvases and their scale;
// the two views of a widget's place (local position and anchoredPosition); layout groups.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// Rectangles start at their lower-left corner, in screen pixels with y growing upward. The checks
// are non-fatal, so one call reports every side that is off, and a loop over cases carries on
// after a failure; `what` tells which case it was.
void ExpectRect(const Rect& r, float x, float y, float w, float hgt, const std::string& what) {
    EXPECT_NEAR(r.x, x, 1e-3) << what;
    EXPECT_NEAR(r.y, y, 1e-3) << what;
    EXPECT_NEAR(r.width, w, 1e-3) << what;
    EXPECT_NEAR(r.height, hgt, 1e-3) << what;
}

// Harness and driver come from the base fixture. GoogleTest builds a new fixture object for each
// test, so scenes are not shared between the tests below.
class UiLayout : public UiTest {};

struct ScreenCase {
    int w, h;
    float match;
    float scale;
};

TEST_F(UiLayout, RootCanvasCoversTheScreenAtItsScale) {
    // The scale blends the ratios to the 1080 x 2160 reference by powers of match. For 2160 x 2160
    // the width ratio is 2 and the height ratio 1, so match 0.5 gives 2^0.5 * 1^0.5 = 1.41421356,
    // not the plain average 1.5.
    const ScreenCase cases[] = {
        {1080, 2160, 0.0f, 1.0f},  // the reference screen
        {540, 1080, 0.0f, 0.5f},   // half size
        {2160, 2160, 0.0f, 2.0f},  // wider: by width
        {2160, 2160, 1.0f, 1.0f},  // wider: by height
        {2160, 2160, 0.5f, 1.41421356f},
    };
    // The screen size is static state that outlives this test, so it is put back at the end. A
    // fatal ASSERT inside the loop would return early and skip that.
    int oldW = Screen::width, oldH = Screen::height;
    for (const auto& c : cases) {
        Screen::width = c.w;
        Screen::height = c.h;
        GameObject* canvas = MakeCanvas("Canvas");
        canvas->GetComponent<Canvas>()->matchWidthOrHeight = c.match;
        GameObject* full = GameObject::CreateUI("Full", canvas->transform());
        full->rectTransform()->anchorMin = glm::vec2(0.0f);
        full->rectTransform()->anchorMax = glm::vec2(1.0f);
        full->rectTransform()->sizeDelta = glm::vec2(0.0f);
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4) << what;
        // The local rectangle is in canvas units, the screen rectangle in pixels: at 540 x 1080
        // and scale 0.5 the width is 540 / 0.5 = 1080 units but still 540 pixels.
        Rect local = full->rectTransform()->rect();
        EXPECT_NEAR(local.width, c.w / c.scale, 1e-2) << what;
        ExpectRect(full->rectTransform()->screenRect(), 0, 0, static_cast<float>(c.w), static_cast<float>(c.h), what);
        // A frame runs after each Destroy, before the next case changes the screen and builds its
        // own canvas.
        Destroy(canvas);
        h.Step();
    }
    Screen::width = oldW;
    Screen::height = oldH;
}

// Worked example, "centred, moved": the anchor is the parent's middle, (100 + 200, 300 + 100) =
// (300, 400). Adding the position (10, -20) puts the pivot at (310, 380), and taking off half of
// 100 x 50 gives the corner (260, 355). Where the anchors span the parent, sizeDelta is added to
// the parent's size: -20 turns 400 x 200 into 380 x 180.
struct RectCase {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // screen rectangle inside a 400 x 200 parent whose lower-left is at (100, 300)
};

TEST_F(UiLayout, WidgetRectangleFollowsAnchorsPivotSizeAndPosition) {
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 375, 100, 50}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}, {260, 355, 100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 400, 200}},
        {"stretched, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {110, 310, 380, 180}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {80, 40}, {5, -5}, {105, 455, 80, 40}},
        {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {80, 40}, {0, 0}, {420, 300, 80, 40}},
        {"full width strip at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {100, 470, 400, 30}},
    };
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* parent = GameObject::CreateUI("Parent", canvas->transform());
    auto* prt = parent->rectTransform();
    prt->anchorMin = prt->anchorMax = glm::vec2(0.0f);
    prt->pivot = glm::vec2(0.0f);  // the children must not depend on where the parent's pivot is
    prt->sizeDelta = {400, 200};
    // With anchors and pivot at zero, this is directly the parent's lower-left corner on the
    // screen. The expected rectangles in the table depend on it and on the 400 x 200 size.
    prt->anchoredPosition = {100, 300};
    for (const auto& c : cases) {
        GameObject* o = GameObject::CreateUI(c.what, parent->transform());
        auto* rt = o->rectTransform();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->anchoredPosition = c.anchoredPosition;
        ExpectRect(rt->screenRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.what);
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, c.expected.center())) << c.what;
        // The probe point lies one pixel past the upper-right corner on both axes. Whether a point
        // exactly on the edge counts as inside is not checked.
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, c.expected.max() + glm::vec2(1.0f))) << c.what;
    }
}

TEST_F(UiLayout, LocalPositionAndAnchoredPositionStayInLine) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* box = MakeBox("Box", canvas, {200, 300}, {100, 100});
    auto* rt = box->rectTransform();
    ExpectRect(rt->screenRect(), 150, 250, 100, 100, "placed by anchoredPosition");

    // Code that moves the local position (as tweens do) moves the anchored position with it.
    rt->localPosition += glm::vec3(0.0f, 100.0f, 0.0f);
    // anchoredPosition is a plain field, so the test runs a frame before reading it and expects it
    // to have followed the local position: 300 + 100 = 400.
    h.Step();
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(200, 400));
    ExpectRect(rt->screenRect(), 150, 350, 100, 100, "moved by local position");

    // SetAnchoredPosition moves the local position at once.
    glm::vec3 before = rt->position();
    // No frame runs between this call and the check. The widget's pivot goes from x 200 to 500,
    // which at canvas scale 1 is 300 in world units.
    rt->SetAnchoredPosition({500, 400});
    EXPECT_NEAR(rt->position().x - before.x, 300.0f, 1e-3);

    // A widget pinned to its parent's right edge stays there when the parent grows.
    GameObject* panel = MakeBox("Panel", canvas, {540, 1080}, {400, 400});
    GameObject* pin = GameObject::CreateUI("Pin", panel->transform());
    auto* prt = pin->rectTransform();
    // Anchor and pivot both sit at the middle of a right edge, so a zero position makes the two
    // edges touch. The panel spans x 340 to 740, which puts the pin at 740 - 50 = 690; at width
    // 600 the panel's edge is at 840 and the pin at 790.
    prt->anchorMin = prt->anchorMax = {1.0f, 0.5f};
    prt->pivot = {1.0f, 0.5f};
    prt->sizeDelta = {50, 50};
    ExpectRect(prt->screenRect(), 690, 1055, 50, 50, "pinned right");
    panel->rectTransform()->sizeDelta = {600, 400};
    h.Step();
    ExpectRect(prt->screenRect(), 790, 1055, 50, 50, "pinned right after the parent grew");

    // Moving to another parent keeping the world place keeps the screen rectangle.
    GameObject* other = MakeBox("Other", canvas, {100, 100}, {10, 10});
    pin->transform()->SetParent(other->transform(), true);
    ExpectRect(prt->screenRect(), 790, 1055, 50, 50, "re-parented, world place kept");
    // Without keeping it, the anchored placement is kept against the new parent.
    pin->transform()->SetParent(panel->transform(), false);
    // Taken while the pin hangs under the panel, as the reference for the move to the other
    // parent. That move has to leave this value exactly equal, even though the pin lands elsewhere
    // on the screen.
    glm::vec2 anchored = prt->anchoredPosition;
    pin->transform()->SetParent(other->transform(), false);
    h.Step();
    EXPECT_EQ(prt->anchoredPosition, anchored);
    // The new parent is 10 wide around x 100, so its right edge is at 105; less the pin's width of
    // 50 that leaves 55. Vertically, 100 less half of 50 is 75.
    ExpectRect(prt->screenRect(), 55 + anchored.x, 75 + anchored.y, 50, 50, "re-parented, anchored place kept");
}

TEST_F(UiLayout, ZeroOffsetsStretchAPanelOverItsParent) {
    // How panels are placed on a layer: local position zero, then both offsets zero.
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* layer = MakeBox("Mid", canvas, {540, 1080}, {1080, 2160});
    GameObject* panel = GameObject::CreateUI("Panel");
    auto* rt = panel->rectTransform();
    rt->anchorMin = glm::vec2(0.0f);
    rt->anchorMax = glm::vec2(1.0f);
    // Size and position start away from zero, so the zeros checked below can only come from the
    // calls that follow.
    rt->sizeDelta = {-300, 123};
    rt->anchoredPosition = {77, 9};
    panel->transform()->SetParent(layer->transform(), false);
    panel->transform()->localPosition = glm::vec3(0.0f);
    // Offsets measure from the anchors to the widget's matching corners. With the anchors on the
    // parent's corners, two zero offsets mean zero sizeDelta and zero anchoredPosition, whatever
    // was there before.
    rt->SetOffsetMin(glm::vec2(0.0f));
    rt->SetOffsetMax(glm::vec2(0.0f));
    EXPECT_EQ(rt->sizeDelta, glm::vec2(0.0f));
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(0.0f));
    ExpectRect(rt->screenRect(), 0, 0, 1080, 2160, "panel on its layer");
    EXPECT_EQ(rt->offsetMin(), glm::vec2(0.0f));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(0.0f));
}

TEST_F(UiLayout, PanelFieldsWrittenTogetherFillALayerWithAnyPivot) {
    // Placement by plain fields in one go (local position, then offsets as size and position).
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* layer = MakeBox("System", canvas, {540, 1080}, {1080, 2160});
    // The pivot moves to the corner and the position follows it to zero, so the layer still covers
    // the screen. Its local origin, though, is now the lower-left corner instead of the middle.
    layer->rectTransform()->pivot = {0.0f, 0.0f};
    layer->rectTransform()->anchoredPosition = {0.0f, 0.0f};
    h.Step();
    GameObject* panel = GameObject::CreateUI("Panel");
    panel->rectTransform()->anchorMin = glm::vec2(0.0f);
    panel->rectTransform()->anchorMax = glm::vec2(1.0f);
    panel->rectTransform()->anchoredPosition = {33, 44};
    panel->rectTransform()->sizeDelta = {-10, -10};
    panel->rectTransform()->screenRect();  // laid out once, at the top of the scene
    panel->transform()->SetParent(layer->transform(), false);
    panel->transform()->localPosition = glm::vec3(0.0f);
    panel->transform()->localScale = glm::vec3(1.0f);
    panel->rectTransform()->sizeDelta = glm::vec2(0.0f);
    // This write has to win over the zero local position set above. Measured from the layer's
    // corner, local zero would put the panel's centre at (0, 0) and its rectangle at (-540,
    // -1080); anchored zero puts the centre at (540, 1080).
    panel->rectTransform()->anchoredPosition = glm::vec2(0.0f);
    ExpectRect(panel->rectTransform()->screenRect(), 0, 0, 1080, 2160, "panel on a layer pivoted at its corner");
}

TEST_F(UiLayout, CopyLaidOverAWidgetLandsOnIt) {
    // A guide builds a copy of a button and lays it over the real one in the same frame, by the
    // real one's world position seen from the copy's parent.
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeBox("Panel", canvas, {300, 700}, {500, 500});
    GameObject* real = MakeBox("Upgrade", panel, {400, 100}, {120, 60});
    GameObject* guide = MakeCanvas("Guide", 10);
    GameObject* frame = MakeBox("Frame", guide, {700, 1500}, {300, 300});
    GameObject* copy = MakeBox("Copy", frame, {20, 20}, {120, 60});  // where the template put it
    // This is the pivot's place, here the centre (450, 550). The copy lands exactly on the button
    // because both have the same pivot and size.
    glm::vec3 world = real->transform()->position();
    copy->transform()->localPosition = frame->transform()->InverseTransformPoint(world);
    ExpectRect(copy->rectTransform()->screenRect(), 50 + 400 - 60, 450 + 100 - 30, 120, 60, "copy over the button");
    // The frame gives layout a chance to run again. If the anchored position had not followed the
    // local one, the copy would fall back to its old place at (20, 20).
    h.Step();
    ExpectRect(copy->rectTransform()->screenRect(), 390, 520, 120, 60, "and it stays there");
    // The copy as the guide's frame sees it (a hole cut over it is measured this way).
    Rect rel = RectTransformUtility::CalculateRelativeRectTransformBounds(frame->rectTransform(), copy->rectTransform());
    // The frame's pivot is its centre at (700, 1500), so the copy's lower-left corner comes out at
    // (-310, -980).
    ExpectRect(rel, 390 - 700, 520 - 1500, 120, 60, "relative to the frame's pivot");
}

TEST_F(UiLayout, VerticalListGrowsWithItsRows) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* list = MakeBox("List", canvas, {540, 1080}, {300, 10});
    auto* rt = list->rectTransform();
    // Changing the pivot leaves anchoredPosition at (540, 1080), which now names the top edge
    // instead of the centre. The top is therefore read only after this.
    rt->pivot = {0.5f, 1.0f};  // grows downward from its top edge
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // The expected values show the last two numbers as top and bottom: the first row starts 20
    // below the top edge, and 5 is left under the last row.
    group->padding = {10, 10, 20, 5};
    group->spacing = 4;
    group->childAlignment = TextAnchor::UpperCenter;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    float top = rt->screenRect().yMax();
    auto addRow = [&](float height) {
        GameObject* row = GameObject::CreateUI("Row", list->transform());
        row->rectTransform()->sizeDelta = {200, height};
        return row;
    };
    GameObject* a = addRow(50);
    GameObject* b = addRow(30);
    // The inactive row and the one marked ignoreLayout must add neither height nor spacing. Their
    // 999 would show at once in the expected 20 + 50 + 4 + 30 + 5 = 109.
    GameObject* hidden = addRow(999);
    hidden->SetActive(false);
    GameObject* ignored = addRow(999);
    ignored->AddComponent<LayoutElement>()->ignoreLayout = true;

    // The rebuild happens inside this call, so the sizes can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    EXPECT_FLOAT_EQ(rt->rect().height, 20 + 50 + 4 + 30 + 5);
    EXPECT_NEAR(rt->screenRect().yMax(), top, 1e-3) << "the list keeps its top edge";
    ExpectRect(a->rectTransform()->screenRect(), 440, top - 70, 200, 50, "first row");
    ExpectRect(b->rectTransform()->screenRect(), 440, top - 104, 200, 30, "second row");

    // A row added later is laid out by the next frame without being asked.
    addRow(10);
    h.Step();
    // The new row adds its own 10 and one more gap of 4, taking the height from 109 to 123.
    EXPECT_FLOAT_EQ(rt->rect().height, 20 + 50 + 4 + 30 + 4 + 10 + 5);
}

TEST_F(UiLayout, HorizontalGroupCanControlAndExpandChildren) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* row = MakeBox("Row", canvas, {540, 1080}, {300, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = group->childForceExpandHeight = true;
    group->spacing = 10;
    GameObject* a = GameObject::CreateUI("A", row->transform());
    a->AddComponent<LayoutElement>()->preferredWidth = 50;
    GameObject* b = GameObject::CreateUI("B", row->transform());
    b->AddComponent<LayoutElement>()->preferredWidth = 100;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());
    // 300 - 10 spacing - 150 preferred = 140 shared: 70 each.
    ExpectRect(a->rectTransform()->screenRect(), 390, 1030, 120, 100, "A");
    // B starts after A and the gap, 390 + 120 + 10 = 520, and its 100 + 70 = 170 ends at 690, the
    // row's right edge.
    ExpectRect(b->rectTransform()->screenRect(), 520, 1030, 170, 100, "B");
}

TEST_F(UiLayout, GridFillsRowsFromTheStartCorner) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* grid = MakeBox("Grid", canvas, {540, 1080}, {330, 500});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(GameObject::CreateUI("Cell", grid->transform()));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());
    // Half of the 330 x 500 grid is taken from its centre to get the upper-left corner, from which
    // the cells are filled.
    float left = 540 - 165, top = 1080 + 250;
    ExpectRect(cells[0]->rectTransform()->screenRect(), left, top - 50, 100, 50, "cell 0");
    ExpectRect(cells[2]->rectTransform()->screenRect(), left + 220, top - 50, 100, 50, "cell 2");
    // With three columns, cell 4 is the second cell of the second row: one step of 100 + 10 to the
    // right, and its bottom 50 + 5 + 50 = 105 below the top.
    ExpectRect(cells[4]->rectTransform()->screenRect(), left + 110, top - 105, 100, 50, "cell 4");
    // The preferred size comes from the cells and not from the 330 x 500 rectangle: 3 * 100 + 2 *
    // 10 = 320 wide, and five cells need two rows, 2 * 50 + 5 = 105 high.
    EXPECT_EQ(g->CalculatePreferredSize(), glm::vec2(320, 105));
}

}  // namespace
