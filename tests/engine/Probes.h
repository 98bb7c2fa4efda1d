#pragma once
// Probes for the engine tests: a component that writes every step it receives into one shared
// trace ("label.Step"), with hooks to act inside a step, and small routines.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace probes {

using Trace = std::vector<std::string>;

inline Trace& Traced() {
    static Trace t;
    return t;
}
inline void Note(const std::string& what) { Traced().push_back(what); }
// What was traced since the last call; the trace starts over.
inline Trace Take() {
    Trace t = std::move(Traced());
    Traced().clear();
    return t;
}
// Only the entries that start with `prefix`.
inline Trace Only(const Trace& trace, const std::string& prefix) {
    Trace out;
    for (const auto& t : trace)
        if (t.rfind(prefix, 0) == 0) out.push_back(t);
    return out;
}

class Recorder : public engine::Component {
public:
    using Hook = std::function<void(Recorder&)>;
    // throwIn names a step ("Update", "Awake", ...) that throws after it is traced.
    explicit Recorder(std::string label, std::string throwIn = {})
        : label(std::move(label)), throwIn(std::move(throwIn)) {}

    std::string label;
    std::string throwIn;
    // Set before the step runs (for Awake: inside a scene or template builder). A hook may clear itself.
    Hook onAwake, onStart, onUpdate, onLateUpdate, onDestroy;

    void Awake() override { Step("Awake", onAwake); }
    void OnEnable() override { Step("OnEnable", {}); }
    void Start() override { Step("Start", onStart); }
    void Update() override { Step("Update", onUpdate); }
    void LateUpdate() override { Step("LateUpdate", onLateUpdate); }
    void OnDisable() override { Step("OnDisable", {}); }
    void OnDestroy() override { Step("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool focus) override { Step(focus ? "Focus(true)" : "Focus(false)", {}); }
    void OnApplicationPause(bool paused) override { Step(paused ? "Pause(true)" : "Pause(false)", {}); }
    void OnApplicationQuit() override { Step("Quit", {}); }

private:
    void Step(const std::string& step, Hook hook) {  // by value: the hook may reset itself
        Note(label + "." + step);
        if (hook) hook(*this);
        if (step == throwIn) throw std::runtime_error("boom in " + label + "." + step);
    }
};

// Overrides no per-frame step.
class Idle : public engine::Component {};
// Overrides only the late one.
class LateOnly : public engine::Component {
public:
    void LateUpdate() override {}
};

// An object named `label` carrying a Recorder of that label.
inline Recorder* Make(const std::string& label, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(label, parent)->AddComponent<Recorder>(label);
}

// Inputs by value: they live in the coroutine frame.
inline engine::Routine WaitThenMark(engine::Wait wait, int64_t* resumedAt) {
    co_yield wait;
    *resumedAt = engine::Time::frameCount();
}

// Sets *released when the routine's frame goes, however it ends.
struct ReleaseFlag {
    bool* released;
    ~ReleaseFlag() { *released = true; }
};
inline engine::Routine CountFrames(int* count, bool* released) {
    ReleaseFlag flag{released};
    for (;;) {
        ++*count;
        co_yield engine::NextFrame();
    }
}

}  // namespace probes
