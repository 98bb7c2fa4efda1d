#pragma once
// Draws what the running engine shows, from its plain state only, with no art: the scene through
// the main camera, then the canvases in draw order. Placement is exact (a widget is drawn on its
// screen rectangle, a box where the ray casts find it); the look is a placeholder: every object
// is a flat shape in a colour of its kind with a short label, every sprite a colour of its own.
//
// Without a main camera the scene is seen from straight above (x to the right, z up the
// screen), fitted to everything that stands still in it.
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace engine {
class Camera;
class GameObject;
class Transform;
}

namespace engine::platform {

class Painter;

// How world points reach the screen this frame.
struct SceneView {
    const Camera* camera = nullptr;  // null: the top-down view below
    glm::vec3 centre{0.0f};
    float pixelsPerUnit = 1.0f;

    // The main camera's, else a top-down view fitted to the scene.
    static SceneView Current();
    // Screen point (lower-left origin, pixels) and depth along the view.
    glm::vec3 ToScreen(const glm::vec3& world) const;
};

void DrawFrame(Painter& painter);
void DrawScene(Painter& painter, const SceneView& view);
void DrawCanvases(Painter& painter);
// The world-space canvases (timers, money bubbles over the scene), facing the screen over their
// holder's place.
void DrawWorldCanvases(Painter& painter, const SceneView& view);

// What an object is drawn as: its first game component's class, else its name without "(Clone)"
// (a view of either). Its colour is ColourOfName of that.
std::string_view KindOf(const GameObject* o);
// A stable colour for a name: the same name always gives the same colour.
glm::vec4 ColourOfName(std::string_view name);

}  // namespace engine::platform
