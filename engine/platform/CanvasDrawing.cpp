// The canvas pass: the overlay canvases in draw order (sorting layer, sorting order, then the
// later canvas on top; within one, depth first in sibling order), as the UI ray cast sees them;
// and the world-space canvases over their holders in the scene.
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::platform {
namespace {
constexpr float kWorldCanvasSide = 2.0f;  // world units a floating canvas covers
constexpr float kSmallestText = 12.0f;    // pixels: smaller texts are drawn at this size
constexpr float kDimmed = 0.55f;          // a button that cannot be pressed, darkened
constexpr float kFaintest = 0.5f / 255.0f;  // alpha below this rounds to nothing on the screen

// Where canvas points (the world space of the widgets) land on the screen.
// An overlay's canvas points are screen points; a floating canvas's whole screen is a square of
// `side` pixels centred on `centre`.
struct Placement {
    bool floating = false;
    glm::vec2 centre{0.0f};
    float side = 0.0f;
    glm::vec2 toScreen(glm::vec3 w) const {
        if (!floating) return glm::vec2(w);
        const glm::vec2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
        return centre + (glm::vec2(w) / screen - 0.5f) * side;
    }
    bool clips() const { return !floating; }  // masks clip (overlays only)
};

glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Screen corners of the rectangle (lower-left, upper-right).
std::pair<glm::vec2, glm::vec2> ScreenBox(RectTransform* rt, const Placement& at) {
    const Rect r = rt->rect();
    const glm::vec2 a = at.toScreen(rt->TransformPoint(glm::vec3(r.xMin(), r.yMin(), 0.0f)));
    const glm::vec2 b = at.toScreen(rt->TransformPoint(glm::vec3(r.xMax(), r.yMax(), 0.0f)));
    return {glm::min(a, b), glm::max(a, b)};
}

// The button whose face the graphic is, if any.
Button* ButtonOf(Graphic* g) {
    for (const auto& c : g->gameObject()->components())
        if (auto* b = dynamic_cast<Button*>(c.get()); b && (!b->targetGraphic.get() || b->targetGraphic.get() == g))
            return b;
    return nullptr;
}

// Whether an active text is on the object or below it (a walk that makes no list).
bool HasText(Transform* t) {
    if (!t->gameObject()->activeInHierarchy()) return false;
    for (const auto& c : t->gameObject()->components())
        if (dynamic_cast<Text*>(c.get())) return true;
    for (Transform* child : t->children())
        if (HasText(child)) return true;
    return false;
}

// Colour and alpha the renderer applies on top of the graphic's own, groups and state included.
glm::vec4 Tint(Graphic* g) {
    glm::vec4 t = g->rendererColor;
    t.a *= g->rendererAlpha * CanvasGroup::GroupAlpha(g->transform());
    if (Button* b = ButtonOf(g); b && !b->IsInteractable()) t *= glm::vec4(glm::vec3(kDimmed), 0.8f);
    return t;
}

TextPlacement PlacementOf(const Text& t) {
    const int i = static_cast<int>(t.alignment);
    return {i % 3 - 1, 1 - i / 3, t.horizontalOverflow == HorizontalWrapMode::Wrap};
}

void DrawText(Painter& p, Text* t, const Placement& at, glm::vec4 tint) {
    // Kept from text to text: a frame makes no new strings.
    static std::string plain;
    const std::string& text = t->supportRichText ? (Text::StripRichText(t->text, plain), plain) : t->text;
    if (text.empty()) return;
    RectTransform* rt = t->rectTransform();
    const auto [lo, hi] = ScreenBox(rt, at);
    // A canvas unit of this widget, in pixels.
    const float unit = glm::length(at.toScreen(rt->TransformPoint({0, 1, 0})) - at.toScreen(rt->TransformPoint({0, 0, 0})));
    const TextPlacement place = PlacementOf(*t);
    float size = std::max(kSmallestText, static_cast<float>(t->fontSize) * unit);
    if (t->resizeTextForBestFit) {
        const float smallest = std::max(kSmallestText, static_cast<float>(t->resizeTextMinSize) * unit);
        size = std::max(smallest, static_cast<float>(t->resizeTextMaxSize) * unit);
        for (;;) {
            const glm::vec2 need = p.MeasureText(text, size, place.wrap ? hi.x - lo.x : 0.0f);
            if (size <= smallest || (need.y <= hi.y - lo.y && need.x <= hi.x - lo.x)) break;
            size = std::max(smallest, size * 0.85f);
        }
    }
    p.DrawText(text, lo, hi, size, t->color * tint, place);
}

void DrawGraphic(Painter& p, Graphic* g, const Placement& at) {
    RectTransform* rt = g->rectTransform();
    if (!rt) return;
    glm::vec4 tint = Tint(g);
    if (tint.a <= 0.0f) return;
    if (auto* t = dynamic_cast<Text*>(g)) return DrawText(p, t, at, tint);
    auto* image = dynamic_cast<Image*>(g);
    // Sprites are drawn as a colour of their name; a plain white picture as one of its object's.
    if (image && image->activeSprite()) tint *= ColourOfName(image->activeSprite()->name);
    else if (image && image->color == glm::vec4(1.0f)) tint *= ColourOfName(g->gameObject()->name);
    if (image && image->type == Image::Type::Filled && image->fillMethod != Image::FillMethod::Horizontal &&
        image->fillMethod != Image::FillMethod::Vertical) {
        const auto [lo, hi] = ScreenBox(rt, at);
        p.FillPie((lo + hi) * 0.5f, std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f, image->fillAmount, image->color * tint);
        return;
    }
    const UIMesh& mesh = g->mesh();
    // Kept from graphic to graphic: a frame makes no new lists.
    static std::vector<glm::vec2> points;
    static std::vector<glm::vec4> colours;
    points.clear();
    colours.clear();
    bool seen = false;
    for (const UIVertex& v : mesh.vertices) {
        points.push_back(at.toScreen(rt->TransformPoint(v.position)));
        colours.push_back(v.color * tint);
        seen = seen || colours.back().a >= kFaintest;
    }
    // A see-through picture (a tap area over the whole screen) shows nothing, not even its name.
    if (!seen) return;
    p.FillTriangles(points, colours, mesh.indices);
    // A button with no text of its own is told by its name.
    if (ButtonOf(g) && !HasText(g->transform())) {
        const auto [lo, hi] = ScreenBox(rt, at);
        p.DrawText(g->gameObject()->name, lo, hi, std::clamp((hi.y - lo.y) * 0.18f, kSmallestText, 28.0f),
                   glm::vec4(1.0f, 1.0f, 1.0f, tint.a), TextPlacement{0, 0, true});
    }
}

struct Walker {
    Painter& painter;
    const Placement& at;
    Canvas* sortRoot;
    std::optional<glm::vec4> clip;

    void Walk(Transform* t) {
        GameObject* o = t->gameObject();
        if (o->destroyed() || !o->activeInHierarchy()) return;
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (Canvas* c = rt ? rt->canvasHere() : nullptr) {
            if (!c->enabled()) return;
            if (c != sortRoot && c->overrideSorting) return;  // drawn in its own turn
        }
        Mask* mask = o->GetComponent<Mask>();
        if (mask && !mask->enabled()) mask = nullptr;
        for (const auto& cp : o->components()) {
            auto* g = dynamic_cast<Graphic*>(cp.get());
            if (!g || !g->enabled() || (mask && !mask->showMaskGraphic)) continue;
            DrawGraphic(painter, g, at);
        }
        const std::optional<glm::vec4> outer = clip;
        if (mask && rt && at.clips()) {
            const auto [lo, hi] = ScreenBox(rt, at);
            const glm::vec4 box(lo, hi - lo);
            clip = outer ? Intersect(*outer, box) : box;
            painter.SetClip(&*clip);
        }
        for (Transform* child : t->children()) Walk(child);
        if (clip != outer) {
            clip = outer;
            painter.SetClip(clip ? &*clip : nullptr);
        }
    }
};

// The canvases that draw in a turn of their own, in draw order; kept from frame to frame.
const std::vector<Canvas*>& SortingRoots(bool worldSpace) {
    static std::vector<Canvas*> roots;
    roots.clear();
    UiSystem* ui = UiSystem::Existing();
    if (!ui) return roots;
    for (const auto& ref : ui->canvases()) {
        Canvas* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || c->sortingRoot() != c) continue;
        if ((c->renderMode == RenderMode::WorldSpace) == worldSpace) roots.push_back(c);
    }
    std::sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if (a->effectiveSortingLayer() != b->effectiveSortingLayer()) return a->effectiveSortingLayer() < b->effectiveSortingLayer();
        if (a->effectiveSortingOrder() != b->effectiveSortingOrder()) return a->effectiveSortingOrder() < b->effectiveSortingOrder();
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return roots;
}
}  // namespace

void DrawCanvases(Painter& painter) {
    const Placement overlay;
    for (Canvas* c : SortingRoots(false)) Walker{painter, overlay, c, std::nullopt}.Walk(c->transform());
    painter.SetClip(nullptr);
}

void DrawWorldCanvases(Painter& painter, const SceneView& view) {
    // Headless a floating canvas is laid out over the whole screen; it is drawn as a square of
    // kWorldCanvasSide world units facing the viewer, centred over the object that holds it.
    for (Canvas* c : SortingRoots(true)) {
        Transform* holder = c->transform()->parent() ? c->transform()->parent() : c->transform();
        Placement floating;
        floating.floating = true;
        floating.centre = glm::vec2(view.ToScreen(holder->position()));
        floating.side = kWorldCanvasSide * view.pixelsPerUnit;
        Walker{painter, floating, c, std::nullopt}.Walk(c->transform());
    }
}

}  // namespace engine::platform
