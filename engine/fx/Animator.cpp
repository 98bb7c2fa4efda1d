/*
 * Runs a state machine: Advance adds time to the current state, then takes the first transition in
 * list order whose exit time and conditions hold. Parameters of every type are kept as floats in
 * params_, written by the setters and read by the conditions. current_ is an index into states,
 * with -1 for none, in which case the next Advance enters the default state.
 */
#include "engine/fx/Animator.h"

#include "engine/Debug.h"

namespace engine {

Animator::Param* Animator::Find(const std::string& name) {
    for (auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Param* Animator::Find(const std::string& name) const {
    for (const auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

// The type counts just for a new parameter; an existing one keeps its own, so SetBool on a trigger
// leaves it a trigger. The reference is valid until another parameter is added.
Animator::Param& Animator::Get(const std::string& name, AnimatorParameterType type) {
    if (Param* p = Find(name)) return *p;
    params_.push_back({name, type, 0.0f});
    return params_.back();
}

void Animator::DeclareParameter(const std::string& name, AnimatorParameterType type, float value) {
    Param& p = Get(name, type);
    p.type = type;
    p.value = value;
}

bool Animator::HasParameter(const std::string& name) const { return Find(name) != nullptr; }

void Animator::SetBool(const std::string& name, bool value) {
    Get(name, AnimatorParameterType::Bool).value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const Param* p = Find(name);
    return p && p->value != 0.0f;
}
void Animator::SetFloat(const std::string& name, float value) { Get(name, AnimatorParameterType::Float).value = value; }
float Animator::GetFloat(const std::string& name) const {
    const Param* p = Find(name);
    return p ? p->value : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    // A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
    Get(name, AnimatorParameterType::Int).value = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    const Param* p = Find(name);
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetTrigger(const std::string& name) { Get(name, AnimatorParameterType::Trigger).value = 1.0f; }
void Animator::ResetTrigger(const std::string& name) {
    if (Param* p = Find(name)) p->value = 0.0f;
}

int Animator::IndexOf(const std::string& state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

void Animator::Enter(int state, float normalizedTime) {
    current_ = state;
    // Turns a fraction into seconds: 0.5 of a state of length 4 starts at 2.
    stateTime_ = state >= 0 ? normalizedTime * states[state].length : 0.0f;
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    int i = IndexOf(stateName);
    if (i < 0) {
        Debug::LogError("Animator.Play: State could not be found: " + stateName);
        return;
    }
    Enter(i, normalizedTime);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 && current_ < static_cast<int>(states.size()) ? states[current_].name : none;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return info;
    const AnimatorState& s = states[current_];
    info.name = s.name;
    info.length = s.length;
    info.loop = s.loop;
    // Not wrapped for loops: 3 seconds into a state of length 2 gives 1.5. A state without length
    // counts as finished.
    info.normalizedTime = s.length > 0.0f ? stateTime_ / s.length : 1.0f;
    return info;
}

// Parameters keep their values, set triggers included.
void Animator::Rebind() { current_ = -1; }

bool Animator::Holds(const AnimatorCondition& c) const {
    const Param* p = Find(c.parameter);
    // An unknown parameter reads as 0, so IfNot holds for it.
    float v = p ? p->value : 0.0f;
    switch (c.mode) {
        case AnimatorCondition::Mode::If: return v != 0.0f;
        case AnimatorCondition::Mode::IfNot: return v == 0.0f;
        case AnimatorCondition::Mode::Greater: return v > c.threshold;
        case AnimatorCondition::Mode::Less: return v < c.threshold;
        case AnimatorCondition::Mode::Equals: return v == c.threshold;
        case AnimatorCondition::Mode::NotEqual: return v != c.threshold;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (states.empty()) return;
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) {
        int first = defaultState.empty() ? 0 : IndexOf(defaultState);
        // An unknown default state falls back to the first one.
        Enter(first < 0 ? 0 : first, 0.0f);
    }
    stateTime_ += dt * speed * states[current_].speed;
    const AnimatorState& s = states[current_];
    const float normalized = s.length > 0.0f ? stateTime_ / s.length : 1.0f;
    for (const AnimatorTransition& t : transitions) {
        // An empty source means any state but the target itself, which would otherwise be entered
        // again at each call while the conditions hold.
        if (t.from.empty() ? t.to == s.name : t.from != s.name) continue;
        // A negative exit time means no waiting; 0.75 on a state of length 2 waits until 1.5
        // seconds.
        if (t.exitTime >= 0.0f && normalized < t.exitTime) continue;
        bool ok = true;
        for (const auto& c : t.conditions) ok = ok && Holds(c);
        if (!ok) continue;
        int to = IndexOf(t.to);
        // Tested before triggers are cleared, so a transition to an unknown state does not use
        // them up.
        if (to < 0) continue;
        // Just the triggers named by the transition taken are cleared; others stay set for a later
        // call.
        for (const auto& c : t.conditions)
            if (Param* p = Find(c.parameter); p && p->type == AnimatorParameterType::Trigger) p->value = 0.0f;
        Enter(to, 0.0f);
        // One transition per call; the new state starts at 0 and gets no time until the next
        // Advance.
        break;
    }
}

}  // namespace engine
