#pragma once
// The bridge to the host the game runs in (the Android activity on a phone; a stand-in on the
// desktop).
//
// Game to host: methods of the current activity, called by name with text arguments, with or
// without a text result. The activity is read anew at every call; none may be installed, and then
// there is nothing to call (callers check).
//
// Host to game: a text message for a method of the scene object with a given name. It is
// delivered on the main thread at the start of the next frame (host messages come first), to
// the first active object with that name, and there to every component whose class registered a
// handler under that method name (once per component). A message that finds no object or no
// handler is logged and dropped. Messages may be sent from any thread.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Component.h"

namespace engine {

class HostActivity {
public:
    virtual ~HostActivity() = default;
    virtual std::string CallWithResult(const std::string& method, const std::vector<std::string>& args) = 0;
    virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
};

class HostBridge {
public:
    // Calls the handler when `receiver` is of the registered class; false when it is not.
    using Handler = bool (*)(Component* receiver, const std::string& text);

    // The activity that calls go to; null: none. A fresh engine starts with none.
    static std::shared_ptr<HostActivity> currentActivity();
    static void SetCurrentActivity(std::shared_ptr<HostActivity> activity);

    static void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);

    // Components of class T (and of its subclasses) take messages for `method` with `handler`.
    // Registering the same class and method again changes nothing; registrations last for the
    // whole run, like the classes themselves.
    template <class T, void (T::*handler)(const std::string&)>
    static void RegisterHandler(const std::string& method) {
        Register(std::type_index(typeid(T)), method, [](Component* c, const std::string& text) {
            auto* t = dynamic_cast<T*>(c);
            if (t) (t->*handler)(text);
            return t != nullptr;
        });
    }

private:
    static void Register(std::type_index type, const std::string& method, Handler call);
    static void Deliver(const std::string& objectName, const std::string& method, const std::string& text);
};

}  // namespace engine
