/*
 * Builds the ready-made tweens and forwards bulk control to the tween system. A factory makes a
 * core, fills in its settings and hands it back in a handle; when the core first runs, Startup
 * stores the start state, and RenderSegment then turns loop time into eased progress and writes
 * the result. Punches, shakes and typewriter text have their own cores here, while the placement
 * tweens are getter and setter pairs given to To. A shake needs Prepare, and a typewriter SetText,
 * before it is shown. The bulk calls at the end only forward to a tween system that already
 * exists.
 */
#include "engine/fx/Tweens.h"

#include <algorithm>
#include <cctype>
#include <numbers>

#include "engine/Debug.h"

namespace engine {
namespace tween_detail {

// Eased progress at `local` seconds into a loop. A loop without length counts as finished, which
// avoids dividing by zero.
float Progress(const Core& c, int loopIndex, double local) {
    float p = c.duration > 0.0f ? static_cast<float>(local / c.duration) : 1.0f;
    // Odd yoyo loops are mirrored before easing, so the way back retraces the same curve. With
    // duration 2, loop 1 at 0.5 s gives 0.25, mirrored to 0.75.
    if (c.loopType == LoopType::Yoyo && (loopIndex % 2) == 1) p = 1.0f - p;
    return EaseValue(c.ease, p);
}

// ---------------------------------------------------------------- punches and shakes

void OffsetCore::Startup() {
    // The base read here is what each offset is added to, so offsets never pile up from frame to
    // frame.
    if (!SelfAlive() || !transform) return;
    switch (channel) {
        case Channel::LocalPosition: baseVector = transform->localPosition; break;
        case Channel::LocalScale: baseVector = transform->localScale; break;
        case Channel::LocalRotation: baseRotation = transform->localRotation; break;
    }
}

// Writes base plus offset, not a change to the current value. Whatever else writes the same
// channel while this runs is overwritten at the next step.
void OffsetCore::Apply(const glm::vec3& offset) {
    if (!SelfAlive() || !transform) return;
    switch (channel) {
        case Channel::LocalPosition: transform->localPosition = baseVector + offset; break;
        case Channel::LocalScale: transform->localScale = baseVector + offset; break;
        case Channel::LocalRotation:
            // The offset is in Euler degrees and multiplies on the right, so it turns about the
            // base's own axes. A zero offset puts the stored rotation back bit for bit, without
            // rounding from a multiplication.
            transform->localRotation = offset == glm::vec3(0.0f) ? baseRotation
                                                                 : baseRotation * glm::quat(glm::radians(offset));
            break;
    }
}

// Depends only on where the segment ends, since an offset has no history. It fires no callbacks,
// so it cannot be killed or jumped from inside and returns true.
bool OffsetCore::RenderSegment(int loopIndex, double, double to, bool) {
    float p = Progress(*this, loopIndex, to);
    // Both ends rest exactly on the base. An ease that overshoots 0 or 1 also gives no offset
    // there, which keeps OffsetAt from being called with a progress that would index outside its
    // swings or keys.
    Apply(p <= 0.0f || p >= 1.0f ? glm::vec3(0.0f) : OffsetAt(p));
    return true;
}

glm::vec3 PunchCore::OffsetAt(float p) const {
    // Half swings, each smaller than the one before; the ones back past the start are scaled
    // by the elasticity.
    const int halves = std::max(1, vibrato) * 2 - 1;
    // The count of half swings is odd, so the first and the last go towards `punch`. With vibrato
    // 2 there are 3: p = 0.5 gives s = 1.5, i = 1, u = 0.5 and amp = 2/3, so elasticity 0.5 yields
    // -1/3 of the punch.
    const float s = p * static_cast<float>(halves);
    // Just below p = 1 the product can round up to `halves`; the limit keeps that in the last
    // swing.
    const int i = std::min(static_cast<int>(s), halves - 1);
    const float u = s - static_cast<float>(i);
    const float amp = 1.0f - static_cast<float>(i) / static_cast<float>(halves);
    const float sign = (i % 2 == 0) ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    // The sine is zero at both ends of a half swing, so the change of size and sign between swings
    // causes no jump.
    return punch * (amp * sign * std::sin(std::numbers::pi_v<float> * u));
}

// Sizes the key list from vibrato per second: vibrato 10 over 0.5 s gives 5 steps and 6 keys. Both
// settings must be in place before this call. It must also come before Startup and OffsetAt, whose
// `keys.size() - 1` would wrap around on an empty list. Allocating here keeps that out of the
// steps.
void ShakeCore::Prepare() {
    const int steps = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    keys.assign(static_cast<size_t>(steps) + 1, glm::vec3(0.0f));
}

void ShakeCore::Startup() {
    OffsetCore::Startup();
    // Its own little generator: a shake must not move the game's shared random sequence.
    uint32_t s = seed ? seed : 1u;
    // This xorshift could never leave zero, hence the replacement of a zero seed above. The low 24
    // bits fit a float exactly and give 0 to 1, both included.
    auto next01 = [&s] {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
    };
    // 0 degrees gives a plain back and forth at full size; 180 gives r = 1, with any size and
    // either direction equally likely.
    const float r = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    const size_t steps = keys.size() - 1;
    // The first and last keys stay zero, so the shake leaves from the base and comes back to it.
    for (size_t i = 1; i < steps; ++i) {
        // With 5 steps, keys 1 to 4 fade as 1, 0.75, 0.5, 0.25.
        float fade = fadeOut && steps > 2 ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(steps - 1) : 1.0f;
        float sign = (i % 2 == 1) ? 1.0f : -1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            // At randomness 90, r is 0.5: sizes run from 0.5 to 1 and about a quarter of the
            // values flip. Each axis takes two draws in this order; changing the order or number
            // of draws changes the shake a seed gives.
            float size = 1.0f - r * next01();
            float flip = next01() < r * 0.5f ? -1.0f : 1.0f;
            keys[i][axis] = strength[axis] * fade * sign * flip * size;
        }
    }
}

// Straight blend between neighbouring keys. With 5 steps, p = 0.5 gives s = 2.5, halfway between
// keys 2 and 3.
glm::vec3 ShakeCore::OffsetAt(float p) const {
    const size_t steps = keys.size() - 1;
    const float s = p * static_cast<float>(steps);
    // Keeps `i + 1` a valid key when s rounds up to `steps`.
    const size_t i = std::min(static_cast<size_t>(s), steps - 1);
    const float f = s - static_cast<float>(i);
    return glm::mix(keys[i], keys[i + 1], f);
}

// ---------------------------------------------------------------- typewriter

namespace {
// The match is case-sensitive; a tag with another name is typed out as ordinary characters.
bool KnownTag(std::string_view name) {
    return name == "b" || name == "i" || name == "size" || name == "color" || name == "material" || name == "quad";
}

// Length of a rich-text tag starting at `at` ('<'), or 0 if it is plain text.
size_t MatchTag(const std::string& s, size_t at, std::string_view& name, bool& closing, bool& selfClosing) {
    size_t j = at + 1;
    closing = j < s.size() && s[j] == '/';
    if (closing) ++j;
    size_t nameStart = j;
    while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
    // The name is a view into `s`, so it is valid only as long as that string stays unchanged.
    name = std::string_view(s).substr(nameStart, j - nameStart);
    if (!KnownTag(name)) return 0;
    size_t close = s.find('>', j);
    if (close == std::string::npos) return 0;
    // Another '<' before the '>' means this one was plain text, as in "a < b <i>". When there is
    // none, find returns npos, which is greater than any `close`.
    if (s.find('<', j) < close) return 0;
    if (closing && close != j) return 0;
    // Rejects names that merely begin like a tag: in "<b1>" the letters stop at '1', so it is
    // plain text.
    if (!closing && close > j && s[j] != '=' && s[j] != ' ' && s[j] != '/') return 0;
    // A quad has no closing partner, so it counts as self-closing even without a slash.
    selfClosing = name == "quad" || s[close - 1] == '/';
    // Counts both brackets: "<size=20>" at 0 has its '>' at 8 and returns 9.
    return close + 1 - at;
}

// Bytes in a UTF-8 character, from its first byte. A stray continuation byte or an invalid lead
// counts as one, so the scan in SetText always moves forward.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}
}  // namespace

// Splits the text once into character starts and tags, so that a step only has to cut it.
// "<b>Hi</b>" gives characters at bytes 3 and 4, and tags at 0 to 3 and 5 to 9. The tag names are
// views into `text_`, which must not change without parsing again.
void TextCore::SetText(std::string text, bool richText) {
    text_ = std::move(text);
    rich_ = richText;
    charStart_.clear();
    tags_.clear();
    for (size_t i = 0; i < text_.size();) {
        if (rich_ && text_[i] == '<') {
            std::string_view name;
            bool closing = false, selfClosing = false;
            if (size_t len = MatchTag(text_, i, name, closing, selfClosing)) {
                // Self-closing tags need no closer, so they are left out of the list, but they
                // stay in the text and take no typing time.
                if (!selfClosing) tags_.push_back({i, i + len, name, closing});
                i += len;
                continue;
            }
        }
        charStart_.push_back(i);
        i += Utf8Length(static_cast<unsigned char>(text_[i]));
    }
    // Room for the worst case, so Show does not allocate: a closer is the name plus 3 characters,
    // at most 11 for "material".
    open_.reserve(tags_.size());
    buffer_.reserve(text_.size() + 12 * tags_.size());
    // No real count is -1, so the next Show is sure to call the setter.
    shownCount_ = -1;
}

// Shows the first `count` characters, with open tags closed. Calls the setter only when the count
// changes, not on each frame.
void TextCore::Show(int count) {
    if (count == shownCount_ || !SelfAlive()) return;
    shownCount_ = count;
    // The cut is the start of the first hidden character, so tags just before it are included. For
    // "<b>Hi</b>", count 1 cuts at byte 4 and shows "<b>H</b>".
    const size_t cut = count >= static_cast<int>(charStart_.size()) ? text_.size() : charStart_[count];
    buffer_.assign(text_, 0, cut);
    if (rich_) {
        open_.clear();
        for (const Tag& t : tags_) {
            if (t.begin >= cut) break;
            if (!t.closing) open_.push_back(t.name);
            else if (!open_.empty() && open_.back() == t.name) open_.pop_back();
        }
        // Innermost tag first, to keep the nesting valid.
        for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
            buffer_ += "</";
            buffer_ += *it;
            buffer_ += '>';
        }
    }
    // The setter receives `buffer_` itself, which the next change overwrites; one that keeps the
    // text must copy it.
    if (setter) Engine::GuardCall([this] { setter(buffer_); });
}

void TextCore::ShowStart() {
    if (!started) return;
    // Forgets the last count, so the empty start is sent again even if it was the last thing
    // shown.
    shownCount_ = -1;
    Show(0);
}

bool TextCore::RenderSegment(int loopIndex, double, double to, bool) {
    const int total = static_cast<int>(charStart_.size());
    float p = Progress(*this, loopIndex, to);
    // The small addition saves a character from float rounding: 2.99999 of 10 characters counts as
    // 3.
    int count = static_cast<int>(std::floor(p * static_cast<float>(total) + 1e-4f));
    // Eases that overshoot would otherwise ask for fewer than none or more than all characters.
    Show(std::clamp(count, 0, total));
    return true;
}

}  // namespace tween_detail

using tween_detail::OffsetCore;
using tween_detail::PunchCore;
using tween_detail::ShakeCore;

namespace {
// Logs a null target. The factories then return an empty handle, on which chained calls do
// nothing.
bool Missing(const void* t) {
    if (t) return false;
    Debug::LogError("A tween was asked for a missing target");
    return true;
}
}  // namespace

// ---------------------------------------------------------------- placement

Tween Tweens::Move(Transform* t, glm::vec3 end, float duration) {
    if (Missing(t)) return {};
    // The lambdas hold a bare pointer. Passing `t` as the target too is what stops the tween once
    // the transform is destroyed; the other placement tweens rely on the same.
    return To<glm::vec3>([t] { return t->position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, end, duration, t);
}

Tween Tweens::MoveX(Transform* t, float end, float duration) {
    if (Missing(t)) return {};
    return To<float>([t] { return t->position().x; },
                     [t](const float& v) {
                         // Reads the whole position again at each step and replaces one axis, so
                         // tweens on the other axes can run at the same time.
                         glm::vec3 p = t->position();
                         p.x = v;
                         t->SetPosition(p);
                     },
                     end, duration, t);
}

Tween Tweens::MoveY(Transform* t, float end, float duration) {
    if (Missing(t)) return {};
    return To<float>([t] { return t->position().y; },
                     [t](const float& v) {
                         glm::vec3 p = t->position();
                         p.y = v;
                         t->SetPosition(p);
                     },
                     end, duration, t);
}

Tween Tweens::MoveZ(Transform* t, float end, float duration) {
    if (Missing(t)) return {};
    return To<float>([t] { return t->position().z; },
                     [t](const float& v) {
                         glm::vec3 p = t->position();
                         p.z = v;
                         t->SetPosition(p);
                     },
                     end, duration, t);
}

Tween Tweens::LocalMove(Transform* t, glm::vec3 end, float duration) {
    if (Missing(t)) return {};
    return To<glm::vec3>([t] { return t->localPosition; }, [t](const glm::vec3& v) { t->localPosition = v; }, end,
                         duration, t);
}

Tween Tweens::LocalMoveX(Transform* t, float end, float duration) {
    if (Missing(t)) return {};
    // Writes a single component, leaving the other two free for other tweens.
    return To<float>([t] { return t->localPosition.x; }, [t](const float& v) { t->localPosition.x = v; }, end,
                     duration, t);
}

Tween Tweens::LocalMoveY(Transform* t, float end, float duration) {
    if (Missing(t)) return {};
    return To<float>([t] { return t->localPosition.y; }, [t](const float& v) { t->localPosition.y = v; }, end,
                     duration, t);
}

Tween Tweens::LocalMoveZ(Transform* t, float end, float duration) {
    if (Missing(t)) return {};
    return To<float>([t] { return t->localPosition.z; }, [t](const float& v) { t->localPosition.z = v; }, end,
                     duration, t);
}

Tween Tweens::Scale(Transform* t, glm::vec3 end, float duration) {
    if (Missing(t)) return {};
    return To<glm::vec3>([t] { return t->localScale; }, [t](const glm::vec3& v) { t->localScale = v; }, end, duration,
                         t);
}

// The null check is left to the overload it calls.
Tween Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }

Tween Tweens::ScaleX(Transform* t, float end, float duration) {
    if (Missing(t)) return {};
    return To<float>([t] { return t->localScale.x; }, [t](const float& v) { t->localScale.x = v; }, end, duration, t);
}

Tween Tweens::ScaleY(Transform* t, float end, float duration) {
    if (Missing(t)) return {};
    return To<float>([t] { return t->localScale.y; }, [t](const float& v) { t->localScale.y = v; }, end, duration, t);
}

Tween Tweens::ScaleZ(Transform* t, float end, float duration) {
    if (Missing(t)) return {};
    return To<float>([t] { return t->localScale.z; }, [t](const float& v) { t->localScale.z = v; }, end, duration, t);
}

Tween Tweens::Rotate(Transform* t, glm::vec3 endEulerDegrees, float duration) {
    if (Missing(t)) return {};
    // The angles are turned into a single orientation here, so 370 degrees names the same end pose
    // as 10.
    return To<glm::quat>([t] { return t->rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); },
                         glm::quat(glm::radians(endEulerDegrees)), duration, t);
}

Tween Tweens::LocalRotate(Transform* t, glm::vec3 endEulerDegrees, float duration) {
    if (Missing(t)) return {};
    return To<glm::quat>([t] { return t->localRotation; }, [t](const glm::quat& q) { t->localRotation = q; },
                         glm::quat(glm::radians(endEulerDegrees)), duration, t);
}

Tween Tweens::AnchorPos(RectTransform* t, glm::vec2 end, float duration) {
    if (Missing(t)) return {};
    return To<glm::vec2>([t] { return t->anchoredPosition; }, [t](const glm::vec2& v) { t->anchoredPosition = v; },
                         end, duration, t);
}

Tween Tweens::AnchorPosX(RectTransform* t, float end, float duration) {
    if (Missing(t)) return {};
    return To<float>([t] { return t->anchoredPosition.x; }, [t](const float& v) { t->anchoredPosition.x = v; }, end,
                     duration, t);
}

Tween Tweens::AnchorPosY(RectTransform* t, float end, float duration) {
    if (Missing(t)) return {};
    return To<float>([t] { return t->anchoredPosition.y; }, [t](const float& v) { t->anchoredPosition.y = v; }, end,
                     duration, t);
}

Tween Tweens::SizeDelta(RectTransform* t, glm::vec2 end, float duration) {
    if (Missing(t)) return {};
    return To<glm::vec2>([t] { return t->sizeDelta; }, [t](const glm::vec2& v) { t->sizeDelta = v; }, end, duration,
                         t);
}

// ---------------------------------------------------------------- punches and shakes

Tween Tweens::Offset(Transform* t, OffsetCore::Channel ch, std::shared_ptr<OffsetCore> c) {
    // The core checks that its target is alive before it uses this bare pointer, so `t` must be
    // the object that was given to Make.
    c->transform = t;
    c->channel = ch;
    return Tween(std::move(c));
}

Tween Tweens::Punch(Transform* t, OffsetCore::Channel ch, glm::vec3 punch, float duration, int vibrato,
                    float elasticity) {
    if (Missing(t)) return {};
    // Punch settings are read at each step and need no preparation, unlike those of a shake.
    auto c = Make<PunchCore>(duration, t);
    c->punch = punch;
    c->vibrato = vibrato;
    c->elasticity = elasticity;
    return Offset(t, ch, c);
}

Tween Tweens::PunchPosition(Transform* t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, OffsetCore::Channel::LocalPosition, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchScale(Transform* t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, OffsetCore::Channel::LocalScale, punch, duration, vibrato, elasticity);
}

// Takes degrees; Apply turns them into radians.
Tween Tweens::PunchRotation(Transform* t, glm::vec3 punchDegrees, float duration, int vibrato, float elasticity) {
    return Punch(t, OffsetCore::Channel::LocalRotation, punchDegrees, duration, vibrato, elasticity);
}

Tween Tweens::Shake(Transform* t, OffsetCore::Channel ch, float duration, glm::vec3 strength, int vibrato,
                    float randomness, bool fadeOut) {
    if (Missing(t)) return {};
    auto c = Make<ShakeCore>(duration, t);
    c->strength = strength;
    c->vibrato = vibrato;
    c->randomness = randomness;
    c->fadeOut = fadeOut;
    // Each shake takes the next seed, so two started together do not move alike.
    c->seed = EngineSystem<TweenSystem>().NextShakeSeed();
    // Must follow the vibrato setting above, which decides the number of keys.
    c->Prepare();
    return Offset(t, ch, c);
}

Tween Tweens::ShakePosition(Transform* t, float duration, glm::vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(t, OffsetCore::Channel::LocalPosition, duration, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    // A single strength shakes X and Y only, leaving depth alone.
    return ShakePosition(t, duration, glm::vec3(strength, strength, 0.0f), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform* t, float duration, glm::vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return Shake(t, OffsetCore::Channel::LocalScale, duration, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // Unlike the position overload, a single strength here covers all three axes.
    return ShakeScale(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform* t, float duration, glm::vec3 strengthDegrees, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(t, OffsetCore::Channel::LocalRotation, duration, strengthDegrees, vibrato, randomness, fadeOut);
}

// ---------------------------------------------------------------- text, calls, control

Tween Tweens::Typewriter(std::function<void(const std::string&)> setter, std::string text, float duration,
                         bool richText, const Object* target) {
    // The setter alone says nothing about whose text it changes; `target` is what lets the tween
    // stop when that object is destroyed.
    auto c = Make<tween_detail::TextCore>(duration, target);
    c->setter = std::move(setter);
    c->SetText(std::move(text), richText);
    return Tween(c);
}

// An empty wait followed by a callback. It has no target, so a callback that reaches into an
// object should have that object set with SetLink. Killing the returned sequence before the delay
// is over cancels the call.
Sequence Tweens::DelayedCall(float delay, std::function<void()> callback) {
    Sequence s = Sequence::Create();
    s.AppendInterval(delay).AppendCallback(std::move(callback));
    return s;
}

// Asking never makes the tween system (these may run while the engine shuts down).
int Tweens::KillTweensOf(const Object* target, bool complete) {
    // With no tween system there is nothing to kill, so the answer is 0; the calls below do
    // likewise.
    auto* sys = ExistingEngineSystem<TweenSystem>();
    return sys ? sys->KillTweensOf(target, complete) : 0;
}
int Tweens::PauseTweensOf(const Object* target) {
    auto* sys = ExistingEngineSystem<TweenSystem>();
    return sys ? sys->SetPausedOf(target, true) : 0;
}
int Tweens::PlayTweensOf(const Object* target) {
    auto* sys = ExistingEngineSystem<TweenSystem>();
    return sys ? sys->SetPausedOf(target, false) : 0;
}
bool Tweens::IsTweening(const Object* target, bool alsoPaused) {
    auto* sys = ExistingEngineSystem<TweenSystem>();
    // The system asks the opposite question, playing ones only, hence the negation.
    return sys && sys->CountOf(target, !alsoPaused) > 0;
}
int Tweens::KillAll(bool complete) {
    auto* sys = ExistingEngineSystem<TweenSystem>();
    return sys ? sys->KillAll(complete) : 0;
}
int Tweens::ActiveCount() {
    auto* sys = ExistingEngineSystem<TweenSystem>();
    return sys ? sys->ActiveCount() : 0;
}

}  // namespace engine
