// The UI ray cast and the events it sends: which of overlapping widgets a tap reaches (canvas
// order, sibling order, raycast targets, groups, hit filters, holes), how presses, clicks,
// drags, enter and exit reach handlers, and the listeners of a widget's event.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own. The harness h,
// the driver ui and the Make functions come from UiTest.
class UiEvents : public UiTest {};

// The middle of the 1080 by 2160 screen, which full-screen widgets here are centred on.
const glm::vec2 kMid{540, 1080};

TEST_F(UiEvents, CanvasesStackBySortingLayerThenOrderThenCreation) {
    struct Case {
        const char* what;
        int layerA, orderA, layerB, orderB;
        const char* top;  // A is made first
    };
    // The layer is compared first, then the order, and creation only settles a tie: a layer of 1
    // wins with order -10 against order 100 in layer 0.
    const Case cases[] = {
        {"higher order on top", 0, 5, 0, 1, "A"},
        {"higher order on top, made later", 0, 1, 0, 5, "B"},
        {"equal: the later canvas", 0, 3, 0, 3, "B"},
        {"a later layer beats any order", 1, -10, 0, 100, "A"},
    };
    for (const auto& c : cases) {
        GameObject* a = MakeCanvas("A", c.orderA);
        a->GetComponent<Canvas>()->sortingLayerOrder = c.layerA;
        GameObject* b = MakeCanvas("B", c.orderB);
        b->GetComponent<Canvas>()->sortingLayerOrder = c.layerB;
        // Both images have the same place and size, so nothing but the sorting of their canvases
        // can decide. Each has its canvas's name, which lets the hit be checked by name.
        MakeImage("A", a, kMid, {200, 200});
        MakeImage("B", b, kMid, {200, 200});
        GameObject* hit = UiDriver::TopHit(kMid);
        ASSERT_NE(hit, nullptr) << c.what;
        EXPECT_EQ(hit->name, c.top) << c.what;
        Destroy(a);
        Destroy(b);
        // Destroyed objects go at the end of a frame; without this step the canvases of one case
        // would still take hits in the next.
        h.Step();
    }
}

TEST_F(UiEvents, WithinACanvasLaterSiblingsAndChildrenAreOnTop) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* back = MakeImage("Back", canvas, kMid, {400, 400});
    GameObject* front = MakeImage("Front", canvas, kMid, {200, 200});
    EXPECT_EQ(UiDriver::TopHit(kMid), front);
    // Being first among the siblings puts it at the bottom, so the larger image now covers it.
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(UiDriver::TopHit(kMid), back);
    // A child draws over its parent; the parent still takes points outside the child.
    GameObject* child = MakeImage("Child", back, {50, 50}, {100, 100});
    glm::vec2 backCorner = UiDriver::ScreenRect(back).min();
    // The child's centre is 50 pixels in from the parent's lower left corner on both axes. It
    // reaches to 100, so the point at 300 belongs to the parent.
    EXPECT_EQ(UiDriver::TopHit(backCorner + glm::vec2(50, 50)), child);
    EXPECT_EQ(UiDriver::TopHit(backCorner + glm::vec2(300, 300)), back);
    EXPECT_EQ(UiDriver::TopHit({5, 5}), nullptr);
}

TEST_F(UiEvents, RaysPassWhatTakesNoRays) {
    // Each case makes the top widget let the tap through to the button under it.
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*letThrough)(GameObject* top);
    };
    const Case cases[] = {
        {"raycast target off", [](GameObject* t) { t->GetComponent<Image>()->raycastTarget = false; }},
        {"graphic disabled", [](GameObject* t) { t->GetComponent<Image>()->SetEnabled(false); }},
        {"object inactive", [](GameObject* t) { t->SetActive(false); }},
        {"group blocks no rays", [](GameObject* t) { t->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"canvas without raycaster", [](GameObject* t) { Destroy(t->transform()->parent()->gameObject()->GetComponent<GraphicRaycaster>()); }},
    };
    for (const auto& c : cases) {
        GameObject* low = MakeCanvas("Low", 0);
        int clicks = 0;
        MakeButton("Button", low, kMid, {200, 200}, &clicks);
        GameObject* high = MakeCanvas("High", 10);
        GameObject* top = MakeImage("Cover", high, kMid, {1080, 2160});
        // The first tap proves that the cover really blocks the button; otherwise the later click
        // would say nothing about the change made to the cover.
        ui.TapAt(kMid);
        EXPECT_EQ(clicks, 0) << c.what << ": covered";
        c.letThrough(top);
        // The raycaster in the last case is removed by Destroy and is gone only after a frame.
        h.Step();
        ui.TapAt(kMid);
        EXPECT_EQ(clicks, 1) << c.what;
        Destroy(low);
        Destroy(high);
        h.Step();
    }
}

TEST_F(UiEvents, MaskClipsHitsToItsRectangle) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeImage("View", canvas, kMid, {200, 200});
    view->AddComponent<RectMask2D>();
    // Without this the view itself would take the hits. Now a hit inside can only be the row, and
    // outside there is nothing.
    view->GetComponent<Image>()->raycastTarget = false;
    GameObject* row = MakeImage("Row", view, {100, 200}, {200, 100});  // half of it above the view
    // The row covers 150 to 250 above the view's lower edge, and the view ends at 200. The two
    // points lie at 190 and 210: both are on the row, but only the first is inside the mask.
    glm::vec2 inside = UiDriver::ScreenRect(view).center() + glm::vec2(0, 90);
    glm::vec2 outside = UiDriver::ScreenRect(view).center() + glm::vec2(0, 110);
    EXPECT_EQ(UiDriver::TopHit(inside), row);
    EXPECT_EQ(UiDriver::TopHit(outside), nullptr);
}

// A hit filter in game code: lets taps through a rectangle in screen pixels.
class Window : public Component, public ICanvasRaycastFilter {
public:
    Rect open;
    // False means that the graphic is not hit at this point, so the ray goes on to what lies
    // below.
    bool IsRaycastLocationValid(glm::vec2 p) override { return !open.Contains(p); }
};

TEST_F(UiEvents, AHoleInAnOverlayLetsTapsThrough) {
    // Both ways of making a hole must behave alike: a filter beside a full-screen image, with the
    // hole in screen pixels, and a mesh with the hole relative to the overlay's centre, where the
    // corner (250, 550) becomes (-290, -530).
    for (bool byFilter : {false, true}) {
        GameObject* scene = MakeCanvas("Scene", 0);
        int under = 0;
        // Covers 250 to 350 across and 550 to 650 up, which is exactly the hole.
        MakeButton("Building", scene, {300, 600}, {100, 100}, &under);
        GameObject* guide = MakeCanvas("Guide", 100);
        GameObject* overlay = MakeBox("Overlay", guide, kMid, {1080, 2160});
        int swallowed = 0;
        overlay->AddComponent<ClickProbe>(&swallowed);
        if (byFilter) {
            overlay->AddComponent<Image>();
            overlay->AddComponent<Window>()->open = Rect(250, 550, 100, 100);
        } else {
            // The hole in the overlay's own coordinates (its pivot is the screen's middle).
            overlay->AddComponent<MeshGraphic>()->SetHole(Rect(250 - 540, 550 - 1080, 100, 100));
        }
        std::string what = byFilter ? "filter" : "mesh";
        ui.TapAt({300, 600});
        EXPECT_EQ(under, 1) << what << ": the tap in the hole reaches the button";
        EXPECT_EQ(swallowed, 0) << what;
        // This point is 50 pixels above the upper edge of the hole.
        ui.TapAt({300, 700});
        EXPECT_EQ(swallowed, 1) << what << ": outside the hole the overlay takes it";
        ui.TapAt({300, 600});
        EXPECT_EQ(under, 2) << what;
        EXPECT_FALSE(UiDriver::TopHit({300, 600}) == overlay) << what;
        Destroy(scene);
        Destroy(guide);
        h.Step();
    }
}

TEST_F(UiEvents, MeshGraphicBuildsTheFrameAroundItsHole) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* overlay = MakeBox("Overlay", canvas, kMid, {1080, 2160});
    auto* mesh = overlay->AddComponent<MeshGraphic>();
    mesh->color = {0, 0, 0, 0.5f};
    // The mesh is read only after a frame, which gives the graphic time to build it. The same
    // holds after the hole is set.
    h.Step();
    EXPECT_EQ(mesh->mesh().vertices.size(), 4u) << "no hole: one quad";
    mesh->SetHole(Rect(-200, -200, 400, 400));
    h.Step();
    // Four outer corners and four inner ones. The frame between them has four sides of two
    // triangles each, hence 8 * 3 = 24 indices, and no triangle covers the hole.
    ASSERT_EQ(mesh->mesh().vertices.size(), 8u);
    EXPECT_EQ(mesh->mesh().indices.size(), 24u);
    // The inner ring starts at index 4 and the outer one at 0, both with the left top corner.
    // Positions are relative to the centre, so the outer corner is half of 1080 by 2160 away.
    EXPECT_EQ(mesh->mesh().vertices[4].position, glm::vec3(-200, 200, 0)) << "inner left-top";
    EXPECT_EQ(mesh->mesh().vertices[0].position, glm::vec3(-540, 1080, 0)) << "outer left-top";
    EXPECT_EQ(mesh->mesh().vertices[7].color, mesh->color);
}

TEST_F(UiEvents, DisabledButtonSwallowsTheClickButItsOtherHandlersHearThePress) {
    GameObject* canvas = MakeCanvas("Canvas");
    int parentClicks = 0;
    GameObject* panel = MakeImage("Panel", canvas, kMid, {600, 600});
    panel->AddComponent<ClickProbe>(&parentClicks);
    int clicks = 0;
    Button* b = MakeButton("Button", panel, {300, 300}, {200, 100}, &clicks);
    std::vector<std::string> log;
    // The probe sits on the same object as the button and so gets the same events, whether or not
    // the button reacts to them.
    b->gameObject()->AddComponent<Probe>(&log, "btn");
    b->interactable = false;
    ASSERT_TRUE(ui.Click("Canvas/Panel/Button"));
    EXPECT_EQ(clicks, 0);
    // The click was handled at the button's object, although the button ignored it, so it does not
    // climb to the panel's probe. A disabled button therefore never triggers what lies behind it.
    EXPECT_EQ(parentClicks, 0) << "the click is not passed up";
    EXPECT_EQ(log, (std::vector<std::string>{"btn:enter", "btn:down", "btn:up", "btn:click", "btn:exit"}));

    b->interactable = true;
    ui.Click("Canvas/Panel/Button");
    EXPECT_EQ(clicks, 1);
    // A group above that disallows interaction disables it just the same.
    panel->AddComponent<CanvasGroup>()->interactable = false;
    // The button's own flag is still true here; IsInteractable also takes the groups above it into
    // account.
    EXPECT_FALSE(b->IsInteractable());
    ui.Click("Canvas/Panel/Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, EventsBubbleToTheNearestHandler) {
    GameObject* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* b = MakeButton("Button", canvas, kMid, {300, 100}, &clicks);
    // Fills the whole button, so the ray meets the text first. The text does not handle clicks,
    // and the event climbs to its parent, the button.
    GameObject* label = MakeBox("Label", b->gameObject(), {150, 50}, {300, 100});
    label->AddComponent<Text>()->text = "OK";
    ASSERT_EQ(UiDriver::TopHit(kMid), label);
    ui.TapAt(kMid);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiDriver::TextOf("Canvas/Button"), "OK");
}

TEST_F(UiEvents, ReleaseOffTheButtonIsNoClick) {
    GameObject* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* b = MakeButton("Button", canvas, kMid, {100, 100}, &clicks);
    std::vector<std::string> log;
    b->gameObject()->AddComponent<Probe>(&log, "btn");
    // Slide off slowly (no drag handler anywhere), release outside.
    ui.Drag(kMid, kMid + glm::vec2(200, 0), 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"btn:enter", "btn:down", "btn:exit", "btn:up"}));
    // Slide off and back: the click counts.
    log.clear();
    // Only where the finger is pressed and lifted matters for the click, not the way between. One
    // finger takes one event a frame, so these four need the four frames below.
    Input::SimulateTouch(0, TouchPhase::Began, kMid);
    Input::SimulateTouch(0, TouchPhase::Moved, kMid + glm::vec2(200, 0));
    Input::SimulateTouch(0, TouchPhase::Moved, kMid);
    Input::SimulateTouch(0, TouchPhase::Ended, kMid);
    h.Step(4);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, DragStartsPastTheThresholdAndCancelsTheClick) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* list = MakeImage("List", canvas, kMid, {600, 600});
    std::vector<std::string> log;
    // The list handles drags and the row inside it does not, so a drag that begins on the row
    // climbs to the list.
    list->AddComponent<DragProbe>(&log, "list");
    int clicks = 0;
    Button* b = MakeButton("Row", list, {300, 300}, {200, 100}, &clicks);
    b->gameObject()->AddComponent<Probe>(&log, "row");

    // Nine pixels is still a tap, so the row gets its click and the list no drag.
    ui.Drag(kMid, kMid + glm::vec2(0, 9), 3);  // under the threshold of 10 pixels
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "list:begin"), 0);

    log.clear();
    ui.Drag(kMid, kMid + glm::vec2(0, 40), 4);
    EXPECT_EQ(clicks, 1) << "a drag is no click";
    // The move that starts the drag also drags. Enter and exit go innermost first.
    std::vector<std::string> want{"row:enter", "list:enter", "row:down", "list:begin", "row:up", "list:drag",
                                  "list:drag", "list:drag", "list:drag", "list:end", "row:exit", "list:exit"};
    EXPECT_EQ(log, want);
}

TEST_F(UiEvents, HoldKeepsTheFingerDownForTheTimeGiven) {
    // What a press-and-hold button sees: down, a frame step per frame held, then up and click.
    class HoldProbe : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    public:
        void OnPointerDown(PointerEventData&) override { down = true; }
        void OnPointerUp(PointerEventData&) override { down = false; }
        void OnPointerClick(PointerEventData&) override { ++clicks; }
        void Update() override {
            // Adds up frame times, so held is 2.5 s only if the finger stays down for exactly the
            // frames that make up this time. Summing floats brings small rounding errors, hence
            // the tolerance below.
            if (down) held += Time::deltaTime();
        }
        bool down = false;
        float held = 0.0f;
        int clicks = 0;
    };
    GameObject* canvas = MakeCanvas("Canvas");
    auto* p = MakeImage("Hold", canvas, kMid, {200, 200})->AddComponent<HoldProbe>();
    ASSERT_TRUE(ui.Hold("Canvas/Hold", 2.5));
    EXPECT_FALSE(p->down);
    EXPECT_NEAR(p->held, 2.5f, 1e-4);
    EXPECT_EQ(p->clicks, 1);
}

TEST_F(UiEvents, EventTriggerCallsItsEntriesAndTakesTheDrag) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeImage("View", canvas, kMid, {1080, 2160});
    view->AddComponent<ScrollRect>();
    std::vector<std::string> log;
    view->AddComponent<DragProbe>(&log, "view");
    // Covers the whole view as its child, so every press lands on the trigger first. The view's
    // scroll area and probe could get a drag only if it were passed up.
    auto* trigger = MakeImage("TouchArea", view, {540, 1080}, {1080, 2160})->AddComponent<EventTrigger>();
    int touched = 0;
    trigger->On(EventTriggerType::PointerClick).AddPersistentListener([&](BaseEventData&) { ++touched; });
    trigger->On(EventTriggerType::PointerDown).AddListener([&](BaseEventData& d) {
        // Entries receive the base type. For pointer events the object behind it is a
        // PointerEventData, and a handler may cast to it to get the position.
        EXPECT_NE(dynamic_cast<PointerEventData*>(&d), nullptr);
    });
    ui.TapAt(kMid);
    EXPECT_EQ(touched, 1);
    ui.Drag(kMid, kMid + glm::vec2(0, 100), 5);
    // The trigger has entries for click and down alone, yet it keeps the drag. A list covered by
    // such a trigger can thus not be scrolled through it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "view:begin"), 0) << "the trigger takes the drag itself";
}

TEST_F(UiEvents, PointerOverUiFollowsTheFinger) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Bar", canvas, {540, 100}, {1080, 200});
    EventSystem* es = EventSystem::current();
    Input::SimulateTouch(3, TouchPhase::Began, {540, 100});
    h.Step();
    // The answer is kept for each finger: true for finger 3, false for finger 0, which never
    // touched. The call without a finger is true as well.
    EXPECT_TRUE(es->IsPointerOverGameObject(3));
    EXPECT_TRUE(es->IsPointerOverGameObject());
    EXPECT_FALSE(es->IsPointerOverGameObject(0));
    Input::SimulateTouch(3, TouchPhase::Moved, {540, 1000});
    h.Step();
    EXPECT_FALSE(es->IsPointerOverGameObject(3));
    // Two events of one finger take two frames: it is back over the bar in the first and lifts in
    // the second. The frame after that forgets it.
    Input::SimulateTouch(3, TouchPhase::Moved, {540, 100});
    Input::SimulateTouch(3, TouchPhase::Ended, {540, 100});
    h.Step(2);
    EXPECT_TRUE(es->IsPointerOverGameObject(3)) << "still counts in the frame it lifted";
    h.Step();
    EXPECT_FALSE(es->IsPointerOverGameObject(3));
}

TEST_F(UiEvents, MouseHoverEntersAndExits) {
    GameObject* canvas = MakeCanvas("Canvas");
    std::vector<std::string> log;
    GameObject* a = MakeImage("A", canvas, {200, 200}, {100, 100});
    a->AddComponent<Probe>(&log, "a");
    // Each move has to be handled by itself. If the queue were reduced to its last position, the
    // log would show one enter and no exit.
    Input::SimulateMouseMove({200, 200});
    Input::SimulateMouseMove({500, 500});
    Input::SimulateMouseMove({210, 210});
    Input::SimulateMouseClick({210, 210});
    h.Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:exit", "a:enter", "a:down", "a:up", "a:click"}));
    // The id -1 stands for the mouse here. Unlike a finger it stays where it is after the click,
    // so there is no exit at the end of the log and the pointer is still over the widget.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(-1));
}

TEST_F(UiEvents, ListenersRunInOrderGuardedAndTemplateBindingsSurviveRemoveAll) {
    UIEvent<int> ev;
    std::vector<std::string> calls;
    ev.AddListener([&](int v) { calls.push_back("code " + std::to_string(v)); });
    // Added second but called first: template bindings run before the listeners added in code.
    ev.AddPersistentListener([&](int v) { calls.push_back("template " + std::to_string(v)); });
    // The exception is caught around this one listener, so the later one still runs and the caller
    // of Invoke sees nothing of it.
    ListenerId broken = ev.AddListener([](int) { throw std::runtime_error("broken handler"); });
    ListenerId late = ev.AddListener([&](int v) { calls.push_back("late " + std::to_string(v)); });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"template 1", "code 1", "late 1"}));
    EXPECT_EQ(h.LogCount("broken handler", true), 1u);

    // Changes made while invoking count from the next call.
    calls.clear();
    ev.RemoveListener(broken);
    // Declared before the listener so that the lambda can hold a reference to it. By the time the
    // listener runs, it contains the id that AddListener returned.
    ListenerId self = 0;
    self = ev.AddListener([&](int) {
        ev.RemoveListener(late);
        ev.AddListener([&](int v) { calls.push_back("added " + std::to_string(v)); });
        ev.RemoveListener(self);
    });
    ev.Invoke(2);
    // The late listener stands before this one in the list and has already run. The one added
    // during the call is not run in it, though it is now at the end of the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"template 2", "code 2", "late 2"}));
    calls.clear();
    ev.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"template 3", "code 3", "added 3"}));

    calls.clear();
    ev.RemoveAllListeners();
    ev.Invoke(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"template 4"}));
    // Counts only listeners added in code; the template binding that is left appears in the
    // persistent count.
    EXPECT_EQ(ev.listenerCount(), 0);
    EXPECT_EQ(ev.GetPersistentEventCount(), 1);
}

TEST_F(UiEvents, HandlersCanPassAnEventOnToAWidgetBelow) {
    // A pass-through overlay: it forwards its click to whatever is under it.
    class PassOn : public Component, public IPointerClickHandler {
    public:
        void OnPointerClick(PointerEventData& d) override {
            std::vector<RaycastResult> hits;
            // Collects everything under the pointer, the overlay itself included. The loop must
            // skip its own object, or the click would come back to this handler again and again.
            EventSystem::current()->RaycastAll(d, hits);
            for (auto& hit : hits)
                if (hit.gameObject.get() != gameObject())
                    ExecuteEvents::Execute(hit.gameObject.get(), d, ExecuteEvents::pointerClickHandler);
        }
    };
    GameObject* low = MakeCanvas("Low", 0);
    int clicks = 0;
    // Lies wholly under the overlay, so it can get the click only from the forwarding.
    MakeButton("Button", low, kMid, {200, 200}, &clicks);
    GameObject* high = MakeCanvas("High", 1);
    MakeImage("Overlay", high, kMid, {1080, 2160})->AddComponent<PassOn>();
    ui.TapAt(kMid);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, TouchesChangePhaseFrameByFrame) {
    Input::SimulateTouch(1, TouchPhase::Began, {10, 10});
    Input::SimulateTouch(2, TouchPhase::Began, {50, 50});
    Input::SimulateTouch(1, TouchPhase::Moved, {20, 15});
    Input::SimulateTouch(1, TouchPhase::Ended, {20, 15});
    h.Step();
    // Finger 1 has three events waiting and finger 2 has one. The first frame takes one from each,
    // so both fingers begin together.
    ASSERT_EQ(Input::touchCount(), 2) << "each finger takes one event per frame";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first touch drives the mouse";
    EXPECT_EQ(Input::mousePosition(), glm::vec3(10, 10, 0));
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The difference between (10, 10) and (20, 15). Finger 2 has no event left and counts as
    // stationary, not as gone.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, 5));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1) << "an ended touch is gone the frame after";
    // GetTouch takes an index and not a finger id: finger 2 moves from index 1 to 0 once finger 1
    // is gone. Code that follows a finger has to compare fingerId. An index past the end throws.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::pendingEvents(), 0u);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);

    // A key press spans two frames, down in the first and up in the second, where the key no
    // longer counts as held.
    Input::SimulateKeyPress(KeyCode::Escape);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    h.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(UiEvents, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    class Bad : public Component, public IPointerClickHandler {
    public:
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("bad click"); }
    };
    GameObject* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* b = MakeButton("Button", canvas, kMid, {200, 200}, &clicks);
    // Shares the object with the button. Its exception may stop neither the button's click nor,
    // below, one listener's exception the listener added after it.
    b->gameObject()->AddComponent<Bad>();
    b->onClick.AddListener([] { throw std::runtime_error("bad listener"); });
    int after = 0;
    b->onClick.AddListener([&] { ++after; });
    ui.TapAt(kMid);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(h.LogCount("bad click", true), 1u);
    EXPECT_EQ(h.LogCount("bad listener", true), 1u);
}

TEST_F(UiEvents, ADestroyedPressTargetIsForgottenQuietly) {
    GameObject* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* b = MakeButton("Button", canvas, kMid, {200, 200}, &clicks);
    b->onClick.AddListener([] {});
    Input::SimulateTouch(0, TouchPhase::Began, kMid);
    h.Step();
    Destroy(b->gameObject());
    // The press was given to a button that is destroyed before the finger lifts. The release must
    // neither count as a click nor log an error about the object remembered from the press.
    Input::SimulateTouch(0, TouchPhase::Ended, kMid);
    // Two frames, so that the release is handled and one more frame runs with the button gone.
    h.Step(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(h.ErrorCount(), 0u);
}

}  // namespace
