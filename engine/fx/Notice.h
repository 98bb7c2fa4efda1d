#pragma once
// A list of handlers for one kind of notice (an animation completed, ...). Handlers run in the
// order added, each guarded; one may add or remove handlers while the notice runs (a removed
// one is skipped, an added one waits for the next notice).
#include <functional>
#include <vector>

#include "engine/Engine.h"

namespace engine {

template <class... Args>
class Notice {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler h) {
        handlers_.push_back({nextId_, std::move(h)});
        return nextId_++;
    }
    Notice& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    void Remove(int id) {
        for (auto& e : handlers_)
            if (e.id == id) e.call = nullptr;
        if (running_ == 0) Compact();
    }
    void Clear() {
        for (auto& e : handlers_) e.call = nullptr;
        if (running_ == 0) handlers_.clear();
    }
    size_t size() const {
        size_t n = 0;
        for (const auto& e : handlers_) n += e.call ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++running_;
        for (size_t i = 0, n = handlers_.size(); i < n; ++i) {
            if (!handlers_[i].call) continue;
            Handler h = handlers_[i].call;  // the list may grow while it runs
            Engine::GuardCall([&] { h(args...); });
        }
        if (--running_ == 0) Compact();
    }

private:
    struct Entry {
        int id;
        Handler call;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return !e.call; });
    }
    std::vector<Entry> handlers_;
    int nextId_ = 1;
    int running_ = 0;
};

}  // namespace engine
