#pragma once
// The event of a widget (a button's click, a slider's new value). Listeners come in two kinds:
// those bound by the object's template (persistent, as a scene designer wires them) and those
// added in code. Invoke calls the persistent ones first, then the others, each in the order
// added, each guarded (an exception is logged and the next listener still runs). Adding or
// removing during an Invoke applies from the next Invoke. RemoveAllListeners removes only the
// listeners added in code: the template's bindings stay.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace engine {

using ListenerId = uint64_t;

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener f) { return Add(std::move(f), false); }
    ListenerId AddPersistentListener(Listener f) { return Add(std::move(f), true); }
    void RemoveListener(ListenerId id) {
        Edit([id](std::vector<Slot>& v) { std::erase_if(v, [id](const Slot& s) { return s.id == id && !s.persistent; }); });
    }
    void RemoveAllListeners() {
        Edit([](std::vector<Slot>& v) { std::erase_if(v, [](const Slot& s) { return !s.persistent; }); });
    }
    int GetPersistentEventCount() const { return Count(true); }
    int listenerCount() const { return Count(false); }  // added in code
    // Turns a template binding off or on (by its index among the persistent ones).
    void SetPersistentListenerState(int index, bool on) {
        Edit([index, on](std::vector<Slot>& v) {
            int i = 0;
            for (auto& s : v)
                if (s.persistent && i++ == index) s.on = on;
        });
    }

    void Invoke(Args... args) const {
        if (!slots_) return;
        std::shared_ptr<const std::vector<Slot>> hold = slots_;  // edits during the calls copy
        for (const Slot& s : *hold)
            if (s.on) Engine::GuardCall([&] { s.call(args...); });
    }

private:
    struct Slot {
        ListenerId id;
        bool persistent;
        bool on;
        Listener call;
    };

    ListenerId Add(Listener f, bool persistent) {
        ListenerId id = nextId_++;
        Edit([&](std::vector<Slot>& v) {
            Slot s{id, persistent, true, std::move(f)};
            if (persistent) {
                // Persistent listeners run first: keep them ahead of the others.
                auto it = v.begin();
                while (it != v.end() && it->persistent) ++it;
                v.insert(it, std::move(s));
            } else {
                v.push_back(std::move(s));
            }
        });
        return id;
    }
    template <class F>
    void Edit(F&& f) {
        if (!slots_) slots_ = std::make_shared<std::vector<Slot>>();
        else if (slots_.use_count() > 1) slots_ = std::make_shared<std::vector<Slot>>(*slots_);
        f(*slots_);
    }
    int Count(bool persistent) const {
        int n = 0;
        if (slots_)
            for (const auto& s : *slots_) n += s.persistent == persistent ? 1 : 0;
        return n;
    }

    std::shared_ptr<std::vector<Slot>> slots_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
