/*
 * Does the hub's checks, error texts and table clearing for the templates in the header.
 * AddListener and RemoveListener run the checks before changing an entry, so a refused call leaves
 * its listeners as they were. Callback types are compared by the address of their CallBackType
 * object.
 */
#include "core/EventCenter.h"

#include <fmt/format.h>

#include <string>

#include "engine/ResetHooks.h"

namespace {

bool InTable(EventDefine eventType) {
    const int i = static_cast<int>(eventType);
    return i >= 0 && i < EventDefineCount;
}

// The key's name; a number that is no key shows as the number.
std::string KeyText(EventDefine eventType) {
    if (!InTable(eventType)) return std::to_string(static_cast<int>(eventType));
    return EventDefineName(eventType);
}

}  // namespace

void EventCenter::Clear() {
    for (Entry& entry : m_EventTable) entry = Entry{};
}

EventCenter::Entry& EventCenter::OnListenerAdding(EventDefine eventType, const CallBackType& offered) {
    if (!InTable(eventType))
        throw std::out_of_range(fmt::format("EventCenter: {} is not an event key", static_cast<int>(eventType)));
    // The hook lowers the flag too, so the first add after a reset registers it again.
    if (!m_ResetHookRegistered) {
        m_ResetHookRegistered = true;
        engine::RegisterResetHook([] {
            Clear();
            m_ResetHookRegistered = false;
        });
    }
    Entry& entry = m_EventTable[static_cast<std::size_t>(eventType)];
    // An entry with no listeners accepts any type; one holding CallBack<int> refuses CallBack<>.
    if (entry.count > 0 && entry.type != &offered)
        throw EventCenterError(
            fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                        KeyText(eventType), entry.type->name(), offered.name()));
    return entry;
}

EventCenter::Entry& EventCenter::OnListenerRemoving(EventDefine eventType, const CallBackType& offered) {
    // Removing a key's only listener twice ends here, because the first removal reset the entry.
    if (!InTable(eventType) || !m_EventTable[static_cast<std::size_t>(eventType)].list)
        throw EventCenterError(fmt::format("移除监听错误：没有事件码{0}", KeyText(eventType)));
    Entry& entry = m_EventTable[static_cast<std::size_t>(eventType)];
    if (entry.count == 0)
        throw EventCenterError(fmt::format("移除监听错误：事件{0}没有对应的委托", KeyText(eventType)));
    if (entry.type != &offered)
        throw EventCenterError(
            fmt::format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                        KeyText(eventType), entry.type->name(), offered.name()));
    return entry;
}

void EventCenter::OnListenerRemoved(EventDefine eventType) {
    Entry& entry = m_EventTable[static_cast<std::size_t>(eventType)];
    // Resetting the list as well makes Broadcast return quietly; a kept list with count 0 would
    // raise the mismatch error.
    if (entry.count == 0) entry = Entry{};
}

void EventCenter::ThrowBroadcastMismatch(EventDefine eventType) {
    throw EventCenterError(fmt::format("广播事件错误：事件{0}对应委托具有不同的类型", KeyText(eventType)));
}
