#pragma once
// The desktop window: shows the painter's picture letterboxed in the design proportion and turns
// the window system's events into what a phone would give the game. The mouse is one finger
// (left button down, drag, up); the wheel, or a drag with Ctrl held, is a two-finger pinch
// around the pointer; keys go to Input's keys; focus changes reach the game as focus changes,
// and closing the window is reported to the caller, which quits the game as a phone would.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {
class Engine;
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
    // focus at once). False once the player has closed the window.
    bool PumpEvents(Engine& engine);
    // Shows the picture.
    void Present(const Painter& painter);

private:
    DesktopWindow() = default;
    void HandleEvent(const SDL_Event& e, Engine& engine);
    glm::vec2 ScreenPoint(float x, float y) const;
    void PinchTo(float spread);
    void BeginPinch(glm::vec2 centre);
    void EndPinch();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;

    bool closed_ = false;
    bool fingerDown_ = false;               // the mouse's finger
    std::optional<glm::vec2> pendingMove_;  // the last move this frame: one per frame reaches the game
    // A pinch: two fingers either side of a centre, `spread` pixels apart.
    bool pinching_ = false;
    bool pinchByDrag_ = false;
    glm::vec2 pinchCentre_{0.0f};
    float pinchStartY_ = 0.0f;
    float pinchSpread_ = 0.0f;
    int wheelFramesLeft_ = 0;  // a wheel pinch ends after a few quiet frames
};

}  // namespace engine::platform
