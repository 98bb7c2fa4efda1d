// The small shared widgets, driven through the real input queue and UI ray cast.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/SharedWidgets.h"
#include "core/ButtonExtension.h"
#include "core/EventCenter.h"
#include "core/EventPermeate.h"
#include "core/Forcelayout.h"
#include "core/InputMgr.h"
#include "core/PageView.h"
#include "core/SafeAreaPanel.h"
#include "core/TextFlicker.h"
#include "core/UIManager.h"
#include "core/Zhuangchang_GZ.h"
#include "economy/GameDataMgr.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/UiFixture.h"

namespace {

using engine::GameObject;
using uitest::MakeBox;
using uitest::MakeButton;
using uitest::MakeCanvas;
using uitest::MakeImage;

// Builds small UI scenes in code, feeds them simulated touches, key presses and frame steps, and
// checks the widgets through callbacks, counters and visible state. The press-and-hold test makes
// a harness and a touch driver for each of its cases, while the other tests use those of their
// fixture. The usual order is to create the objects, assign their fields, step a frame so that the
// components start, then send input and step again before checking. Many expected numbers follow
// from the frame time and box sizes a test sets, so these have to change together.
class WidgetTest : public uitest::UiTest {};

// ---------------------------------------------------------------- press and hold

struct HoldCase {
    const char* name;
    // Performs the whole gesture, lift included, starting at the button's centre in screen
    // coordinates. The checks follow straight after it, so it must also step the frames that
    // deliver its last event.
    std::function<void(UiDriver&, glm::vec2 on)> act;
    int presses, pressUps, clicks;
};

// A plain TEST rather than a fixture test, because each case builds its own harness. No held
// finger, timer or counter can then leak from one gesture into the next.
TEST(ButtonExtensionTest, HoldTapAndSlideOff) {
    const glm::vec2 off(100.0f, 100.0f);
    const std::vector<HoldCase> cases = {
        {"hold 2.5 s", [](UiDriver& ui, glm::vec2 on) { ui.HoldAt(on, 2.5); }, 2, 1, 0},
        {"tap", [](UiDriver& ui, glm::vec2 on) { ui.TapAt(on); }, 0, 0, 1},
        {"hold 0.5 s", [](UiDriver& ui, glm::vec2 on) { ui.HoldAt(on, 0.5); }, 0, 0, 1},
        {"hold 1.5 s, slide off, lift",
         [off](UiDriver&, glm::vec2 on) {
             // Sends the touch phases by hand, because the finger must lift somewhere other than
             // where it went down. The 1.5 s pass before the move, so one onPress has come by
             // then; lifting off the button must add neither onPressUp nor onClick.
             engine::Input::SimulateTouch(0, engine::TouchPhase::Began, on);
             engine::Engine::Current().StepSeconds(1.5);
             engine::Input::SimulateTouch(0, engine::TouchPhase::Moved, off);
             engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, off);
             engine::Engine::Current().Step(3);
         },
         1, 0, 0},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessOptions options;
        options.registerContent = false;
        Harness h(options);
        UiDriver ui(h);
        GameObject* canvas = MakeCanvas("Canvas");
        engine::Button* button = MakeButton("Btn", canvas, {540, 1080}, {300, 120});
        auto* ext = button->gameObject()->AddComponent<ButtonExtension>();
        int presses = 0, pressUps = 0, clicks = 0;
        ext->onPress = [&] { ++presses; };
        ext->onPressUp = [&] { ++pressUps; };
        ext->onClick = [&] { ++clicks; };
        // Lets the new components start before the first touch arrives.
        h.Step(1);

        c.act(ui, UiDriver::Center(button->gameObject()));
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(pressUps, c.pressUps);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(ext->isDown);

        // Whatever came before, the next tap is a plain click.
        ui.TapAt(UiDriver::Center(button->gameObject()));
        // The counters run on from the gesture, so a plain tap adds one click to the case's own
        // count and leaves the presses as they were.
        EXPECT_EQ(clicks, c.clicks + 1);
        EXPECT_EQ(presses, c.presses);
    }
}

// ---------------------------------------------------------------- paged view

class PageViewTest : public uitest::UiTest {
protected:
    // The literals 2520, 0.4875 and 0.975 in the tests below are worked out from this width and
    // the page count, so changing either means working them out again.
    static constexpr float kWidth = 1000.0f;
    static constexpr float kHeight = 600.0f;
    static constexpr int kPages = 3;

    // Builds a horizontal scroll view with empty page objects and a row of toggles, one for each
    // page. PageView gets its references and callbacks before the first step, because its start
    // work runs in that step and already calls OnPageInited; a callback assigned later would miss
    // it.
    void SetUp() override {
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* view = MakeImage("View", canvas, {540, 1080}, {kWidth, kHeight});
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        GameObject* content = GameObject::CreateUI("Content", view->transform());
        for (int i = 0; i < kPages; ++i) GameObject::CreateUI("Page" + std::to_string(i), content->transform());
        scroll->content = content->rectTransform();

        GameObject* dots = MakeBox("Dots", canvas, {540, 600}, {300, 60});
        for (int i = 0; i < kPages; ++i)
            toggles.push_back(MakeImage("Dot" + std::to_string(i), dots, {50.0f + 100.0f * i, 30}, {40, 40})
                                  ->AddComponent<engine::Toggle>());

        pv = view->AddComponent<PageView>();
        pv->content = content->rectTransform();
        pv->toggleList = dots->transform();
        pv->OnPageInited = [this] { ++inited; };
        pv->OnPageChanged = [this](int page) { changes.push_back(page); };
        h.Step(1);
    }

    float Position() { return scroll->horizontalNormalizedPosition(); }
    // Screen pixels of dragging per unit of normalised position.
    float PixelsPerUnit() {
        const float hidden = scroll->content->rect().width - kWidth;
        return hidden * scroll->gameObject()->GetComponentInParent<engine::Canvas>()->scaleFactor();
    }

    engine::ScrollRect* scroll = nullptr;
    PageView* pv = nullptr;
    std::vector<engine::Toggle*> toggles;
    int inited = 0;
    // Page numbers in the order they were announced, so a test can tell a missing notice from a
    // repeated one.
    std::vector<int> changes;
};

TEST_F(PageViewTest, StartSizesTheContentForItsPages) {
    EXPECT_EQ(inited, 1);
    // (1000 - 320) x 3 + 320 + 80 x 2 wide, as high as the view.
    EXPECT_EQ(scroll->content->rect().size(), glm::vec2(2520.0f, kHeight));
    // Page i at i x 780 / (2520 - 920).
    ASSERT_EQ(pv->posList.size(), 3u);
    EXPECT_FLOAT_EQ(pv->posList[0], 0.0f);
    EXPECT_FLOAT_EQ(pv->posList[1], 0.4875f);
    EXPECT_FLOAT_EQ(pv->posList[2], 0.975f);
    // No page counts as current until the first jump or snap, so starting up announces no change.
    EXPECT_EQ(pv->currentPageIndex, -1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(PageViewTest, PageToJumpsOnlyToPagesInRange) {
    pv->pageTo(2);
    // Checked without a step in between: pageTo moves the view at once, unlike the glide after a
    // drag.
    EXPECT_NEAR(Position(), 0.975f, 1e-4f);
    EXPECT_EQ(pv->currentPageIndex, 2);
    EXPECT_TRUE(toggles[2]->isOn());
    pv->pageTo(2);  // same page: no new notice
    EXPECT_EQ(changes, std::vector<int>{2});

    // The indices just outside both ends of the valid range 0 to 2. Either one must leave
    // position, page and notices untouched.
    for (int index : {-1, kPages}) {
        pv->pageTo(index);
        h.Step(1);
        EXPECT_NEAR(Position(), 0.975f, 1e-4f);
        EXPECT_EQ(pv->currentPageIndex, 2);
    }
    EXPECT_EQ(changes, std::vector<int>{2});
}

// One drag and the page it must settle on. Page spacing is 0.4875, so the halfway point between
// pages 0 and 1 is 0.24375. A drag of 0.65 pages from page 0 releases at about 0.317 and goes on
// to page 1, while 0.35 pages releases at about 0.171 and falls back unless sensitivity adds to
// it.
struct SnapCase {
    int fromPage;
    float pages;  // length of the drag, in page spacings; positive towards later pages
    float sensitivity;
    int expected;
};

TEST_F(PageViewTest, DragSnapsToTheNearestPage) {
    const SnapCase cases[] = {
        {0, 0.65f, 0.0f, 1},   // past halfway: the next page
        {0, 0.35f, 0.0f, 0},   // short of halfway: back, the release alone decides
        {0, 0.35f, 1.0f, 1},   // the same release, pushed on by the drag
        {2, -0.65f, 0.0f, 1},  // backwards
        {1, -0.35f, 2.0f, 0},
        {1, 3.0f, 0.0f, 2},    // far past the end: the last page
    };
    const glm::vec2 center = UiDriver::Center(scroll->gameObject());
    // Page 0 sits at position 0, so the position of page 1 is also the distance between
    // neighbouring pages.
    const float spacing = pv->posList[1];
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.fromPage << " by " << c.pages << " sensitivity "
                                        << c.sensitivity);
        pv->sensitivity = c.sensitivity;
        pv->pageTo(c.fromPage);
        h.Step(1);
        // Drops the notice that the jump to the starting page may have caused, so that only the
        // drag's own notice is left to compare.
        changes.clear();

        // For 0.65 pages this is 0.65 x 0.4875 x 1520, about 482 canvas units before scaling.
        const float pixels = c.pages * spacing * PixelsPerUnit();
        // A finger moving left shows the pages further right. 20 moves, so the few pixels
        // before the drag begins hardly count.
        ui.Drag(center, center - glm::vec2(pixels, 0.0f), 20);
        // Well beyond the tenth of a second the glide takes, so the view is at rest when it is
        // checked.
        h.StepSeconds(0.5);

        EXPECT_EQ(pv->currentPageIndex, c.expected);
        EXPECT_NEAR(Position(), pv->posList[static_cast<size_t>(c.expected)], 1e-3f);
        EXPECT_TRUE(pv->stopMove);
        EXPECT_TRUE(toggles[static_cast<size_t>(c.expected)]->isOn());
        // Falling back to the page the drag began on is not a change and must stay silent.
        EXPECT_EQ(changes, c.expected == c.fromPage ? std::vector<int>{} : std::vector<int>{c.expected});
    }
}

TEST_F(PageViewTest, SnapGlidesThereOverATenthOfASecond) {
    // Makes the glide exactly four frames long, so the test can look at it before and at its end.
    h.engine().SetFrameTime(0.025f);
    pv->pageTo(0);
    h.Step(1);
    const glm::vec2 center = UiDriver::Center(scroll->gameObject());
    // Releases at about 0.7 x 0.4875 = 0.341, past halfway, so the glide runs forward to page 1 at
    // 0.4875. Drag also steps the frame that handles the release, which is why the glide is
    // already under way afterwards.
    ui.Drag(center, center - glm::vec2(0.7f * pv->posList[1] * PixelsPerUnit(), 0.0f), 20);
    // The release frame already moved a quarter of the way; three more frames to go.
    EXPECT_FALSE(pv->stopMove);
    const float released = Position();
    EXPECT_GT(released, 0.2f);
    EXPECT_LT(released, pv->posList[1]);
    h.Step(2);
    EXPECT_FALSE(pv->stopMove);
    h.Step(1);
    EXPECT_TRUE(pv->stopMove);
    EXPECT_NEAR(Position(), pv->posList[1], 1e-4f);
}

// ---------------------------------------------------------------- layout keeper

// A layout group that only counts how often it is laid out. Its digest never changes, so the
// UI's own pass leaves it alone once it has been laid out.
class CountingLayout : public engine::LayoutGroup {
public:
    int layouts = 0;
    glm::vec2 CalculatePreferredSize() override { return glm::vec2(0.0f); }
    void SetLayout() override { ++layouts; }
    uint64_t Signature() override { return 7; }

protected:
    uint64_t SettingsDigest() override { return 7; }
};

TEST_F(WidgetTest, ForcelayoutRebuildsEveryFrameAndOnceMoreAfterAFifthOfASecond) {
    h.engine().SetFrameTime(0.1f);
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* box = MakeBox("List", canvas, {540, 1080}, {400, 400});
    auto* counter = box->AddComponent<CountingLayout>();
    // Gets the UI's own first layout out of the way before Forcelayout is added, so the counts
    // below come from Forcelayout alone.
    h.Step(1);
    box->AddComponent<Forcelayout>();
    std::vector<int> perFrame;
    for (int i = 0; i < 6; ++i) {
        // Cleared before each step, so each entry holds the rebuilds of a single frame.
        counter->layouts = 0;
        h.Step(1);
        perFrame.push_back(counter->layouts / 2);  // a rebuild lays a group out twice
    }
    // Start and the first frame; 0.2 s is not past 0.2 s; 0.3 s is, once.
    EXPECT_EQ(perFrame, (std::vector<int>{2, 1, 2, 1, 1, 1}));
}

// ---------------------------------------------------------------- blinking label

TEST_F(WidgetTest, TextFlickerShowsTheSecondHalfOfEverySecond) {
    h.engine().SetFrameTime(0.05f);
    GameObject* label = GameObject::Create("Closed");
    auto* renderer = label->AddComponent<engine::MeshRenderer>();
    label->AddComponent<TextFlicker>();
    int frame = 0;
    // Frame numbers counted from the start, not step sizes. At 0.05 s a frame, 9 and 11 fall at
    // 0.45 s and 0.55 s, on either side of the switch to visible, and 19 and 21 at 0.95 s and 1.05
    // s, around the switch back. Frames 10 and 20 are left out because they land on the boundary
    // itself, where rounding could decide.
    for (int at : {5, 9, 11, 15, 19, 21, 25, 35}) {
        h.Step(at - frame);
        frame = at;
        const double t = at * 0.05;
        SCOPED_TRACE(t);
        EXPECT_EQ(renderer->isVisible(), t - std::floor(t) > 0.5);
    }
}

// ---------------------------------------------------------------- renovation transition

TEST_F(WidgetTest, TransitionPlaysTheVersionOfTheLanguageOnce) {
    // Instantiate below looks the transition up by its path, so the templates have to be
    // registered first.
    RegisterSharedWidgetTemplates();
    GameObject* canvas = MakeCanvas("Canvas");
    struct Case {
        int language;
        const char* templateName;  // what the template names before the start step
        const char* expected;
    };
    const Case cases[] = {
        {0, "add2", "add2"}, {1, "add2", "add"},  {1, "add", "add"},
        {2, "add", "add"},   {3, "add2", "add2"}, {4, "add", "add"},
        {0, "add", "add2"},  {9, "add", "add2"},  // a stored language with no texts: English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", template " << c.templateName);
        // Stored before the UIManager is created, so the manager comes up with this case's
        // language already in the settings.
        engine::Settings::SetInt("AppLanguage", c.language);
        GameObject* manager = GameObject::Create("UIManager");
        manager->AddComponent<UIManager>();
        GameObject* transition = engine::Resources::Instantiate(GameDataMgr::ReconstructTransitionPath, canvas->transform());
        ASSERT_NE(transition, nullptr);
        auto* z = transition->GetComponent<Zhuangchang_GZ>();
        ASSERT_NE(z, nullptr);
        // Set before the step, because the start step replaces the name according to the language.
        // Starting from both names shows that the result does not depend on what the template
        // held.
        z->aniName = c.templateName;
        h.Step(1);

        EXPECT_EQ(z->aniName, c.expected);
        auto entry = z->sg->animationState().GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->animationName, c.expected);
        EXPECT_FALSE(entry->loop);
        h.StepSeconds(6.0);  // longer than the animation: it ends and holds, it does not start again
        EXPECT_TRUE(entry->IsComplete());
        // Still the same track entry as at the start; a replay would have put a new one in its
        // place.
        EXPECT_EQ(z->sg->animationState().GetCurrent(0), entry);

        // Removes this case's objects so that the next case starts with a single UIManager and a
        // single transition.
        engine::Destroy(transition);
        engine::Destroy(manager);
        h.Step(1);
    }
}

// ---------------------------------------------------------------- tap pass-through

TEST_F(WidgetTest, EventPermeatePassesATapToItsTargetOnlyUnderThePointer) {
    GameObject* canvas = MakeCanvas("Canvas");
    int targetClicks = 0, otherClicks = 0;
    engine::Button* target = MakeButton("Target", canvas, {540, 1080}, {300, 300}, &targetClicks);
    std::vector<std::string> log;
    target->gameObject()->AddComponent<uitest::Probe>(&log, "target");
    engine::Button* other = MakeButton("Other", canvas, {540, 400}, {300, 300}, &otherClicks);
    // Lies over both, as a tutorial's darkened screen does.
    GameObject* overlay = MakeImage("Overlay", canvas, {540, 1080}, {1080, 2160});
    overlay->AddComponent<EventPermeate>()->target = target->gameObject();
    h.Step(1);
    // Without the overlay on top, the tap would reach the target directly and the test would prove
    // nothing about passing it on.
    ASSERT_EQ(UiDriver::TopHit(UiDriver::Center(target->gameObject())), overlay);

    ui.TapAt(UiDriver::Center(target->gameObject()));
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"target:down", "target:up", "target:click"}));

    log.clear();
    ui.TapAt(UiDriver::Center(other->gameObject()));
    // A point over neither button, where only the overlay is hit.
    ui.TapAt({1000, 2000});
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(otherClicks, 0);  // the overlay keeps what is not its target
    EXPECT_TRUE(log.empty());
}

// ---------------------------------------------------------------- safe area

TEST_F(WidgetTest, SafeAreaCoversTheWholeScreen) {
    // The resolution is global state, so it is put back before other tests or the canvas below
    // rely on it.
    const int w = engine::Screen::width, hgt = engine::Screen::height;
    engine::Screen::SetResolution(720, 1440, true);
    EXPECT_EQ(SafeAreaUtils::Get(), engine::Rect(0, 0, 720, 1440));
    engine::Screen::SetResolution(w, hgt, true);

    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeBox("Panel", canvas, {100, 100}, {50, 50});
    auto* safe = panel->AddComponent<SafeAreaPanel>();
    // No step comes before these checks, so adding the component must by itself pick its own panel
    // as target and stretch the anchors from corner to corner.
    EXPECT_EQ(safe->target.get(), panel->rectTransform());
    EXPECT_EQ(panel->rectTransform()->anchorMin, glm::vec2(0.0f));
    EXPECT_EQ(panel->rectTransform()->anchorMax, glm::vec2(1.0f));
}

// ---------------------------------------------------------------- keys

class KeyLog {
public:
    std::vector<std::string> events;
    void OnKeyDown(engine::KeyCode k) { events.push_back("down " + Name(k)); }
    void OnKeyUp(engine::KeyCode k) { events.push_back("up " + Name(k)); }

private:
    // Keys outside the four watched ones come out as "other", so an unexpected announcement, such
    // as one for Q, shows up in the log and fails the comparison.
    static std::string Name(engine::KeyCode k) {
        switch (k) {
            case engine::KeyCode::W: return "W";
            case engine::KeyCode::A: return "A";
            case engine::KeyCode::S: return "S";
            case engine::KeyCode::D: return "D";
            default: return "other";
        }
    }
};

TEST_F(WidgetTest, InputMgrAnnouncesWasdOnlyWhileStarted) {
    KeyLog keys;
    EventCenter::AddListener(EventDefine::KeyDown, CallBack<engine::KeyCode>(&keys, &KeyLog::OnKeyDown));
    EventCenter::AddListener(EventDefine::KeyUp, CallBack<engine::KeyCode>(&keys, &KeyLog::OnKeyUp));
    InputMgr* input = InputMgr::getInstance();
    h.Step(1);

    engine::Input::SimulateKeyPress(engine::KeyCode::W);
    h.Step(2);
    EXPECT_TRUE(keys.events.empty());  // not started

    input->StartOrEndCheck(true);
    // D is queued before A on purpose: the log must follow the fixed checking order, not the order
    // of the presses. Two steps are needed for both the downs and the ups to arrive.
    engine::Input::SimulateKeyPress(engine::KeyCode::D);
    engine::Input::SimulateKeyPress(engine::KeyCode::Q);  // not watched
    engine::Input::SimulateKeyPress(engine::KeyCode::A);
    h.Step(2);
    // Within a frame the keys go in the order W, A, S, D.
    EXPECT_EQ(keys.events, (std::vector<std::string>{"down A", "down D", "up A", "up D"}));

    keys.events.clear();
    engine::Input::SimulateKey(engine::KeyCode::S, true);
    h.Step(1);
    // Stops the checking while S is still held. The release that follows is not announced, so a
    // listener can see a key go down without ever hearing it come up.
    input->StartOrEndCheck(false);
    engine::Input::SimulateKey(engine::KeyCode::S, false);
    h.Step(1);
    EXPECT_EQ(keys.events, std::vector<std::string>{"down S"});
}

}  // namespace
