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
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CallBack.h"
#include "core/EventDefine.h"

class EventCenterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace event_center_detail {
// A key's listener list. Shared between the table and the broadcasts running over it with a
// plain (non-atomic) count: the hub is main-thread only, and an atomic count per broadcast
// would cost more than the listeners' calls.
struct ListBlock {
    int refs = 0;
    virtual ~ListBlock() = default;
};
template <class CB>
struct TypedList final : ListBlock {
    std::vector<CB> items;
};

class ListHandle {
public:
    ListHandle() = default;
    explicit ListHandle(ListBlock* b) : b_(b) {
        if (b_) ++b_->refs;
    }
    ListHandle(const ListHandle& o) : b_(o.b_) {
        if (b_) ++b_->refs;
    }
    ListHandle(ListHandle&& o) noexcept : b_(std::exchange(o.b_, nullptr)) {}
    ListHandle& operator=(ListHandle o) noexcept {
        std::swap(b_, o.b_);
        return *this;
    }
    ~ListHandle() {
        if (b_ && --b_->refs == 0) delete b_;
    }
    explicit operator bool() const { return b_ != nullptr; }
    template <class CB>
    const std::vector<CB>& items() const {
        return static_cast<const TypedList<CB>*>(b_)->items;
    }
    template <class CB>
    static ListHandle Make(std::vector<CB>*& items) {
        auto* block = new TypedList<CB>();
        ListHandle h(block);
        items = &block->items;
        return h;
    }

private:
    ListBlock* b_ = nullptr;
};

// One key of the table.
struct Entry {
    const CallBackType* type = nullptr;
    std::size_t count = 0;
    // The listeners of `type`, never changed once stored; empty: key absent.
    ListHandle list;
};
}  // namespace event_center_detail

class EventCenter {
public:
    template <class... Args>
    static void AddListener(EventDefine eventType, const CallBack<Args...>& callBack) {
        using CB = CallBack<Args...>;
        Entry& entry = OnListenerAdding(eventType, callBackTypeOf<Args...>);
        std::vector<CB>* next = nullptr;
        event_center_detail::ListHandle handle = event_center_detail::ListHandle::Make<CB>(next);
        if (entry.count > 0) {
            const std::vector<CB>& current = entry.list.items<CB>();
            next->reserve(current.size() + 1);
            next->assign(current.begin(), current.end());
        }
        next->push_back(callBack);  // duplicates allowed: then called twice
        entry.type = &callBackTypeOf<Args...>;
        entry.count = next->size();
        entry.list = std::move(handle);
    }

    template <class... Args>
    static void RemoveListener(EventDefine eventType, const CallBack<Args...>& callBack) {
        using CB = CallBack<Args...>;
        Entry& entry = OnListenerRemoving(eventType, callBackTypeOf<Args...>);
        const std::vector<CB>& current = entry.list.items<CB>();
        // The last equal entry goes; an unknown value changes nothing.
        const auto found = std::find(current.rbegin(), current.rend(), callBack);
        if (found == current.rend()) return;
        const std::size_t index = current.size() - 1 - static_cast<std::size_t>(found - current.rbegin());
        const std::size_t remaining = current.size() - 1;
        if (remaining > 0) {
            std::vector<CB>* next = nullptr;
            event_center_detail::ListHandle handle = event_center_detail::ListHandle::Make<CB>(next);
            next->reserve(remaining);
            next->insert(next->end(), current.begin(), current.begin() + static_cast<std::ptrdiff_t>(index));
            next->insert(next->end(), current.begin() + static_cast<std::ptrdiff_t>(index) + 1, current.end());
            entry.list = std::move(handle);  // `current` may be gone from here on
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
        using CB = CallBack<Args...>;
        if (entry.count == 1) {
            // The common case. The lone listener may remove itself and so free the list while it
            // runs; nothing after it is read, so calling a copy of the value does without holding
            // the list.
            const CB only = entry.list.items<CB>().front();
            only.Invoke(args...);
            return;
        }
        // Holding the list keeps it intact while listeners add or remove.
        const event_center_detail::ListHandle hold = entry.list;
        for (const CB& callBack : hold.items<CB>()) callBack.Invoke(args...);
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
