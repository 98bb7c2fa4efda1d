#pragma once
// The game's one publish/subscribe hub. A sender names a key and passes its payload; every
// listener under the key runs at once, in the order added. A key carries one callback type,
// fixed by its first listener; another type is refused with an EventCenterError.
//
//   EventCenter::AddListener(EventDefine::PLLineBuild, CallBack<int>(this, &MainPanel::OnLineBuild));
//   EventCenter::Broadcast<int>(EventDefine::PLLineBuild, 3);
//   EventCenter::RemoveListener(EventDefine::PLLineBuild, CallBack<int>(this, &MainPanel::OnLineBuild));
//
// Main thread only. Each key's list is immutable once stored: adding or removing stores a new
// list, and a broadcast keeps the list it started with alive, so listeners may add, remove and
// broadcast from inside a broadcast without copying anything per broadcast.
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/CallBack.h"
#include "core/EventDefine.h"

class EventCenterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace event_center_detail {
// One key of the table.
struct Entry {
    const CallBackType* type = nullptr;
    std::size_t count = 0;
    // A std::vector<CallBack<...>> of `type`, never changed once stored; null: key absent.
    std::shared_ptr<const void> list;
};
}  // namespace event_center_detail

class EventCenter {
public:
    template <class... Args>
    static void AddListener(EventDefine eventType, const CallBack<Args...>& callBack) {
        using List = std::vector<CallBack<Args...>>;
        Entry& entry = OnListenerAdding(eventType, callBackTypeOf<Args...>);
        auto next = std::make_shared<List>();
        if (entry.count > 0) {
            const List& current = *static_cast<const List*>(entry.list.get());
            next->reserve(current.size() + 1);
            next->assign(current.begin(), current.end());
        }
        next->push_back(callBack);  // duplicates allowed: then called twice
        entry.type = &callBackTypeOf<Args...>;
        entry.count = next->size();
        entry.list = std::move(next);
    }

    template <class... Args>
    static void RemoveListener(EventDefine eventType, const CallBack<Args...>& callBack) {
        using List = std::vector<CallBack<Args...>>;
        Entry& entry = OnListenerRemoving(eventType, callBackTypeOf<Args...>);
        const List& current = *static_cast<const List*>(entry.list.get());
        // The last equal entry goes; an unknown value changes nothing.
        const auto found = std::find(current.rbegin(), current.rend(), callBack);
        if (found == current.rend()) return;
        const std::size_t index = current.size() - 1 - static_cast<std::size_t>(found - current.rbegin());
        const std::size_t remaining = current.size() - 1;
        if (remaining > 0) {
            auto next = std::make_shared<List>();
            next->reserve(remaining);
            next->insert(next->end(), current.begin(), current.begin() + static_cast<std::ptrdiff_t>(index));
            next->insert(next->end(), current.begin() + static_cast<std::ptrdiff_t>(index) + 1, current.end());
            entry.list = std::move(next);  // `current` may be gone from here on
        }
        entry.count = remaining;
        OnListenerRemoved(eventType);
    }

    // `Broadcast<int>(EventDefine::PLLineBuild, 3)`, `Broadcast(EventDefine::GameSpeedUp)`.
    // The payload types are named, never deduced, and the arguments are passed on by reference.
    template <class... Args>
    static void Broadcast(EventDefine eventType, const std::type_identity_t<Args>&... args) {
        const auto index = static_cast<std::size_t>(static_cast<int>(eventType));
        if (index >= m_EventTable.size()) return;
        const Entry& entry = m_EventTable[index];
        if (!entry.list) return;  // nobody listens
        if (entry.type != &callBackTypeOf<Args...> || entry.count == 0) [[unlikely]]
            ThrowBroadcastMismatch(eventType);
        using List = std::vector<CallBack<Args...>>;
        if (entry.count == 1) {
            // The common case. The lone listener may remove itself and so free the list while it
            // runs; nothing after it is read, so calling a copy of the value does without holding
            // the list.
            const CallBack<Args...> only = static_cast<const List*>(entry.list.get())->front();
            only.Invoke(args...);
            return;
        }
        // Holding the list keeps it intact while listeners add or remove.
        const auto list = std::static_pointer_cast<const List>(entry.list);
        for (const CallBack<Args...>& callBack : *list) callBack.Invoke(args...);
    }

    // Forgets every key. Runs by itself when the engine resets (fresh engine per test).
    static void Clear();

private:
    using Entry = event_center_detail::Entry;

    // Enters the key when absent; refuses a type other than that of a non-empty list.
    static Entry& OnListenerAdding(EventDefine eventType, const CallBackType& offered);
    // Refuses an absent key, an empty list or another type.
    static Entry& OnListenerRemoving(EventDefine eventType, const CallBackType& offered);
    // Drops the key once its last listener is gone.
    static void OnListenerRemoved(EventDefine eventType);
    [[noreturn]] static void ThrowBroadcastMismatch(EventDefine eventType);

    static inline std::array<Entry, EventDefineCount> m_EventTable{};
    static inline bool m_ResetHookRegistered = false;
};
