/*
 * Holds the host activity and the handler table, and hands host messages to components. A message
 * is copied into a closure and posted to the engine; when that runs, delivery finds the object by
 * name and matches its components against the table. The activity sits in one slot under a mutex
 * and is emptied by a reset hook, while the handler table outlives resets.
 */
#include "engine/HostBridge.h"

#include <mutex>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ResetHooks.h"

namespace engine {
namespace {
struct Registration {
    std::type_index type;
    std::string method;
    HostBridge::Handler call;
};

std::vector<Registration>& Registrations() {
    static std::vector<Registration> list;
    return list;
}

struct ActivitySlot {
    std::mutex lock;
    std::shared_ptr<HostActivity> activity;
    bool resetRegistered = false;
};

ActivitySlot& Slot() {
    static ActivitySlot slot;
    return slot;
}
}  // namespace

// The caller gets a share of its own, so the activity stays alive through a call even if another
// thread replaces it meanwhile.
std::shared_ptr<HostActivity> HostBridge::currentActivity() {
    ActivitySlot& s = Slot();
    std::lock_guard lock(s.lock);
    return s.activity;
}

void HostBridge::SetCurrentActivity(std::shared_ptr<HostActivity> activity) {
    ActivitySlot& s = Slot();
    std::lock_guard lock(s.lock);
    s.activity = std::move(activity);
    // The flag keeps one hook pending however often the activity changes. The hook clears it, so
    // the first activity set after a reset registers a hook again.
    if (!s.resetRegistered) {
        s.resetRegistered = true;
        RegisterResetHook([] {
            ActivitySlot& slot = Slot();
            std::lock_guard l(slot.lock);
            slot.activity.reset();
            slot.resetRegistered = false;
        });
    }
}

void HostBridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
    Engine::Current().PostHostMessage([objectName, method, text] { Deliver(objectName, method, text); });
}

void HostBridge::Register(std::type_index type, const std::string& method, Handler call) {
    // The first handler for a class and method stays, even when a later call brings a different
    // one. A base class and its subclass are separate entries.
    for (const Registration& r : Registrations())
        if (r.type == type && r.method == method) return;
    Registrations().push_back({type, method, call});
}

void HostBridge::Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    GameObject* o = GameObject::Find(objectName);
    if (!o) {
        Debug::Log("host message " + method + ": no active object named \"" + objectName + "\"");
        return;
    }
    bool handled = false;
    // By index: a handler may add components to its object, or register more handlers. Each
    // component takes the message once, from the first registration that fits its class.
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        // Table order decides: if a base class was registered before its subclass, a subclass
        // object's message goes to the base entry.
        for (size_t k = 0; k < Registrations().size(); ++k) {
            // A copy, since a handler that registers more may make the vector move its entries
            // during the call.
            const Registration r = Registrations()[k];
            if (r.method != method) continue;
            bool fits = false;
            // Only a handler throws (the class test does not): a throw means it fitted.
            if (!Engine::GuardCall([&] { fits = r.call(c, text); }) || fits) {
                handled = true;
                break;
            }
        }
    }
    if (!handled) Debug::Log("host message " + method + ": \"" + objectName + "\" has no handler for it");
}

}  // namespace engine
