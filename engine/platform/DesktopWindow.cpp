#include "engine/platform/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/platform/Painter.h"

namespace engine::platform {
namespace {
constexpr float kPinchSpread = 300.0f;      // pixels between the two fingers as a pinch starts
constexpr float kClosestFingers = 40.0f;    // a pinch narrower than this starts again
constexpr float kWheelStep = 60.0f;         // one wheel notch widens (or narrows) the pinch by this many pixels
constexpr int kWheelQuietFrames = 6;        // frames without a notch that end a wheel pinch
constexpr int kLiftedFrames = 2;            // frames without fingers when a pinch starts again
constexpr float kDisplayShare = 0.9f;       // of the display's usable height

std::optional<KeyCode> KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;  // the phone's back button
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_MENU: return KeyCode::Menu;
        default: return std::nullopt;
    }
}
}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, int width, int height, std::string& error) {
    // SDL would fall back to a driver that shows nothing (or takes over the console): only a
    // display, or a driver asked for by name, makes a window.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool named = asked && *asked;
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (!named && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error = "no display: DISPLAY and WAYLAND_DISPLAY are not set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!named && (driver == "offscreen" || driver == "dummy" || driver == "kmsdrm")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display: only the " + driver + " video driver is available";
        return nullptr;
    }
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    w->width_ = width;
    w->height_ = height;
    // As tall as the display allows, in the screen's proportion.
    SDL_Rect usable{0, 0, 800, 1000};
    SDL_GetDisplayUsableBounds(0, &usable);
    int h = std::max(200, static_cast<int>(static_cast<float>(usable.h) * kDisplayShare));
    int wpx = std::max(100, h * width / std::max(height, 1));
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wpx, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (w->renderer_)
        w->texture_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!w->texture_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The picture keeps its proportion whatever the window's shape, and mouse positions arrive in
    // its pixels.
    SDL_RenderSetLogicalSize(w->renderer_, width, height);
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    return w;
}

DesktopWindow::~DesktopWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t DesktopWindow::windowId() const { return SDL_GetWindowID(window_); }

bool DesktopWindow::OnPicture(float x, float y) const {
    return x >= 0.0f && y >= 0.0f && x < static_cast<float>(width_) && y < static_cast<float>(height_);
}

glm::vec2 DesktopWindow::ScreenPoint(float x, float y) const {
    return {std::clamp(x, 0.0f, static_cast<float>(width_ - 1)),
            std::clamp(static_cast<float>(height_) - y, 0.0f, static_cast<float>(height_ - 1))};
}

// Finger 0 stays under the pointer, so the game's test for a touch on the interface looks where
// the player points; finger 1 is `spread` pixels beside it, towards the middle of the screen.
void DesktopWindow::PlaceFingers(TouchPhase phase) {
    const glm::vec2 side(pinchCentre_.x < static_cast<float>(width_) * 0.5f ? pinchSpread_ : -pinchSpread_, 0.0f);
    Input::SimulateTouch(0, phase, pinchCentre_);
    Input::SimulateTouch(1, phase, pinchCentre_ + side);
}

void DesktopWindow::StartPinch(glm::vec2 at, bool byDrag) {
    pinchCentre_ = at;
    pinchByDrag_ = byDrag;
    pinchWanted_ = true;
    pinchPixels_ = 0.0f;
}

void DesktopWindow::StopPinch() {
    pinchWanted_ = pinchByDrag_ = false;
    pinchPixels_ = 0.0f;
    if (!pinching_) return;
    PlaceFingers(TouchPhase::Ended);
    pinching_ = false;
}

// Once a frame: the pinch's fingers move by what the wheel or the drag asked since the last
// frame. Fingers cannot pass each other nor leave the screen: at either end they are lifted for
// a frame and put down again, as a player pinches again, so zooming goes as far as the game lets.
void DesktopWindow::StepPinch() {
    if (liftedFrames_ > 0) {
        --liftedFrames_;
        return;
    }
    if (!pinchWanted_) return;
    if (!pinching_) {
        pinching_ = true;
        pinchSpread_ = kPinchSpread;
        PlaceFingers(TouchPhase::Began);
        return;
    }
    if (pinchPixels_ == 0.0f) return;
    const float widest = static_cast<float>(width_) * 0.5f;
    float spread = pinchSpread_ + pinchPixels_;
    if (pinchSpread_ == kPinchSpread) spread = std::clamp(spread, kClosestFingers, widest);  // a fresh pinch takes what fits
    if (spread < kClosestFingers || spread > widest) {
        PlaceFingers(TouchPhase::Ended);
        pinching_ = false;
        liftedFrames_ = kLiftedFrames;
        return;  // the rest of the motion goes to the next pinch
    }
    pinchSpread_ = spread;
    pinchPixels_ = 0.0f;
    PlaceFingers(TouchPhase::Moved);
}

void DesktopWindow::HandleEvent(const SDL_Event& e, Engine& engine) {
    switch (e.type) {
        case SDL_QUIT: closed_ = true; return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                Background(engine);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Foreground(engine);
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                exposed_ = true;
            return;
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.button != SDL_BUTTON_LEFT || fingerDown_ || pinchWanted_ || paused_) return;
            if (!OnPicture(static_cast<float>(e.button.x), static_cast<float>(e.button.y))) return;
            const glm::vec2 p = ScreenPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (SDL_GetModState() & KMOD_CTRL) {
                StartPinch(p, true);
                pinchStartY_ = p.y;
                return;
            }
            fingerDown_ = true;
            lastFinger_ = p;
            Input::SimulateTouch(0, TouchPhase::Began, p);
            return;
        }
        case SDL_MOUSEMOTION: {
            const glm::vec2 p = ScreenPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            if (fingerDown_) pendingMove_ = p;
            if (pinchByDrag_) {
                pinchPixels_ += p.y - pinchStartY_;  // upward widens
                pinchStartY_ = p.y;
            }
            return;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) return;
            const glm::vec2 p = ScreenPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (pinchByDrag_) return StopPinch();
            if (!fingerDown_) return;
            if (pendingMove_) Input::SimulateTouch(0, TouchPhase::Moved, *pendingMove_);
            pendingMove_.reset();
            Input::SimulateTouch(0, TouchPhase::Ended, p);
            fingerDown_ = false;
            return;
        }
        case SDL_MOUSEWHEEL: {
            const float notches = e.wheel.preciseY;
            Input::SimulateScroll(glm::vec2(e.wheel.preciseX, notches));
            if (fingerDown_ || pinchByDrag_ || notches == 0.0f) return;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            float lx = 0, ly = 0;
            SDL_RenderWindowToLogical(renderer_, mx, my, &lx, &ly);
            if (!pinchWanted_ && (paused_ || !OnPicture(lx, ly))) return;
            if (!pinchWanted_) StartPinch(ScreenPoint(lx, ly), false);
            pinchPixels_ += kWheelStep * notches;
            wheelFramesLeft_ = kWheelQuietFrames;
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) return;
            if (auto k = KeyOf(e.key.keysym.sym)) Input::SimulateKey(*k, e.type == SDL_KEYDOWN);
            return;
        default: return;
    }
}

void DesktopWindow::Background(Engine& engine) {
    if (paused_) return;
    // The finger cannot stay on a screen that is gone.
    if (fingerDown_) {
        const glm::vec2 at = pendingMove_.value_or(lastFinger_);
        Input::SimulateTouch(0, TouchPhase::Canceled, at);
        fingerDown_ = false;
        pendingMove_.reset();
    }
    StopPinch();
    paused_ = true;
    pausedAt_ = std::chrono::steady_clock::now();
    if (engine.hasFocus()) engine.SetFocus(false);
}

void DesktopWindow::Foreground(Engine& engine) {
    if (!paused_) return;
    paused_ = false;
    Clock::Advance(std::chrono::duration<double>(std::chrono::steady_clock::now() - pausedAt_).count());
    if (!engine.hasFocus()) engine.SetFocus(true);
}

bool DesktopWindow::PumpEvents(Engine& engine, int waitMs) {
    SDL_Event e;
    if (waitMs > 0 && SDL_WaitEventTimeout(&e, waitMs)) HandleEvent(e, engine);
    while (SDL_PollEvent(&e)) HandleEvent(e, engine);
    if (pendingMove_) {
        Input::SimulateTouch(0, TouchPhase::Moved, *pendingMove_);
        lastFinger_ = *pendingMove_;
        pendingMove_.reset();
    }
    StepPinch();
    if (pinchWanted_ && !pinchByDrag_ && --wheelFramesLeft_ <= 0) StopPinch();
    return !closed_;
}

void DesktopWindow::Present(const Painter& painter) {
    if (painter.width() != width_ || painter.height() != height_) {  // the game changed its render size
        SDL_DestroyTexture(texture_);
        width_ = painter.width();
        height_ = painter.height();
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width_, height_);
        SDL_RenderSetLogicalSize(renderer_, width_, height_);
        if (!texture_) return;
    }
    SDL_UpdateTexture(texture_, nullptr, painter.pixels(), painter.pitch());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine::platform
