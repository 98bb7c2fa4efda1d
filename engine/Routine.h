#pragma once
// Routines: C++20 coroutines hosted by a component, resumed by the engine on the main thread.
//
//   engine::Routine Countdown() {
//       for (int i = 10; i > 0; --i) co_yield engine::WaitForSeconds(1.0f);
//   }
//   StartCoroutine(Countdown());
//
// Starting a routine runs it at once up to its first wait. A wait always lasts at least until
// the next frame. Write routines as member functions or free functions taking their inputs by
// value: a lambda's captures do not live in the coroutine frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/AsyncOperation.h"

namespace engine {

struct RoutineState;

// What a routine is waiting for (also its "current value", what it yielded last).
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Until, Routine, Async };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> routine;
    std::shared_ptr<AsyncOperation> async;
};

inline Wait NextFrame() { return Wait{}; }
inline Wait WaitForSeconds(float s) { return Wait{Wait::Kind::Seconds, s, {}, {}, {}}; }
inline Wait WaitForSecondsRealtime(float s) { return Wait{Wait::Kind::RealSeconds, s, {}, {}, {}}; }
inline Wait WaitUntil(std::function<bool()> c) { return Wait{Wait::Kind::Until, 0, std::move(c), {}, {}}; }
inline Wait WaitWhile(std::function<bool()> c) {
    return WaitUntil([c = std::move(c)] { return !c(); });
}
inline Wait WaitForAsync(std::shared_ptr<AsyncOperation> op) { return Wait{Wait::Kind::Async, 0, {}, {}, std::move(op)}; }

class Routine {
public:
    struct promise_type {
        std::optional<Wait> current;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait w) {
            current = std::move(w);
            return {};
        }
        std::suspend_always yield_value(std::nullptr_t) {
            current = NextFrame();
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

// Shared between the scheduler and every handle of one running routine.
struct RoutineState {
    uint64_t id = 0;
    bool done = false;       // ended by itself or stopped
    bool stopped = false;    // stopped from outside
    std::optional<Wait> last;  // what it yielded last (kept once it ends)
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->done; }
    bool valid() const { return static_cast<bool>(state_); }
    uint64_t id() const { return state_ ? state_->id : 0; }
    const std::optional<Wait>& LastValue() const {
        static const std::optional<Wait> none;
        return state_ ? state_->last : none;
    }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

inline Wait WaitFor(const RoutineHandle& h) { return Wait{Wait::Kind::Routine, 0, {}, h.state(), {}}; }

}  // namespace engine
