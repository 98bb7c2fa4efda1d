// The scene pass: every visible object as a flat shape in a colour of its kind, far ones first.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Renderer.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/Painter.h"

namespace engine::platform {
namespace {
constexpr glm::vec4 kLabelColour{1.0f, 1.0f, 1.0f, 0.95f};
constexpr glm::vec4 kEffectColour{1.0f, 0.92f, 0.3f, 0.9f};
constexpr float kWalkerRadius = 0.9f;   // world units
constexpr float kMarkerSide = 1.6f;     // world units: objects with no box of their own
constexpr float kFitMargin = 1.1f;      // the top-down view leaves a tenth around the scene
constexpr size_t kLabelLength = 10;     // characters of a label
constexpr float kLabelledMarker = 24.0f;  // pixels: smaller markers go without a label
// Labels in parts of the screen's height: the window shows the whole screen in the display's
// height, often at less than half its pixels, and a label must still be read there.
constexpr float kSmallestLabel = 1.0f / 90.0f;
constexpr float kLargestLabel = 1.0f / 45.0f;
constexpr float kSmallestSceneText = 1.0f / 70.0f;

// Components of the engine's own classes say how to draw; the game's classes say what it is.
bool IsEngineClass(const Component* c) { return std::strncmp(typeid(*c).name(), "N6engine", 8) == 0; }

std::string_view ShortLabel(std::string_view s) {
    if (s.size() <= kLabelLength) return s;
    size_t n = kLabelLength;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // whole UTF-8 characters
    return s.substr(0, n);
}

struct Shape {
    GameObject* object;
    enum class Form { Box, Walker, Marker, Effect, Text } form;
    long long depth;  // thousandths along the view
    size_t order;
};

// The outline of a projected box: the convex hull of its eight corners, at most eight points.
struct Outline {
    std::array<glm::vec2, 8> points;
    size_t size = 0;
    std::span<const glm::vec2> corners() const { return {points.data(), size}; }
};

// Bounds of the unit cube's eight corners under `m`, projected: the collider's outline.
Outline BoxOutline(const glm::mat4& m, const SceneView& view) {
    std::array<glm::vec2, 8> p;
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 corner(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f, 1.0f);
        p[i] = glm::vec2(view.ToScreen(glm::vec3(m * corner)));
    }
    // Convex hull, monotone chain.
    std::sort(p.begin(), p.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::array<glm::vec2, 16> hull;
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
        hull[k++] = p[i - 1];
    }
    Outline out;
    out.size = std::min<size_t>(k > 1 ? k - 1 : k, out.points.size());
    std::copy_n(hull.begin(), out.size, out.points.begin());
    return out;
}

BoxCollider* BoxOf(GameObject* o) {
    auto* b = o->GetComponent<BoxCollider>();
    return b && b->enabled() ? b : nullptr;
}

bool PlayingEffect(GameObject* o) {
    auto* ps = o->GetComponent<ParticleSystem>();
    if (ps && ps->isPlaying()) return true;
    auto* sk = o->GetComponent<SkeletonAnimation>();
    return sk && sk->enabled();
}

// How the object is drawn, if at all. UI widgets belong to the canvas pass.
bool FormOf(GameObject* o, Shape::Form& form) {
    if (o->destroyed() || !o->activeInHierarchy() || o->rectTransform()) return false;
    if (auto* t = o->GetComponent<TextMesh>(); t && t->enabled() && !t->text.empty()) return form = Shape::Form::Text, true;
    if (BoxOf(o)) return form = Shape::Form::Box, true;
    if (o->GetComponent<NavMeshAgent>()) return form = Shape::Form::Walker, true;
    if (PlayingEffect(o)) return form = Shape::Form::Effect, true;
    if (auto* r = o->GetComponent<Renderer>(); r && r->isVisible()) return form = Shape::Form::Marker, true;
    for (const auto& c : o->components())
        if (!IsEngineClass(c.get()) && o->transform()->parent()) return form = Shape::Form::Marker, true;
    return false;
}

float LargestScale(const Transform* t) {
    const glm::vec3 s = t->lossyScale();
    return std::max({std::abs(s.x), std::abs(s.z), 0.2f});
}

void DrawLabel(Painter& p, std::string_view text, glm::vec2 at, float size) {
    p.DrawText(ShortLabel(text), at - glm::vec2(200.0f, size), at + glm::vec2(200.0f, size), size, kLabelColour,
               TextPlacement{0, 0, false});
}

void DrawShape(Painter& p, const Shape& s, const SceneView& view) {
    GameObject* o = s.object;
    const glm::vec2 at(view.ToScreen(o->transform()->position()));
    const float screen = static_cast<float>(Screen::height);
    const float label = std::clamp(view.pixelsPerUnit * 1.1f, screen * kSmallestLabel, screen * kLargestLabel);
    const float smallLabel = std::max(screen * kSmallestLabel, label * 0.8f);
    const glm::vec4 colour = ColourOfName(KindOf(o));
    switch (s.form) {
        case Shape::Form::Box: {
            BoxCollider* box = BoxOf(o);
            glm::mat4 m;
            if (!box->UnitCubeToWorld(m)) return;
            const Outline outline = BoxOutline(m, view);
            if (outline.size == 0) return;
            // Trigger volumes are places to stand in: seen through.
            p.FillPolygon(outline.corners(), glm::vec4(glm::vec3(colour), box->isTrigger ? 0.3f : 0.85f));
            p.OutlinePolygon(outline.corners(), glm::vec4(glm::vec3(colour) * 0.5f, 1.0f));
            glm::vec2 c(0.0f);
            for (glm::vec2 q : outline.corners()) c += q;
            DrawLabel(p, KindOf(o), c / static_cast<float>(outline.size), label);
            return;
        }
        case Shape::Form::Walker:
            p.FillDisc(at, std::max(4.0f, kWalkerRadius * LargestScale(o->transform()) * view.pixelsPerUnit), colour);
            DrawLabel(p, KindOf(o), at, smallLabel);
            return;
        case Shape::Form::Effect:
            p.FillPie(at, std::max(3.0f, 0.5f * view.pixelsPerUnit), 1.0f, kEffectColour);
            return;
        case Shape::Form::Marker: {
            const float h = std::max(3.0f, 0.5f * kMarkerSide * LargestScale(o->transform()) * view.pixelsPerUnit);
            p.FillRect(at - h, at + h, glm::vec4(glm::vec3(colour), 0.8f));
            if (h * 2.0f >= kLabelledMarker) DrawLabel(p, KindOf(o), at, smallLabel);  // small ones would only clutter
            return;
        }
        case Shape::Form::Text: {
            auto* t = o->GetComponent<TextMesh>();
            DrawLabel(p, t->text, at, std::max(screen * kSmallestSceneText, std::min(view.pixelsPerUnit * 1.6f, screen * kLargestLabel * 1.5f)));
            return;
        }
    }
}
}  // namespace

std::string_view KindOf(const GameObject* o) {
    for (const auto& c : o->components())
        if (!IsEngineClass(c.get())) return c->TypeName();
    const std::string_view n = o->name;
    return n.substr(0, n.find('('));
}

SceneView SceneView::Current() {
    SceneView v;
    if (Camera* cam = Camera::main()) {
        v.camera = cam;
        v.pixelsPerUnit = static_cast<float>(Screen::height) / (2.0f * std::max(cam->orthographicSize, 1e-3f));
        return v;
    }
    // Fitted to what stands still: walkers and effects come and go.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& o : Engine::Current().objects()) {
        Shape::Form form;
        if (!o || !FormOf(o.get(), form) || form == Shape::Form::Walker || form == Shape::Form::Effect) continue;
        std::array<glm::vec3, 5> points;
        size_t n = 0;
        points[n++] = o->transform()->position();
        glm::mat4 m;
        if (BoxCollider* box = BoxOf(o.get()); box && box->UnitCubeToWorld(m))
            for (float x : {-1.0f, 1.0f})
                for (float z : {-1.0f, 1.0f}) points[n++] = glm::vec3(m * glm::vec4(x, 0.0f, z, 1.0f));
        for (const glm::vec3& p : std::span(points.data(), n)) {
            lo = glm::min(lo, glm::vec2(p.x, p.z));
            hi = glm::max(hi, glm::vec2(p.x, p.z));
        }
    }
    if (lo.x > hi.x) lo = hi = glm::vec2(0.0f);
    const glm::vec2 extent = glm::max((hi - lo) * kFitMargin, glm::vec2(10.0f));
    v.centre = glm::vec3((lo.x + hi.x) * 0.5f, 0.0f, (lo.y + hi.y) * 0.5f);
    v.pixelsPerUnit = std::min(static_cast<float>(Screen::width) / extent.x, static_cast<float>(Screen::height) / extent.y);
    return v;
}

glm::vec3 SceneView::ToScreen(const glm::vec3& world) const {
    if (camera) return camera->WorldToScreenPoint(world);
    // From above: x to the right, z up the screen, higher things nearer.
    const glm::vec3 d = world - centre;
    return {static_cast<float>(Screen::width) * 0.5f + d.x * pixelsPerUnit,
            static_cast<float>(Screen::height) * 0.5f + d.z * pixelsPerUnit, 1000.0f - d.y};
}

void DrawScene(Painter& painter, const SceneView& view) {
    static std::vector<Shape> shapes;  // kept from frame to frame: drawing makes no new lists
    shapes.clear();
    for (const auto& o : Engine::Current().objects()) {
        Shape::Form form;
        if (!o || !FormOf(o.get(), form)) continue;
        // Depths a thousandth apart count as the same: the order stays a strict one.
        const float depth = view.ToScreen(o->transform()->position()).z;
        shapes.push_back({o.get(), form, std::llround(depth * 1000.0f), shapes.size()});
    }
    // Far first; boxes (floors, rooms) under what stands on them at the same depth; else in
    // creation order (a sort that needs no room of its own).
    std::sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        const bool boxA = a.form == Shape::Form::Box, boxB = b.form == Shape::Form::Box;
        if (boxA != boxB) return boxA;
        return a.order < b.order;
    });
    for (const Shape& s : shapes) DrawShape(painter, s, view);
}

void DrawFrame(Painter& painter) {
    painter.Clear(glm::vec4(0.16f, 0.18f, 0.2f, 1.0f));
    const SceneView view = SceneView::Current();
    DrawScene(painter, view);
    DrawWorldCanvases(painter, view);
    DrawCanvases(painter);
    painter.EndFrame();
}

glm::vec4 ColourOfName(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // A hue from the hash, saturation and value kept in a readable band.
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float s = 0.45f + static_cast<float>((h >> 9) % 30u) / 100.0f;
    const float v = 0.6f + static_cast<float>((h >> 17) % 30u) / 100.0f;
    const float c = v * s, x = c * (1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f)), m = v - c;
    glm::vec3 rgb = hue < 1 ? glm::vec3(c, x, 0) : hue < 2 ? glm::vec3(x, c, 0) : hue < 3 ? glm::vec3(0, c, x)
                  : hue < 4 ? glm::vec3(0, x, c) : hue < 5 ? glm::vec3(x, 0, c) : glm::vec3(c, 0, x);
    return glm::vec4(rgb + m, 1.0f);
}

}  // namespace engine::platform
