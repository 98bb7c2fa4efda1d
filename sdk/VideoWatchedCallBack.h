#pragma once
// What a panel wants done when its video ends: called once with `completed` (true: watched to the
// end). The callback holds its target weakly: once the target (the panel that asked) is gone,
// calling it does nothing, so an answer that comes late never reaches a destroyed panel.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

class VideoWatchedCallBack {
public:
    // Empty: calls nothing.
    VideoWatchedCallBack() = default;
    // `call` runs only while `target` lives; a null target makes an empty callback.
    VideoWatchedCallBack(const engine::Object* target, std::function<void(bool)> call) {
        if (!target || !call) return;
        target_ = target->LifeToken();
        call_ = std::move(call);
    }
    // `VideoWatchedCallBack(this, &AdtPanel::OnVideoWatched)`.
    template <class T, class C>
        requires std::is_base_of_v<C, T> && std::is_base_of_v<engine::Object, T>
    VideoWatchedCallBack(T* target, void (C::*method)(bool))
        : VideoWatchedCallBack(target, [target, method](bool completed) { (target->*method)(completed); }) {}

    explicit operator bool() const { return static_cast<bool>(call_); }
    bool TargetAlive() const { return call_ && !target_.expired(); }
    // Calls it unless it is empty or its target is gone; returns whether it was called.
    bool operator()(bool completed) const {
        if (!TargetAlive()) return false;
        call_(completed);
        return true;
    }

private:
    std::weak_ptr<const char> target_;
    std::function<void(bool)> call_;
};
