#pragma once
// The desktop window: shows the painter's picture letterboxed in the design proportion and turns
// the window system's events into what a phone would give the game. The mouse is one finger
// (left button down, drag, up); the wheel, or a drag with Ctrl held, is a two-finger pinch
// around the pointer; keys go to Input's keys; closing the window is reported to the caller,
// which quits the game as a phone would.
//
// Only the picture is the phone's screen: a press on the bars around it touches nothing, and a
// finger dragged off the picture stays on its edge. A window without focus is a phone app in the
// background: the game hears the focus loss (and saves), a finger still down is lifted, and the
// caller runs no frames until focus comes back; the wall clock then moves on by the time away,
// so the game sees it as a phone's game would.
#include <chrono>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {
class Engine;
enum class TouchPhase;
}

namespace engine::platform {

class Painter;

class DesktopWindow {
public:
    // A window showing `width` x `height` screen pixels, scaled to fit the display; null when no
    // display can be opened, with the reason in `error`.
    static std::unique_ptr<DesktopWindow> Open(const std::string& title, int width, int height, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Hands the events since the last call to the engine (queued input for the next frame,
    // focus at once), first waiting up to `waitMs` for one when there is none. False once the
    // player has closed the window.
    bool PumpEvents(Engine& engine, int waitMs = 0);
    // Shows the picture.
    void Present(const Painter& painter);
    // The window has no focus: no frames should run.
    bool paused() const { return paused_; }
    // Whether the window was uncovered or resized since the last call: the picture is to be
    // shown again even when no frame ran.
    bool TakeExposed() { return std::exchange(exposed_, false); }
    uint32_t windowId() const;

private:
    DesktopWindow() = default;
    void HandleEvent(const SDL_Event& e, Engine& engine);
    // The screen point under a point of the picture (SDL's logical pixels, y down), kept on the
    // picture; OnPicture: whether the point is on it.
    glm::vec2 ScreenPoint(float x, float y) const;
    bool OnPicture(float x, float y) const;
    void Background(Engine& engine);
    void Foreground(Engine& engine);
    void StartPinch(glm::vec2 at, bool byDrag);
    void StopPinch();
    void StepPinch();
    void PlaceFingers(TouchPhase phase);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;

    bool closed_ = false;
    bool paused_ = false;
    bool exposed_ = false;
    std::chrono::steady_clock::time_point pausedAt_;
    bool fingerDown_ = false;               // the mouse's finger
    std::optional<glm::vec2> pendingMove_;  // the last move this frame: one per frame reaches the game
    glm::vec2 lastFinger_{0.0f};            // where the game last heard the finger
    // A pinch: finger 0 at the pointer, finger 1 `spread` pixels beside it; moved once a frame.
    bool pinchWanted_ = false;  // the wheel turns or a Ctrl-drag is on
    bool pinching_ = false;     // the game has the two fingers
    bool pinchByDrag_ = false;
    glm::vec2 pinchCentre_{0.0f};
    float pinchStartY_ = 0.0f;  // the Ctrl-drag's last height
    float pinchSpread_ = 0.0f;
    float pinchPixels_ = 0.0f;  // widening asked since the last frame
    int liftedFrames_ = 0;      // fingers lifted to pinch again
    int wheelFramesLeft_ = 0;  // a wheel pinch ends after a few quiet frames
};

}  // namespace engine::platform
