#pragma once
// An animation state machine: named parameters (bool, float, int, trigger), states with
// lengths, and transitions on conditions and exit times, advanced every frame by the effect
// clock (after the per-frame steps) at `speed`. Without states it is just its parameters,
// which is all that most of the game reads and writes.
//
// A parameter set before it is declared is made on the spot. Transitions are taken at once (no
// blending), at most one per frame, the first whose conditions hold; a trigger is used up by
// the transition that needs it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/EffectClock.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorState {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    float speed = 1.0f;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (never into the state it is in)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1.0f;  // normalized time the state must reach first; negative: none
};

struct AnimatorStateInfo {
    std::string_view name;  // valid while the states are not changed
    float normalizedTime = 0.0f;  // whole part: loops done
    float length = 0.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public AnimatedComponent {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
    float speed = 1.0f;
    bool applyRootMotion = false;

    void DeclareParameter(const std::string& name, AnimatorParameterType type, float value = 0.0f);
    bool HasParameter(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Jumps to a state (layer ignored: one layer). Unknown names are logged and ignored.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentState() const;
    void Rebind();  // back to the default state; parameters kept

    void Advance(float dt) override;

private:
    struct Param {
        std::string name;
        AnimatorParameterType type;
        float value;
    };
    Param* Find(const std::string& name);
    const Param* Find(const std::string& name) const;
    Param& Get(const std::string& name, AnimatorParameterType type);
    int IndexOf(const std::string& state) const;
    bool Holds(const AnimatorCondition& c) const;
    void Enter(int state, float normalizedTime);
    std::vector<Param> params_;
    int current_ = -1;
    float stateTime_ = 0.0f;
};

}  // namespace engine
