#pragma once
// Engine-wide systems (tweens, background loads, effect clocks) live as long as the running
// engine: made at first use, hooked into its frame by their constructor, and dropped when the
// engine shuts down, so every fresh engine (every test) starts with fresh ones.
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

// The running engine's T if one was made, else null (never makes one).
template <class T>
T* ExistingEngineSystem() {
    return detail::SystemSlot<T>::instance;
}

}  // namespace engine
