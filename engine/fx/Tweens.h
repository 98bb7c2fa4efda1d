#pragma once
// Making tweens: moves, scales, rotations, punches, shakes, fades, typewriter text and any
// value through a getter and a setter. See engine/fx/Tween.h for how they run.
//
// Shortcuts on a Transform target it (Tweens::KillTweensOf(transform) stops them); fades and
// typing target the component given. Punches and shakes work on the local placement and end
// exactly where they started.
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/Transform.h"
#include "engine/fx/Tween.h"

namespace engine {

namespace tween_detail {

template <class T>
concept Rgba = requires(T c) {
    c.r;
    c.g;
    c.b;
    c.a;
};

template <class T>
concept GlmVector = requires {
    typename T::value_type;
    { T::length() };
};

template <class T>
T Lerp(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, glm::quat>) {
        return glm::slerp(a, b, t);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    } else if constexpr (std::is_floating_point_v<T>) {
        return a * (1 - t) + b * t;  // exact at both ends
    } else if constexpr (GlmVector<T>) {
        return glm::mix(a, b, t);
    } else if constexpr (Rgba<T>) {
        T out = a;
        out.r = a.r * (1 - t) + b.r * t;
        out.g = a.g * (1 - t) + b.g * t;
        out.b = a.b * (1 - t) + b.b * t;
        out.a = a.a * (1 - t) + b.a * t;
        return out;
    } else {
        return a + (b - a) * t;
    }
}

template <class T>
T Offset(const T& start, const T& by) {
    if constexpr (std::is_same_v<T, glm::quat>) {
        return start * by;
    } else if constexpr (!std::is_arithmetic_v<T> && !requires { start + by; } && Rgba<T>) {
        T out = start;
        out.r += by.r;
        out.g += by.g;
        out.b += by.b;
        out.a += by.a;
        return out;
    } else {
        return static_cast<T>(start + by);
    }
}

// Progress of the value within loop `loopIndex` at `local` seconds: eased, reversed on the way
// back of a back-and-forth loop.
float Progress(const Core& c, int loopIndex, double local);

template <class T>
class ValueCore : public Core {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T endArg{};
    T startValue{};
    T endValue{};

    ValueCore() : Core(false) {}
    void ShowStart() override {
        if (started) Set(startValue);
    }

protected:
    void Startup() override {
        if (SelfAlive() && getter) Engine::GuardCall([this] { startValue = getter(); });
        endValue = relative ? Offset(startValue, endArg) : endArg;
    }
    bool RenderSegment(int loopIndex, double, double to, bool) override {
        Set(Lerp(startValue, endValue, Progress(*this, loopIndex, to)));
        return true;
    }
    void Set(const T& v) {
        if (SelfAlive() && setter) Engine::GuardCall([&] { setter(v); });
    }
};

// Punches and shakes: an offset from the placement read at start, back to zero at the end.
class OffsetCore : public Core {
public:
    enum class Channel { LocalPosition, LocalScale, LocalRotation };
    Transform* transform = nullptr;
    Channel channel = Channel::LocalPosition;
    glm::vec3 baseVector{0.0f};
    glm::quat baseRotation{1.0f, 0.0f, 0.0f, 0.0f};

    OffsetCore() : Core(false) {}
    void ShowStart() override {
        if (started) Apply(glm::vec3(0.0f));
    }

protected:
    void Startup() override;
    bool RenderSegment(int loopIndex, double, double to, bool) override;
    virtual glm::vec3 OffsetAt(float p) const = 0;  // p in 0..1, eased
    void Apply(const glm::vec3& offset);
};

class PunchCore : public OffsetCore {
public:
    glm::vec3 punch{0.0f};
    int vibrato = 10;
    float elasticity = 1.0f;

protected:
    glm::vec3 OffsetAt(float p) const override;
};

class ShakeCore : public OffsetCore {
public:
    glm::vec3 strength{0.0f};
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    uint32_t seed = 1;
    std::vector<glm::vec3> keys;  // offsets at equal steps, zero first and last

    void Prepare();  // sizes `keys` when made, so stepping never allocates

protected:
    void Startup() override;
    glm::vec3 OffsetAt(float p) const override;
};

// Typewriter text: the text grows from nothing to `text` over the duration. With rich text the
// markup tags do not count as characters and the shown part is always well formed.
class TextCore : public Core {
public:
    std::function<void(const std::string&)> setter;
    TextCore() : Core(false) {}
    void SetText(std::string text, bool richText);
    void ShowStart() override;
    const std::string& shown() const { return buffer_; }

protected:
    bool RenderSegment(int loopIndex, double, double to, bool) override;

private:
    struct Tag {
        size_t begin, end;
        std::string_view name;
        bool closing;
    };
    void Show(int count);
    std::string text_;
    bool rich_ = true;
    std::vector<size_t> charStart_;  // byte offset of every visible character
    std::vector<Tag> tags_;
    std::vector<std::string_view> open_;
    std::string buffer_;
    int shownCount_ = -1;
};

}  // namespace tween_detail

class Tweens {
public:
    static inline Ease defaultEase = Ease::OutQuad;
    static inline bool defaultAutoKill = true;

    // Any value with a getter and a setter (float, int, glm vectors and quaternions, colours
    // with r, g, b, a members, or anything with + - and * float).
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration,
                    const Object* target = nullptr) {
        auto c = Make<tween_detail::ValueCore<T>>(duration, target);
        c->getter = std::move(getter);
        c->setter = std::move(setter);
        c->endArg = end;
        return Tween(c);
    }

    // Placement.
    static Tween Move(Transform* t, glm::vec3 end, float duration);
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    static Tween MoveZ(Transform* t, float end, float duration);
    static Tween LocalMove(Transform* t, glm::vec3 end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween LocalMoveZ(Transform* t, float end, float duration);
    static Tween Scale(Transform* t, glm::vec3 end, float duration);
    static Tween Scale(Transform* t, float end, float duration);
    static Tween ScaleX(Transform* t, float end, float duration);
    static Tween ScaleY(Transform* t, float end, float duration);
    static Tween ScaleZ(Transform* t, float end, float duration);
    static Tween Rotate(Transform* t, glm::vec3 endEulerDegrees, float duration);       // world
    static Tween LocalRotate(Transform* t, glm::vec3 endEulerDegrees, float duration);
    static Tween AnchorPos(RectTransform* t, glm::vec2 end, float duration);
    static Tween AnchorPosX(RectTransform* t, float end, float duration);
    static Tween AnchorPosY(RectTransform* t, float end, float duration);
    static Tween SizeDelta(RectTransform* t, glm::vec2 end, float duration);

    // Punch: out along `punch` and back, `vibrato` swings, `elasticity` (0..1) how far each
    // swing goes past the start the other way.
    static Tween PunchPosition(Transform* t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchScale(Transform* t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchRotation(Transform* t, glm::vec3 punchDegrees, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    // Shake: `vibrato` shakes per second to random offsets up to `strength` on each axis;
    // `randomness` (0..180) how far the offsets stray from plain back-and-forth; `fadeOut`
    // shrinks them towards the end. A single strength shakes x and y (position) or all axes.
    static Tween ShakePosition(Transform* t, float duration, glm::vec3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, glm::vec3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, glm::vec3 strengthDegrees, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);

    // Fade of anything with a colour or an alpha: a `color` field (with `.a`), a `color()` and
    // `SetColor(c)` pair, or an `alpha` field. Texts, images, groups.
    template <class G>
    static Tween Fade(G* graphic, float endAlpha, float duration) {
        if constexpr (requires { graphic->color.a = 1.0f; }) {
            return To<float>([graphic] { return static_cast<float>(graphic->color.a); },
                             [graphic](const float& a) { graphic->color.a = a; }, endAlpha, duration, graphic);
        } else if constexpr (requires { graphic->SetColor(graphic->color()); }) {
            return To<float>([graphic] { return static_cast<float>(graphic->color().a); },
                             [graphic](const float& a) {
                                 auto c = graphic->color();
                                 c.a = a;
                                 graphic->SetColor(c);
                             },
                             endAlpha, duration, graphic);
        } else {
            return To<float>([graphic] { return static_cast<float>(graphic->alpha); },
                             [graphic](const float& a) { graphic->alpha = a; }, endAlpha, duration, graphic);
        }
    }
    // The whole colour, through a `color` field or a `color()` and `SetColor(c)` pair.
    template <class G, class C>
    static Tween Color(G* graphic, const C& end, float duration) {
        if constexpr (requires { graphic->color = graphic->color; }) {
            using Col = std::remove_cvref_t<decltype(graphic->color)>;
            return To<Col>([graphic] { return graphic->color; }, [graphic](const Col& c) { graphic->color = c; },
                           static_cast<Col>(end), duration, graphic);
        } else {
            using Col = std::remove_cvref_t<decltype(graphic->color())>;
            return To<Col>([graphic] { return graphic->color(); }, [graphic](const Col& c) { graphic->SetColor(c); },
                           static_cast<Col>(end), duration, graphic);
        }
    }

    // Typewriter into anything with a `text` string field or a `SetText(s)`, or through a setter.
    template <class T>
    static Tween TypeText(T* textComponent, std::string text, float duration, bool richText = true) {
        if constexpr (requires { textComponent->text = std::string(); }) {
            return Typewriter([textComponent](const std::string& s) { textComponent->text = s; }, std::move(text),
                              duration, richText, textComponent);
        } else {
            return Typewriter([textComponent](const std::string& s) { textComponent->SetText(s); }, std::move(text),
                              duration, richText, textComponent);
        }
    }
    static Tween Typewriter(std::function<void(const std::string&)> setter, std::string text, float duration,
                            bool richText = true, const Object* target = nullptr);

    // Calls `callback` after `delay` seconds (a sequence with an interval and a callback).
    static Sequence DelayedCall(float delay, std::function<void()> callback);

    // By target (tweens not inside a sequence, and sequences given that target).
    static int KillTweensOf(const Object* target, bool complete = false);
    static int PauseTweensOf(const Object* target);
    static int PlayTweensOf(const Object* target);
    static bool IsTweening(const Object* target, bool alsoPaused = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();  // tweens and sequences not killed (kept finished ones included)

private:
    template <class C>
    static std::shared_ptr<C> Make(float duration, const Object* target) {
        auto c = std::make_shared<C>();
        c->duration = duration > 0.0f ? duration : 0.0f;
        c->ease = defaultEase;
        c->autoKill = defaultAutoKill;
        c->SetTarget(target);
        EngineSystem<TweenSystem>().Add(c);
        return c;
    }
    static Tween Offset(Transform* t, tween_detail::OffsetCore::Channel ch, std::shared_ptr<tween_detail::OffsetCore> c);
    static Tween Punch(Transform* t, tween_detail::OffsetCore::Channel ch, glm::vec3 punch, float duration, int vibrato,
                       float elasticity);
    static Tween Shake(Transform* t, tween_detail::OffsetCore::Channel ch, float duration, glm::vec3 strength,
                       int vibrato, float randomness, bool fadeOut);
};

}  // namespace engine
