#pragma once
// Engine-wide systems (tweens, background loads, effect clocks) live as long as the running
// engine: made at first use, hooked into its frame by their constructor, and dropped when the
// engine shuts down, so every fresh engine (every test) starts with fresh ones.
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/ResetHooks.h"

namespace engine {

namespace detail {
template <class T>
struct SystemSlot {
    static inline T* instance = nullptr;
};
}  // namespace detail

// The running engine's T, made on first use. T's constructor takes the engine.
template <class T>
T& EngineSystem() {
    T*& slot = detail::SystemSlot<T>::instance;
    if (!slot) {
        slot = new T(Engine::Current());
        RegisterResetHook([] {
            T* dying = detail::SystemSlot<T>::instance;
            detail::SystemSlot<T>::instance = nullptr;
            delete dying;
        });
    }
    return *slot;
}

// Base of a system: its frame hooks go quiet once it is dropped, even if the engine it hooked
// into goes on (a test that resets the process-wide state by hand).
class EngineSystemBase {
protected:
    template <class F>
    std::function<void()> WhileAlive(F f) const {
        return [life = std::weak_ptr<const char>(life_), f] {
            if (!life.expired()) f();
        };
    }

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

// The running engine's T if one was made, else null (never makes one).
template <class T>
T* ExistingEngineSystem() {
    return detail::SystemSlot<T>::instance;
}

}  // namespace engine
