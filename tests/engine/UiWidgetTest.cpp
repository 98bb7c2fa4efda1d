// The widgets a player works, driven through the real input: toggles and their groups, sliders
// dragged to a value, drop-down lists opened, chosen from and closed, scroll views dragged and
// placed by normalised position; and the plain state of texts and images.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// Adds nothing to the fixture; it gives the tests below their suite name.
class UiWidgets : public UiTest {};

// Both a widget's centre and the start of the scroll drags, so a drag is written as an offset from
// it.
const glm::vec2 kMid{540, 1080};

// Builds a box with its mark as a child and records each change of value in order. The listener
// keeps the pointer, so the vector must outlive the toggle's last change; null means nothing is
// recorded.
Toggle* MakeToggle(const std::string& name, GameObject* parent, glm::vec2 center, std::vector<bool>* changes) {
    GameObject* o = MakeImage(name, parent, center, {100, 100});
    auto* t = o->AddComponent<Toggle>();
    GameObject* mark = MakeImage("Checkmark", o, {50, 50}, {60, 60});
    // The mark covers the middle 60 of the box's 100 pixels, just where a click on the toggle
    // lands, so it must not be a pointer target itself.
    mark->GetComponent<Image>()->raycastTarget = false;
    t->graphic = mark->GetComponent<Image>();
    if (changes) t->onValueChanged.AddListener([changes](bool on) { changes->push_back(on); });
    return t;
}

TEST_F(UiWidgets, ToggleFlipsOnClickAndShowsItsMark) {
    GameObject* canvas = MakeCanvas("Canvas");
    std::vector<bool> changes;
    Toggle* t = MakeToggle("Sound", canvas, kMid, &changes);
    h.Step();
    // The mark is hidden through its alpha, not by deactivating its object, so the graphic can be
    // read in both states.
    EXPECT_EQ(t->graphic->rendererAlpha, 0.0f);
    ui.Click("Canvas/Sound");
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(t->graphic->rendererAlpha, 1.0f);
    ui.Click("Canvas/Sound");
    EXPECT_FALSE(t->isOn());
    // Turns the toggle on without telling the listener. The list at the end therefore holds just
    // the two clicks, true then false, and the click on the disabled toggle adds nothing either.
    t->SetIsOnWithoutNotify(true);
    t->interactable = false;
    ui.Click("Canvas/Sound");
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// The group acts on both toggles: turning one on turns the other off, and the one switched off
// tells its own listeners too.
TEST_F(UiWidgets, ToggleGroupKeepsOneOn) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<bool> a, b;
    Toggle* ta = MakeToggle("A", canvas, {300, 1000}, &a);
    Toggle* tb = MakeToggle("B", canvas, {700, 1000}, &b);
    ta->SetGroup(group);
    tb->SetGroup(group);
    ta->SetIsOn(true);
    // One click changes both toggles: B goes on, and the group puts A off. That is where the false
    // in A's list comes from, as A itself is never clicked.
    ui.Click("Canvas/B");
    EXPECT_FALSE(ta->isOn());
    EXPECT_TRUE(tb->isOn());
    // The group refuses to let its last toggle go off, and the refused click raises no event, so
    // B's list still holds the single true.
    ui.Click("Canvas/B");
    EXPECT_TRUE(tb->isOn()) << "the one that is on stays on";
    EXPECT_EQ(a, (std::vector<bool>{true, false}));
    EXPECT_EQ(b, (std::vector<bool>{true}));
    // With this set, the same click that was refused above leaves the group with none on.
    group->allowSwitchOff = true;
    ui.Click("Canvas/B");
    EXPECT_FALSE(group->AnyTogglesOn());
}

Slider* MakeSlider(GameObject* canvas) {
    // The usual build: a background, a fill area with its fill, a handle area with its handle.
    GameObject* o = MakeImage("Slider", canvas, kMid, {500, 40});
    auto* s = o->AddComponent<Slider>();
    GameObject* fillArea = MakeBox("Fill Area", o, {250, 20}, {500, 40});
    GameObject* fill = MakeImage("Fill", fillArea, {0, 0}, {0, 0});
    // With no size of its own the fill spans exactly the gap between its anchors, so moving
    // anchorMax.x alone sets its length: 0.7 of the 500-wide area is 350 pixels.
    fill->rectTransform()->sizeDelta = glm::vec2(0.0f);
    GameObject* handleArea = MakeBox("Handle Slide Area", o, {250, 20}, {500, 40});
    GameObject* handle = MakeImage("Handle", handleArea, {0, 0}, {30, 60});
    // Puts the handle right on its anchor, so that the anchor's x alone places it along the slide
    // area.
    handle->rectTransform()->anchoredPosition = glm::vec2(0.0f);
    s->fillRect = fill->rectTransform();
    s->handleRect = handle->rectTransform();
    s->targetGraphic = handle->GetComponent<Image>();
    return s;
}

TEST_F(UiWidgets, SliderFollowsAPressAndADrag) {
    GameObject* canvas = MakeCanvas("Canvas");
    Slider* s = MakeSlider(canvas);
    s->SetMaxValue(10);
    // With whole numbers on a range of 0 to 10 each step is a tenth of the track, so 7 is expected
    // at exactly 0.7 of it.
    s->SetWholeNumbers(true);
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    h.Step();

    ASSERT_TRUE(ui.DragSliderTo("Canvas/Slider", 7));
    EXPECT_EQ(s->value(), 7.0f);
    EXPECT_NEAR(s->normalizedValue(), 0.7f, 1e-6);
    EXPECT_FLOAT_EQ(s->fillRect->anchorMax.x, 0.7f) << "the fill shows the value";
    EXPECT_FLOAT_EQ(s->handleRect->anchorMin.x, 0.7f);
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 7.0f);
    // The drag passes through values on its way to 7; each one reported must already be rounded,
    // not just the last.
    for (float v : values) EXPECT_EQ(v, std::round(v)) << "whole numbers only";

    // A press beside the handle jumps there at once (no drag threshold).
    ui.TapAt(s->ScreenPointForValue(2));
    EXPECT_EQ(s->value(), 2.0f);
    // Past the end is the end.
    ui.Drag(s->ScreenPointForValue(2), s->ScreenPointForValue(2) + glm::vec2(2000, 0), 3);
    EXPECT_EQ(s->value(), 10.0f);

    // Not interactable: the player cannot move it; code still can.
    s->interactable = false;
    // The result is left unchecked on purpose of the case: the value is expected to stay at 10,
    // and the next line checks that.
    ui.DragSliderTo("Canvas/Slider", 1);
    EXPECT_EQ(s->value(), 10.0f);
    // Values set by code are rounded as well: 3.4 becomes 3.
    s->SetValue(3.4f);
    EXPECT_EQ(s->value(), 3.0f);
    // Narrowing the range clamps the value and tells the listeners.
    values.clear();
    // The value is 3 at this point, above the new maximum of 2, so it drops to 2 and raises one
    // event.
    s->SetMaxValue(2);
    EXPECT_EQ(s->value(), 2.0f);
    EXPECT_EQ(values, (std::vector<float>{2.0f}));
}

// Builds a dropdown of three options whose caption doubles as the model for the items' look. A
// null vector means no listener; otherwise the vector must outlive the dropdown's last change.
Dropdown* MakeDropdown(GameObject* canvas, std::vector<int>* chosen) {
    GameObject* o = MakeImage("Language", canvas, {540, 1500}, {400, 80});
    auto* d = o->AddComponent<Dropdown>();
    GameObject* label = MakeBox("Label", o, {200, 40}, {400, 80});
    auto* text = label->AddComponent<Text>();
    // The label covers the whole 400 by 80 box, so without this it would be the label that a tap
    // hits, not the dropdown's image.
    text->raycastTarget = false;
    // Size and alignment are set here because the open list's items are expected to take them over
    // from the caption.
    text->fontSize = 36;
    text->alignment = TextAnchor::MiddleLeft;
    d->captionText = text;
    d->AddOptions({"English", "简体中文", "繁體中文"});
    if (chosen) d->onValueChanged.AddListener([chosen](int v) { chosen->push_back(v); });
    return d;
}

TEST_F(UiWidgets, DropdownOpensChoosesAndCloses) {
    GameObject* canvas = MakeCanvas("Canvas");
    // Counts clicks that get through to the button behind. It has to stay 0 to the end of the
    // test, as the list or the blocker should take those taps.
    int under = 0;
    MakeButton("Behind", canvas, {540, 1300}, {1080, 200}, &under);  // under the open list
    std::vector<int> chosen;
    Dropdown* d = MakeDropdown(canvas, &chosen);
    h.Step();
    EXPECT_EQ(UiDriver::TextOf("Canvas/Language"), "English");

    ui.Click("Canvas/Language");
    ASSERT_TRUE(d->IsExpanded());
    GameObject* list = UiDriver::Find("Canvas/Language/Dropdown List");
    ASSERT_NE(list, nullptr);
    std::vector<DropdownItem*> items = d->items();
    ASSERT_EQ(items.size(), 3u);
    // An item's object is named from its index and its option's text; the click by path further
    // down relies on this form.
    EXPECT_EQ(items[1]->gameObject()->name, "Item 1: 简体中文");
    EXPECT_EQ(items[1]->text->text, "简体中文");
    EXPECT_EQ(items[1]->text->fontSize, 36) << "items read like the caption";
    EXPECT_EQ(items[1]->text->alignment, TextAnchor::MiddleLeft);
    EXPECT_TRUE(items[0]->toggle->isOn()) << "the chosen option is marked";
    // While the list is open a blocker object sits directly under the canvas, not under the
    // dropdown; it goes away together with the list.
    EXPECT_NE(UiDriver::Find("Canvas/Blocker"), nullptr);

    // The list is drawn over the button behind it, and the tap picks the item.
    ASSERT_TRUE(ui.Click(items[1]->gameObject()));
    EXPECT_EQ(d->value(), 1);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(under, 0);
    EXPECT_EQ(UiDriver::Find("Canvas/Language/Dropdown List"), nullptr) << "destroyed at the end of the frame";
    EXPECT_EQ(UiDriver::Find("Canvas/Blocker"), nullptr);
    EXPECT_EQ(UiDriver::TextOf("Canvas/Language"), "简体中文");

    // A tap anywhere else closes it without a choice, and goes no further.
    ui.Click("Canvas/Language");
    ASSERT_TRUE(d->IsExpanded());
    ui.TapAt({100, 100});
    EXPECT_FALSE(d->IsExpanded());
    ui.Click("Canvas/Language");
    ui.Click("Canvas/Language/Dropdown List/Content/Item 1: 简体中文");
    // The second pick of option 1 leaves the value as it was, so the list still holds the single
    // entry from the first pick.
    EXPECT_EQ(chosen, (std::vector<int>{1})) << "choosing the same option again is no change";
    EXPECT_EQ(under, 0);

    // Three options give indices 0 to 2, so 99 becomes 2.
    d->SetValue(99);
    EXPECT_EQ(d->value(), 2) << "clamped to the options";
    d->interactable = false;
    ui.Click("Canvas/Language");
    EXPECT_FALSE(d->IsExpanded());
}

// Replaces both building steps. The dropdown still decides when to build, asks for one row per
// option, fills in the texts and handles the choice.
TEST_F(UiWidgets, DropdownBuildsItsListWithTheGivenBuilders) {
    GameObject* canvas = MakeCanvas("Canvas");
    Dropdown* d = MakeDropdown(canvas, nullptr);
    int lists = 0;
    // Returns the list's root and the transform the rows go under; here one object serves as both,
    // as this list does not scroll.
    d->listBuilder = [&](Dropdown&, Transform* parent) {
        ++lists;
        GameObject* root = MakeImage("Template", parent->gameObject(), {200, -200}, {400, 300});
        return Dropdown::ListParts{root, root->rectTransform()};
    };
    d->itemBuilder = [](Dropdown& dd, RectTransform* content, int i) {
        // Rows are 100 tall and centred at 250, 150 and 50 for indices 0, 1 and 2, which fills the
        // 300-tall list without overlap, so a click on a row's centre meets that row alone.
        GameObject* o = MakeImage("Row", content->gameObject(), {200, 250.0f - 100.0f * static_cast<float>(i)}, {400, 100});
        // The item component is how the dropdown reaches a row's toggle and text, so the builder
        // has to set both. The text is left empty here, yet the test finds the option's text in
        // it.
        auto* item = o->AddComponent<DropdownItem>();
        item->toggle = o->AddComponent<Toggle>();
        item->text = MakeBox("Caption", o, {200, 50}, {400, 100})->AddComponent<Text>();
        return item;
    };
    d->Show();
    d->Show();  // already open: nothing more
    EXPECT_EQ(lists, 1);
    ASSERT_EQ(d->items().size(), 3u);
    EXPECT_EQ(d->items()[2]->text->text, "繁體中文");
    ui.Click(d->items()[2]->gameObject());
    EXPECT_EQ(d->value(), 2);
}

// Pointers into the canvas tree, owned by neither this struct nor the test; returned as a pair for
// structured bindings.
struct Scroller {
    ScrollRect* scroll;
    RectTransform* content;
};

// A 400-wide view over content three times as wide, starting at its left edge.
Scroller MakeScroller(GameObject* canvas) {
    GameObject* view = MakeImage("View", canvas, kMid, {400, 300});
    auto* s = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::CreateUI("Content", view->transform());
    auto* rt = content->rectTransform();
    // Equal x anchors leave the width to sizeDelta, 1200, while the y anchors stretch the height
    // to the view's 300. With the pivot at the left edge, anchoredPosition.x is that edge's
    // offset: 0 at the start and 400 - 1200 = -800 at the far end.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 1};
    rt->pivot = {0, 0.5f};
    rt->sizeDelta = {1200, 0};
    s->content = rt;
    s->vertical = false;
    return {s, rt};
}

TEST_F(UiWidgets, ScrollViewTakesNormalisedPositions) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto [s, content] = MakeScroller(canvas);
    std::vector<glm::vec2> changes;
    s->onValueChanged.AddListener([&](glm::vec2 v) { changes.push_back(v); });
    h.Step();
    EXPECT_NEAR(s->horizontalNormalizedPosition(), 0.0f, 1e-5);
    s->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->anchoredPosition.x, -800.0f, 1e-3);
    // A quarter of the 800 pixels of travel: 0.25 * 800 = 200, negative because the content moves
    // left to show what lies to the right.
    s->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition.x, -200.0f, 1e-3);
    EXPECT_NEAR(s->normalizedPosition().x, 0.25f, 1e-5);
    EXPECT_TRUE(changes.empty()) << "told in the late step";
    h.Step();
    // Two positions were set since the last step but the listener hears once, with the latest,
    // 0.25.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].x, 0.25f, 1e-5);
    h.Step();
    EXPECT_EQ(changes.size(), 1u) << "not told while it stays";
}

TEST_F(UiWidgets, ScrollViewFollowsADragAndSpringsBackInside) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto [s, content] = MakeScroller(canvas);
    // Without inertia the content stays where the finger left it, so the position after the drag
    // can be checked exactly.
    s->inertia = false;
    std::vector<std::string> log;
    s->gameObject()->AddComponent<DragProbe>(&log, "view");  // as a paged view listens beside it
    int clicks = 0;
    // The button lies at the middle of the view while the content is at its start, so the drag
    // from kMid begins on it.
    MakeButton("Page", content->gameObject(), {200, 150}, {300, 200}, &clicks);
    h.Step();

    // The content follows the finger from where the drag started: the first move of 20 pixels
    // passed the threshold.
    ui.Drag(kMid, kMid - glm::vec2(200, 0), 10);
    // Ten moves of 20 pixels, less the first, give 180; 180 of 800 is 0.225.
    EXPECT_NEAR(content->anchoredPosition.x, -180.0f, 1e-3);
    EXPECT_NEAR(s->horizontalNormalizedPosition(), 0.225f, 1e-5);
    EXPECT_EQ(clicks, 0) << "a drag that starts on a button is no click";
    EXPECT_EQ(std::count(log.begin(), log.end(), "view:begin"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "view:end"), 1);

    // Dragged past the left edge, elastic content stretches less than the finger moved, then
    // springs back to the edge once let go.
    ui.Drag(kMid, kMid + glm::vec2(400, 0), 10);
    EXPECT_GT(content->anchoredPosition.x, 0.0f);
    EXPECT_LT(content->anchoredPosition.x, 200.0f);
    // The spring works over time, so it needs frames to run, and it does so even with inertia off.
    h.StepSeconds(2);
    EXPECT_NEAR(content->anchoredPosition.x, 0.0f, 1.0f);
    EXPECT_NEAR(s->horizontalNormalizedPosition(), 0.0f, 1e-2);

    // Clamped content stops at the edge.
    s->movementType = ScrollRect::MovementType::Clamped;
    ui.Drag(kMid, kMid - glm::vec2(2000, 0), 10);
    EXPECT_NEAR(content->anchoredPosition.x, -800.0f, 1e-3);
}

TEST_F(UiWidgets, ReleasedScrollKeepsGoingWithInertia) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto [s, content] = MakeScroller(canvas);
    h.Step();
    // Inertia keeps its default here. The content moves left, so the velocity at release is
    // negative and x goes on falling in the frames after.
    ui.Drag(kMid, kMid - glm::vec2(150, 0), 5);
    float atRelease = content->anchoredPosition.x;
    EXPECT_LT(s->velocity().x, 0.0f);
    h.Step(5);
    EXPECT_LT(content->anchoredPosition.x, atRelease);
    h.StepSeconds(5);
    // An exact zero: the slowing has to end in a full stop, not in an ever smaller drift.
    EXPECT_EQ(s->velocity(), glm::vec2(0.0f)) << "it comes to rest";
    // One pixel of tolerance at the far edge, -800, as the content may have run up against it.
    EXPECT_GE(content->anchoredPosition.x, -800.0f - 1.0f);
}

TEST_F(UiWidgets, TextsAndImagesKeepTheirStateAsSet) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* text = MakeBox("Tip", canvas, kMid, {600, 200})->AddComponent<Text>();
    // The field keeps the markup as written; PlainText drops the tags but keeps the line break and
    // the trailing space.
    text->text = "<color=#fffffd>Upgrade to </color>Block B\n<color=#fffffd><size=100>profit </size></color>";
    EXPECT_EQ(text->text, "<color=#fffffd>Upgrade to </color>Block B\n<color=#fffffd><size=100>profit </size></color>");
    EXPECT_EQ(text->PlainText(), "Upgrade to Block B\nprofit ");
    // Only tags it knows are removed. A lone "<" and an unknown tag are ordinary text and stay.
    EXPECT_EQ(Text::StripRichText("a < b <i>c</i> <unknown>"), "a < b c <unknown>");

    auto icon = Sprite::Register("Sprites/icons/line0", 120, 80);
    auto* image = MakeBox("Icon", canvas, kMid, {10, 10})->AddComponent<Image>();
    image->sprite = Resources::Load<Sprite>("Sprites/icons/line0");
    // Loading gives back the very sprite that was registered, and its name is the last part of the
    // path.
    ASSERT_EQ(image->sprite, icon);
    EXPECT_EQ(image->sprite->name, "line0");
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta, glm::vec2(120, 80));
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillAmount = 0.25f;
    image->color.a = 0.5f;
    // Writing color.a straight into the field gives the image no notice, so the rebuild is asked
    // for here, and the step carries it out.
    image->SetVerticesDirty();
    h.Step();
    const UIMesh& m = image->mesh();
    // Checked first because vertices 0 and 2 are read below. They are opposite corners, so their x
    // difference is the drawn width: 0.25 * 120 = 30.
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(m.vertices[2].position.x - m.vertices[0].position.x, 30.0f) << "a quarter of the width";
    EXPECT_EQ(m.vertices[0].color.a, 0.5f);
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/none"), nullptr);
}

}  // namespace
