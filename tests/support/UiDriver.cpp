/*
 * Turns object paths into screen points, queues touches there and steps the harness so the game
 * consumes them. Lookups and measurements are static and leave the game as it is; gestures advance
 * it by several frames, so state read afterwards is already later. The results of Click and Hold
 * come from a ray cast made before the touch: they tell whether the object could be hit, not what
 * the game did with it.
 */
#include "tests/support/UiDriver.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

using namespace engine;

GameObject* UiDriver::Find(Transform* root, const std::string& path) {
    if (!root) return nullptr;
    if (path.empty()) return root->gameObject();
    Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Puts each parent's name in front until the top: Leaf, Child/Leaf, Root/Child/Leaf. The object
// must not be null. Names may repeat, so Find on the result can give an earlier object with the
// same path.
std::string UiDriver::PathOf(GameObject* o) {
    std::string path = o->name;
    for (engine::Transform* t = o->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

GameObject* UiDriver::Find(const std::string& path) {
    // "UIRoot/Bot/Icon" splits into "UIRoot" and "Bot/Icon". Without a slash the whole path is the
    // head and the rest is empty, which gives the root itself.
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    // A root with the right name but without the rest of the path does not end the search, as
    // several roots can share a name.
    for (const auto& o : Engine::Current().objects()) {
        if (!o || o->destroyed() || o->transform()->parent() || o->name != head) continue;
        if (GameObject* found = Find(o->transform(), rest)) return found;
    }
    return nullptr;
}

Rect UiDriver::ScreenRect(GameObject* o) {
    RectTransform* rt = o ? o->rectTransform() : nullptr;
    return rt ? rt->screenRect() : Rect();
}

glm::vec2 UiDriver::Center(GameObject* o) { return ScreenRect(o).center(); }

GameObject* UiDriver::TopHit(glm::vec2 p) { return EventSystem::current()->RaycastTop(p); }

bool UiDriver::Reaches(GameObject* o) {
    if (!o) return false;
    GameObject* hit = TopHit(Center(o));
    return hit && hit->transform()->IsChildOf(o->transform());
}

void UiDriver::TapAt(glm::vec2 p, int fingerId) {
    Input::SimulateTap(p, fingerId);
    h_.Step(2);
}

bool UiDriver::Click(GameObject* o) {
    if (!o) return false;
    // Must come before the tap, which may close or move the object. The tap is sent even when
    // something covers the object, so whatever lies on top receives it.
    bool reaches = Reaches(o);
    TapAt(Center(o));
    return reaches;
}

bool UiDriver::Click(const std::string& path) { return Click(Find(path)); }

void UiDriver::HoldAt(glm::vec2 p, double seconds, int fingerId) {
    Input::SimulateTouch(fingerId, TouchPhase::Began, p);
    h_.StepSeconds(seconds);
    Input::SimulateTouch(fingerId, TouchPhase::Ended, p);
    h_.Step(1);
}

bool UiDriver::Hold(const std::string& path, double seconds) {
    GameObject* o = Find(path);
    if (!o) return false;
    bool reaches = Reaches(o);
    HoldAt(Center(o), seconds);
    return reaches;
}

// The whole gesture is queued before any frame runs. With 5 frames the moves go to 0.2, 0.4, 0.6,
// 0.8 and 1.0 of the way, and 7 steps cover the press, the moves and the release. With 0 frames
// there are no moves and no division.
void UiDriver::Drag(glm::vec2 from, glm::vec2 to, int frames, int fingerId) {
    Input::SimulateTouch(fingerId, TouchPhase::Began, from);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        Input::SimulateTouch(fingerId, TouchPhase::Moved, from + (to - from) * t);
    }
    Input::SimulateTouch(fingerId, TouchPhase::Ended, to);
    h_.Step(frames + 2);
}

// True means that the object was found; unlike Click, it does not tell whether the press landed on
// it.
bool UiDriver::DragBy(const std::string& path, glm::vec2 delta, int frames) {
    GameObject* o = Find(path);
    if (!o) return false;
    glm::vec2 c = Center(o);
    Drag(c, c + delta, frames);
    return true;
}

// Starts at the point for the present value, where the handle is. True means a slider was found,
// so callers check its value themselves.
bool UiDriver::DragSliderTo(const std::string& path, float value, int frames) {
    GameObject* o = Find(path);
    Slider* s = o ? o->GetComponent<Slider>() : nullptr;
    if (!s) return false;
    Drag(s->ScreenPointForValue(s->value()), s->ScreenPointForValue(value), frames);
    return true;
}

// A missing object and an empty text both give "", so comparing with "" does not prove that the
// object exists.
std::string UiDriver::TextOf(GameObject* o) {
    if (!o) return "";
    Text* t = o->GetComponent<Text>();
    if (!t) t = o->GetComponentInChildren<Text>(true);
    return t ? t->text : "";
}

std::string UiDriver::TextOf(const std::string& path) { return TextOf(Find(path)); }
