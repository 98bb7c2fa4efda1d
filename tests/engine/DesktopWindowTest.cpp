// The desktop window on SDL's display-less "dummy" driver, fed the events a window system would
// send: where clicks land on the phone's screen in a window of any shape, and what a window
// that loses its focus does to the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/platform/DesktopWindow.h"
#include "tests/support/Harness.h"
#include "tests/support/Tutorial.h"
#include "tests/support/UiDriver.h"
#include "simulation/CameraCtrl.h"
#include "ui/MainPanel.h"

using engine::TouchPhase;
using engine::platform::DesktopWindow;

namespace {

// The fixture opens a real DesktopWindow and feeds it through SDL's own event queue. Mouse and
// WindowEvent only queue an event; nothing reaches the engine until Frame or a direct PumpEvents
// call hands the queue over. The outcome is then read back from engine::Input, the window or the
// scene.
class DesktopWindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver when video starts, so the variable must be set before the
        // window is opened.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string why;
        window = DesktopWindow::Open("warden", engine::Screen::width, engine::Screen::height, why);
        // Skipping here keeps the test body from running, but TearDown still runs, with an empty
        // window pointer.
        if (!window) GTEST_SKIP() << "SDL's dummy video driver is not there: " << why;
    }
    void TearDown() override {
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    // The window's inside, `w` x `h` pixels: the screen's picture is letterboxed in it.
    void Resize(int w, int h) {
        // The size request makes SDL queue its own window events; the pumps below deliver them
        // without running a frame, so a press queued next is judged against the new size.
        SDL_SetWindowSize(SDL_GetWindowFromID(window->windowId()), w, h);
        SDL_PumpEvents();
        window->PumpEvents(h_.engine());
    }
    glm::ivec2 WindowSize() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(window->windowId()), &w, &h);
        return {w, h};
    }
    // The screen point drawn under a window point.
    glm::vec2 InScreen(glm::vec2 window) const {
        // The parameter hides the member of the same name in this function, while WindowSize()
        // still asks the member.
        const glm::vec2 size(WindowSize());
        const glm::vec2 picture(static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height));
        const float scale = std::min(size.x / picture.x, size.y / picture.y);
        // Exact inverse of InWindow: take off the bar, undo the scale, then turn y over. The two
        // must be changed together.
        const glm::vec2 p = (window - (size - picture * scale) * 0.5f) / scale;
        return {p.x, picture.y - p.y};
    }
    // Where a screen point is drawn in the window: the picture at its largest, centred.
    glm::vec2 InWindow(glm::vec2 screen) const {
        const glm::vec2 size(WindowSize());
        const glm::vec2 picture(static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height));
        // The smaller ratio lets the picture fit both ways. With a 1080 x 2160 screen in a 1000 x
        // 600 window the ratios are 0.926 and 0.278, so the picture is 300 x 600 with a bar of 350
        // on either side.
        const float scale = std::min(size.x / picture.x, size.y / picture.y);
        const glm::vec2 offset = (size - picture * scale) * 0.5f;
        // Screen y runs up and window y runs down, hence the subtraction. In that same window,
        // screen point (864, 432) lands at (350 + 240, 480) = (590, 480).
        return offset + glm::vec2(screen.x, picture.y - screen.y) * scale;
    }

    void Mouse(Uint32 type, glm::vec2 at) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the member that matches the type may be filled in.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window->windowId();
            // Mouse events carry whole pixels, so the fraction is cut off here; a test comparing
            // positions has to allow for it.
            e.motion.x = static_cast<int>(at.x);
            e.motion.y = static_cast<int>(at.y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = window->windowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
        }
        SDL_PushEvent(&e);
    }
    void WindowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->windowId();
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    // The window's events reach the engine, then one frame runs.
    bool Frame() {
        // Events go in before the step, so the frame that follows already sees them. The result is
        // kept from the pump and turns false once a quit has been received.
        const bool open = window->PumpEvents(h_.engine());
        h_.Step();
        return open;
    }
    // Gives a copy of the touch with id 0, or nothing when there is none, so callers check it
    // before reading a phase or position.
    std::optional<engine::Touch> Finger() const {
        for (const engine::Touch& t : engine::Input::touches())
            if (t.fingerId == 0) return t;
        return std::nullopt;
    }

    Harness h_;
    std::unique_ptr<DesktopWindow> window;
};

TEST_F(DesktopWindowEvents, AClickLandsOnTheScreenPointDrawnUnderItInAWindowOfAnyShape) {
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    struct Case {
        glm::ivec2 window;
        glm::vec2 screen;
    };
    const Case cases[] = {
        {{540, 1080}, {w * 0.5f, h * 0.5f}},  // the screen's proportion, half size
        {{540, 1080}, {w * 0.1f, h * 0.9f}},  // near the top left: y runs up on the screen
        {{1000, 600}, {w * 0.8f, h * 0.2f}},  // wide: bars left and right
        {{400, 1200}, {w * 0.3f, h * 0.7f}},  // tall: bars above and below
    };
    for (const Case& c : cases) {
        Resize(c.window.x, c.window.y);
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y << " at " << c.screen.x << "," << c.screen.y);
        Mouse(SDL_MOUSEBUTTONDOWN, InWindow(c.screen));
        Frame();
        const auto down = Finger();
        ASSERT_TRUE(down);
        EXPECT_EQ(down->phase, TouchPhase::Began);
        // Within a window pixel of the point.
        const float pixel = h / static_cast<float>(WindowSize().y) + w / static_cast<float>(WindowSize().x);
        EXPECT_NEAR(down->position.x, c.screen.x, pixel);
        EXPECT_NEAR(down->position.y, c.screen.y, pixel);
        Mouse(SDL_MOUSEBUTTONUP, InWindow(c.screen));
        Frame();
        ASSERT_TRUE(Finger());
        EXPECT_EQ(Finger()->phase, TouchPhase::Ended);
        // One frame without events separates the cases, so the next press has to show up as a new
        // touch.
        Frame();
    }
}

TEST_F(DesktopWindowEvents, APressOnTheBarsBesideThePictureTouchesNothing) {
    Resize(1000, 600);
    const glm::vec2 leftEdge = InWindow({0.0f, engine::Screen::height * 0.5f});
    // Makes sure the bars are wide enough for the presses below to fall well inside them. With the
    // edge at 350 they land at x = 175 and x = 825, while the picture spans 350 to 650.
    ASSERT_GT(leftEdge.x, 100.0f);
    for (glm::vec2 at : {glm::vec2(leftEdge.x * 0.5f, 300.0f), glm::vec2(1000.0f - leftEdge.x * 0.5f, 300.0f)}) {
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        EXPECT_FALSE(Finger()) << "a press at " << at.x << " became a touch";
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frame();
    }
    // A finger that slides off the picture stays on its edge and is lifted there.
    Mouse(SDL_MOUSEBUTTONDOWN, InWindow({100.0f, 500.0f}));
    Frame();
    // x = 5 lies far out in the left bar, so the touch is expected at screen x = 0 instead of a
    // negative position.
    Mouse(SDL_MOUSEMOTION, {5.0f, 300.0f});
    Frame();
    ASSERT_TRUE(Finger());
    EXPECT_EQ(Finger()->position.x, 0.0f);
    Mouse(SDL_MOUSEBUTTONUP, {5.0f, 300.0f});
    Frame();
    EXPECT_EQ(Finger()->phase, TouchPhase::Ended);
}

TEST_F(DesktopWindowEvents, AClickOnAButtonInALetterboxedWindowOpensItsPanel) {
    h_.LoadScene("Game");
    h_.Step();
    ASSERT_NE(UIManager::Instance, nullptr);
    SkipTutorialAtOnce();
    h_.Step(2);
    Resize(900, 700);
    engine::GameObject* icon = MainPanel::Instance->PLBuildIcon.get();
    ASSERT_NE(icon, nullptr);
    // Worked out after the resize, because InWindow uses the window's current size.
    const glm::vec2 at = InWindow(UiDriver::Center(icon));
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Mouse(SDL_MOUSEBUTTONUP, at);  // a quick click: both between two frames
    Frame();
    for (int i = 0; i < engine::Resources::LoadFrames() + 3; ++i) Frame();
    engine::GameObject* centre = UiDriver::Find("UIRoot/Mid/JailCenter");
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(centre->activeInHierarchy());
}

TEST_F(DesktopWindowEvents, TheWheelAndACtrlDragZoomTheCameraAcrossItsWholeRange) {
    h_.LoadScene("Game");
    h_.Step();
    SkipTutorialAtOnce();
    h_.Step(2);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* ctrl = camera->GetComponent<CameraCtrl>();
    ASSERT_NE(ctrl, nullptr);
    // Over the prison, clear of the interface.
    const glm::vec2 at = InWindow({engine::Screen::width * 0.5f, engine::Screen::height * 0.55f});
    // The wheel events below carry no position of their own, so the pointer itself is moved to the
    // spot first.
    SDL_WarpMouseInWindow(SDL_GetWindowFromID(window->windowId()), static_cast<int>(at.x), static_cast<int>(at.y));
    SDL_PumpEvents();
    // The spot must have no interface object over it, or the gestures would not be a test of the
    // camera alone.
    ASSERT_EQ(UiDriver::TopHit(InScreen(at)), nullptr);
    auto spin = [&](int notches) {
        for (int i = 0; i < std::abs(notches); ++i) {
            SDL_Event e{};
            e.type = SDL_MOUSEWHEEL;
            e.wheel.windowID = window->windowId();
            e.wheel.y = notches > 0 ? 1 : -1;
            e.wheel.preciseY = static_cast<float>(e.wheel.y);
            SDL_PushEvent(&e);
            Frame();
        }
        for (int i = 0; i < 20; ++i) Frame();  // the fingers are lifted
    };
    // A drag with Ctrl held, upward widening, in steps of a frame each.
    auto drag = [&](int steps) {
        // No key event is sent, so the modifier is set in SDL's global state; it stays on until
        // cleared and would otherwise leak into later input.
        SDL_SetModState(KMOD_LCTRL);
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        glm::vec2 p = at;
        for (int i = 0; i < std::abs(steps); ++i) {
            // Window y grows downward, so a negative step moves up. Sixty steps make 720 pixels of
            // travel.
            p.y += steps > 0 ? -12.0f : 12.0f;
            Mouse(SDL_MOUSEMOTION, p);
            Frame();
        }
        Mouse(SDL_MOUSEBUTTONUP, p);
        SDL_SetModState(KMOD_NONE);
        for (int i = 0; i < 20; ++i) Frame();
    };
    // The two lambdas have different types; wrapping them in std::function lets one list hold
    // both. The drag starts where the wheel left the camera, at maxSize, so it too has to cross
    // the full range.
    for (const auto& pinch : {std::function<void(int)>(spin), std::function<void(int)>(drag)}) {
        pinch(60);  // fingers spread: the camera comes closer
        EXPECT_FLOAT_EQ(camera->orthographicSize, ctrl->minSize);
        pinch(-60);
        EXPECT_FLOAT_EQ(camera->orthographicSize, ctrl->maxSize);
        // A finger left over here would mix with the next gesture.
        EXPECT_EQ(engine::Input::touchCount(), 0);
    }
}

TEST_F(DesktopWindowEvents, LosingFocusSavesLiftsTheFingerAndTheTimeAwayPassesOnTheClock) {
    // Gives the settings a value to write before focus is lost.
    engine::Settings::SetInt("probe", 1);
    Mouse(SDL_MOUSEBUTTONDOWN, InWindow({300.0f, 300.0f}));
    Frame();
    ASSERT_TRUE(Finger());
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(h_.engine().hasFocus());
    EXPECT_TRUE(window->paused());
    EXPECT_TRUE(std::filesystem::exists(h_.dataDir() + "/settings.json")) << "focus loss saves the settings";
    ASSERT_TRUE(Finger());
    EXPECT_TRUE(engine::TouchEnded(Finger()->phase)) << "a finger is not left down on a screen gone to the background";
    // While away, presses reach nothing.
    Mouse(SDL_MOUSEBUTTONUP, InWindow({300.0f, 300.0f}));
    Mouse(SDL_MOUSEBUTTONDOWN, InWindow({300.0f, 300.0f}));
    Frame();
    EXPECT_FALSE(Finger());

    // Read while the window is still paused, so the sleep falls wholly within the time away.
    const double before = engine::Clock::Now();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Only the events are pumped and no frame is stepped, so the clock's advance cannot come from
    // a frame's own time.
    window->PumpEvents(h_.engine());
    EXPECT_TRUE(h_.engine().hasFocus());
    EXPECT_FALSE(window->paused());
    EXPECT_GE(engine::Clock::Now() - before, 0.3) << "the game hears of the time away from the clock";
}

TEST_F(DesktopWindowEvents, ClosingTheWindowIsReported) {
    // An ordinary frame must report an open window first, or the false after SDL_QUIT would prove
    // nothing.
    EXPECT_TRUE(Frame());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(Frame());
}

}  // namespace
